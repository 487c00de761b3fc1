/*
 * Exercises the input-mask functions with fixed CNPJ, CPF, date, phone and postcode texts. One
 * group strips a shown text down to its bare digits or characters, the other goes the opposite way
 * and builds what the masked box shows from loose text. Apart from the first test, each group is a
 * table of rows run through one parameterised test, which turns the UTF-16 literals into QString
 * and compares for exact equality. No state passes between tests, so rows can be added or
 * reordered freely.
 */
#include "common/Mascaras.h"

#include <gtest/gtest.h>

namespace {

TEST(MascarasTest, TextoVazioDeCadaMascara)
{
    // Each mask is a constant with a matching empty text in a second constant. A mask edited
    // without its partner fails here.
    EXPECT_EQ(Mascaras::TextoVazio(Mascaras::MascaraCnpj), Mascaras::VazioCnpj);
    EXPECT_EQ(Mascaras::TextoVazio(Mascaras::MascaraCpf), Mascaras::VazioCpf);
    EXPECT_EQ(Mascaras::TextoVazio(Mascaras::MascaraData), Mascaras::VazioData);
    EXPECT_EQ(Mascaras::TextoVazio(Mascaras::MascaraTelefone), Mascaras::VazioTelefone);
    EXPECT_EQ(Mascaras::TextoVazio(Mascaras::MascaraCep), Mascaras::VazioCep);
}

struct CasoDigitos {
    const char* nome;
    const char16_t* exibido;
    const char16_t* digitos;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row is printed as raw bytes instead of by its name.
void PrintTo(const CasoDigitos& caso, std::ostream* os) { *os << caso.nome; }

class DigitosTest : public testing::TestWithParam<CasoDigitos> {};

TEST_P(DigitosTest, SoOsDigitosEmOrdem)
{
    // Digitos gets no mask, so only the text decides. Gaps close up and places are lost:
    // "529.___.247-2_" gives "5292472", seven digits with no trace of where the blanks were.
    EXPECT_EQ(Mascaras::Digitos(QString::fromUtf16(GetParam().exibido)),
              QString::fromUtf16(GetParam().digitos));
}

// The lambda's result becomes part of the test name. GoogleTest takes only letters, digits and
// underscores there, and each name must be unique within the table.
INSTANTIATE_TEST_SUITE_P(
    Casos, DigitosTest,
    testing::Values(CasoDigitos{"CnpjCompleto", u"11.222.333/0001-81", u"11222333000181"},
                    CasoDigitos{"CnpjSoRaiz", u"12.345.678/____-__", u"12345678"},
                    CasoDigitos{"CnpjVazio", u"__.___.___/____-__", u""},
                    CasoDigitos{"CpfComLacunas", u"529.___.247-2_", u"5292472"},
                    CasoDigitos{"Telefone", u"(11) 3333-4444", u"1133334444"},
                    CasoDigitos{"Data", u"01/02/2024", u"01022024"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Unlike the digits table, a row carries its mask, because whether a letter counts depends on the
// place it stands in.
struct CasoCaracteres {
    const char* nome;
    // A view owns no characters, so a row must point at a mask that is still alive when the tests
    // run, as the Mascaras constants are.
    QStringView mascara;
    const char16_t* exibido;
    const char16_t* caracteres;
};

void PrintTo(const CasoCaracteres& caso, std::ostream* os) { *os << caso.nome; }

class CaracteresTest : public testing::TestWithParam<CasoCaracteres> {};

TEST_P(CaracteresTest, OsDoCampoEmOrdem)
{
    // In "12.ABC.345/01DE-3A" the first twelve places give "12ABC34501DE", the check digit 3
    // follows, and the A is dropped because the last two places take digits only. The result is
    // thirteen characters long.
    EXPECT_EQ(Mascaras::Caracteres(GetParam().mascara, QString::fromUtf16(GetParam().exibido)),
              QString::fromUtf16(GetParam().caracteres));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CaracteresTest,
    testing::Values(CasoCaracteres{"CnpjNumerico", Mascaras::MascaraCnpj, u"11.222.333/0001-81", u"11222333000181"},
                    CasoCaracteres{"CnpjAlfanumerico", Mascaras::MascaraCnpj, u"12.ABC.345/01DE-35", u"12ABC34501DE35"},
                    CasoCaracteres{"CnpjSoRaiz", Mascaras::MascaraCnpj, u"12.345.678/____-__", u"12345678"},
                    CasoCaracteres{"CnpjVazio", Mascaras::MascaraCnpj, u"__.___.___/____-__", u""},
                    // As the box would show it: small letters in capitals, a letter where a
                    // check digit goes left out.
                    CasoCaracteres{"CnpjMinusculas", Mascaras::MascaraCnpj, u"12.abc.345/01de-35", u"12ABC34501DE35"},
                    CasoCaracteres{"LetraNoDigitoVerificador", Mascaras::MascaraCnpj, u"12.ABC.345/01DE-3A", u"12ABC34501DE3"},
                    CasoCaracteres{"CpfNaoTomaLetras", Mascaras::MascaraCpf, u"529.98A.247-25", u"5299824725"},
                    CasoCaracteres{"Data", Mascaras::MascaraData, u"01/02/2024", u"01022024"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoExibido {
    const char* nome;
    QStringView mascara;
    const char16_t* texto;
    const char16_t* exibido;
};

void PrintTo(const CasoExibido& caso, std::ostream* os) { *os << caso.nome; }

class TextoExibidoTest : public testing::TestWithParam<CasoExibido> {};

// Text that carries the mask's punctuation is laid place by place, so its gaps stay:
// "12.___.678/____-_1" comes back unchanged. Bare text fills the free places from the left, so
// "11222333" becomes "11.222.333/____-__".
TEST_P(TextoExibidoTest, ComoOCampoMostra)
{
    EXPECT_EQ(Mascaras::TextoExibido(GetParam().mascara, QString::fromUtf16(GetParam().texto)),
              QString::fromUtf16(GetParam().exibido));
}

// A refused character acts differently in the two layouts. Place by place it leaves a blank, as Ç
// does in "12._BC"; in order it is skipped and the next one moves up, so an Arabic digit between 5
// and 2 gives "52_". Both rows also hold the rule that only ASCII letters and digits enter, which
// a Unicode-wide letter or digit test would break.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoExibidoTest,
    testing::Values(
        CasoExibido{"VazioLimpa", Mascaras::MascaraCnpj, u"__.___.___/____-__", u"__.___.___/____-__"},
        CasoExibido{"PontuadoPreenche", Mascaras::MascaraCnpj, u"11.222.333/0001-81", u"11.222.333/0001-81"},
        CasoExibido{"LugarPorLugar", Mascaras::MascaraCnpj, u"12.___.678/____-_1", u"12.___.678/____-_1"},
        CasoExibido{"SoDigitosPreenchemDaEsquerda", Mascaras::MascaraCnpj, u"11222333", u"11.222.333/____-__"},
        CasoExibido{"DigitosDemaisSaoCortados", Mascaras::MascaraCpf, u"529982247250000", u"529.982.247-25"},
        CasoExibido{"TextoVazio", Mascaras::MascaraData, u"", u"__/__/____"},
        CasoExibido{"LetrasNaoEntram", Mascaras::MascaraData, u"ab/cd/2024", u"__/__/2024"},
        CasoExibido{"CnpjAlfanumericoPontuado", Mascaras::MascaraCnpj, u"12.ABC.345/01DE-35", u"12.ABC.345/01DE-35"},
        CasoExibido{"MinusculasViramMaiusculas", Mascaras::MascaraCnpj, u"12abc34501de35", u"12.ABC.345/01DE-35"},
        CasoExibido{"MinusculasLugarPorLugar", Mascaras::MascaraCnpj, u"12.abc.345/01de-35", u"12.ABC.345/01DE-35"},
        CasoExibido{"LetraNoDigitoVerificadorNaoEntra", Mascaras::MascaraCnpj, u"12.ABC.345/01DE-3X", u"12.ABC.345/01DE-3_"},
        CasoExibido{"LetraForaDoAsciiNaoEntra", Mascaras::MascaraCnpj, u"12.ÇBC.345/01DE-35", u"12._BC.345/01DE-35"},
        // In order, a letter that reaches a check-digit place is passed over.
        CasoExibido{"LetrasSoNosDozePrimeiros", Mascaras::MascaraCnpj, u"12ABC34501DEXY35", u"12.ABC.345/01DE-35"},
        CasoExibido{"CpfNaoTomaLetras", Mascaras::MascaraCpf, u"529.9A2.247-25", u"529.9_2.247-25"},
        CasoExibido{"AlgarismoForaDoAsciiNaoEntra", Mascaras::MascaraCpf, u"5٣2", u"52_.___.___-__"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace {

// No mask here: the function picks the form itself from the number of digits.
struct CasoTelefone {
    const char* nome;
    const char16_t* texto;
    const char16_t* exibido;
};

void PrintTo(const CasoTelefone& caso, std::ostream* os) { *os << caso.nome; }

class TelefoneTest : public testing::TestWithParam<CasoTelefone> {};

// Fixed lines have ten digits, mobiles eleven: each is shown in its own form.
TEST_P(TelefoneTest, FormaPelaQuantidadeDeDigitos)
{
    // The separators are laid anew on each call. "(11) 99999-888_" holds the ten digits
    // 1199999888, so it is shown as "(11) 9999-9888" and not with a gap at its end.
    EXPECT_EQ(Mascaras::TelefoneExibido(QString::fromUtf16(GetParam().texto)), QString::fromUtf16(GetParam().exibido));
}

// The mobile form appears only at the eleventh digit; fewer, or none, keep the fixed form. A
// twelfth digit is cut, so "119999988887" still ends in 8888.
INSTANTIATE_TEST_SUITE_P(
    Casos, TelefoneTest,
    testing::Values(CasoTelefone{"Vazio", u"(__) ____-____", u"(__) ____-____"},
                    CasoTelefone{"FixoDezDigitos", u"1132345678", u"(11) 3234-5678"},
                    CasoTelefone{"CelularOnzeDigitos", u"11999998888", u"(11) 99999-8888"},
                    CasoTelefone{"CelularQuePerdeUmDigitoVoltaAoFixo", u"(11) 99999-888_", u"(11) 9999-9888"},
                    CasoTelefone{"IncompletoNaFormaFixa", u"(11) 3234-____", u"(11) 3234-____"},
                    CasoTelefone{"DigitosAlemDoCelularNaoEntram", u"119999988887", u"(11) 99999-8888"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
