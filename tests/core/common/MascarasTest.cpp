#include "common/Mascaras.h"

#include <gtest/gtest.h>

namespace {

TEST(MascarasTest, TextoVazioDeCadaMascara)
{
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

void PrintTo(const CasoDigitos& caso, std::ostream* os) { *os << caso.nome; }

class DigitosTest : public testing::TestWithParam<CasoDigitos> {};

TEST_P(DigitosTest, SoOsDigitosEmOrdem)
{
    EXPECT_EQ(Mascaras::Digitos(QString::fromUtf16(GetParam().exibido)),
              QString::fromUtf16(GetParam().digitos));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DigitosTest,
    testing::Values(CasoDigitos{"CnpjCompleto", u"11.222.333/0001-81", u"11222333000181"},
                    CasoDigitos{"CnpjSoRaiz", u"12.345.678/____-__", u"12345678"},
                    CasoDigitos{"CnpjVazio", u"__.___.___/____-__", u""},
                    CasoDigitos{"CpfComLacunas", u"529.___.247-2_", u"5292472"},
                    CasoDigitos{"Telefone", u"(11) 3333-4444", u"1133334444"},
                    CasoDigitos{"Data", u"01/02/2024", u"01022024"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoExibido {
    const char* nome;
    QStringView mascara;
    const char16_t* texto;
    const char16_t* exibido;
};

void PrintTo(const CasoExibido& caso, std::ostream* os) { *os << caso.nome; }

class TextoExibidoTest : public testing::TestWithParam<CasoExibido> {};

TEST_P(TextoExibidoTest, ComoOCampoMostra)
{
    EXPECT_EQ(Mascaras::TextoExibido(GetParam().mascara, QString::fromUtf16(GetParam().texto)),
              QString::fromUtf16(GetParam().exibido));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoExibidoTest,
    testing::Values(
        CasoExibido{"VazioLimpa", Mascaras::MascaraCnpj, u"__.___.___/____-__", u"__.___.___/____-__"},
        CasoExibido{"PontuadoPreenche", Mascaras::MascaraCnpj, u"11.222.333/0001-81", u"11.222.333/0001-81"},
        CasoExibido{"LugarPorLugar", Mascaras::MascaraCnpj, u"12.___.678/____-_1", u"12.___.678/____-_1"},
        CasoExibido{"SoDigitosPreenchemDaEsquerda", Mascaras::MascaraCnpj, u"11222333", u"11.222.333/____-__"},
        CasoExibido{"DigitosDemaisSaoCortados", Mascaras::MascaraCpf, u"529982247250000", u"529.982.247-25"},
        CasoExibido{"TextoVazio", Mascaras::MascaraData, u"", u"__/__/____"},
        CasoExibido{"LetrasNaoEntram", Mascaras::MascaraData, u"ab/cd/2024", u"__/__/2024"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace {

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
    EXPECT_EQ(Mascaras::TelefoneExibido(QString::fromUtf16(GetParam().texto)), QString::fromUtf16(GetParam().exibido));
}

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
