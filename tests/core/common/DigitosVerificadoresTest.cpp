#include "common/DigitosVerificadores.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct Caso {
    const char* nome;
    const char16_t* valor;
    bool valido;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

std::string NomeDoCaso(const testing::TestParamInfo<Caso>& info) { return info.param.nome; }

class CheckCPFTest : public testing::TestWithParam<Caso> {};
class CheckCGCTest : public testing::TestWithParam<Caso> {};

TEST_P(CheckCPFTest, Responde)
{
    const QString valor = QString::fromUtf16(GetParam().valor);
    EXPECT_EQ(CheckCPF(valor), GetParam().valido) << valor.toStdString();
}

TEST_P(CheckCGCTest, Responde)
{
    const QString valor = QString::fromUtf16(GetParam().valor);
    EXPECT_EQ(CheckCGC(valor), GetParam().valido) << valor.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CheckCPFTest,
    testing::Values(
        Caso{"Valido", u"52998224725", true},
        Caso{"OutroValido", u"11144477735", true},
        Caso{"OnzeUns", u"11111111111", true},
        Caso{"OnzeZeros", u"00000000000", true},
        Caso{"Vazio", u"", false},
        Caso{"DezDigitos", u"5299822472", false},
        Caso{"DozeDigitos", u"529982247250", false},
        Caso{"TextoExibidoPontuado", u"529.982.247-25", false},
        Caso{"DecimoErrado", u"52998224735", false},
        // The eleventh digit is right for the wrong tenth one: the tenth is compared first.
        Caso{"DecimoErradoOnzeCoerente", u"52998224733", false},
        Caso{"OnzeDigitoErrado", u"52998224726", false},
        // Length counted after trimming, positions read as given.
        Caso{"BrancoNoFimAceito", u"52998224725 ", true},
        Caso{"BrancoNoInicioDeslocaPosicoes", u" 52998224725", false},
        Caso{"BrancoNoInicioSobreZeros", u" 00000000000", true},
        Caso{"VariosBrancosNoFim", u"52998224725   ", true},
        Caso{"DoisBrancosNoInicio", u"  52998224725", false},
        // Anything but a digit counts as 0, even in a check-digit place.
        Caso{"LetraValeZero", u"9876543210x", true},
        Caso{"MarcadorValeZero", u"9876543210_", true},
        Caso{"LetraOndeNaoEhZero", u"5299822472x", false}),
    NomeDoCaso);

INSTANTIATE_TEST_SUITE_P(
    Casos, CheckCGCTest,
    testing::Values(
        Caso{"Valido", u"11222333000181", true},
        Caso{"OutroValido", u"11444777000161", true},
        Caso{"ZerosAEsquerda", u"00000000000191", true},
        Caso{"Vazio", u"", false},
        Caso{"CatorzeZeros", u"00000000000000", false},
        Caso{"TrezeDigitoErrado", u"11222333000191", false},
        Caso{"CatorzeDigitoErrado", u"11222333000182", false},
        Caso{"TrezeCaracteres", u"1122233300018", false},
        Caso{"QuinzeCaracteres", u"112223330001810", false},
        Caso{"NoveCaracteres", u"111111160", false},
        Caso{"TextoExibidoPontuado", u"11.222.333/0001-81", false},
        Caso{"BrancoNoFimNaoSeApara", u"11222333000181 ", false},
        // Right check digits, but the number read from the start is empty.
        Caso{"ComecaSemDigito", u"_0000000000191", false},
        Caso{"RaizSeteUnsEUmSeis", u"11111116", true},
        Caso{"RaizSeteUnsEUmNove", u"11111119", false},
        Caso{"RaizOitoZeros", u"00000000", false},
        Caso{"RaizValida", u"12345674", true},
        Caso{"RaizComZeroAEsquerda", u"01234569", true},
        Caso{"RaizDigitoErrado", u"12345675", false},
        // Odd digits are doubled by value, not by position: 1,1,2,2,2,3,3 give 22.
        Caso{"RaizDobraPorValor", u"11222338", true},
        Caso{"RaizComBrancoNoFim", u"1111111 ", false},
        // Alphanumeric CNPJ: each of the first twelve a digit or a capital letter worth its
        // code minus 48 (A = 17 ... Z = 42); the check digits are digits.
        Caso{"AlfanumericoValido", u"12ABC34501DE35", true},
        Caso{"AlfanumericoDigitoErrado", u"12ABC34501DE36", false},
        Caso{"AlfanumericoTrezeDigitoErrado", u"12ABC34501DE45", false},
        Caso{"AlfanumericoMinusculas", u"12abc34501de35", false},
        Caso{"LetraNoDigitoVerificador", u"12ABC34501DE3A", false},
        Caso{"LetraNoTrezeDigito", u"12ABC34501DEA5", false},
        Caso{"LetraForaDoAscii", u"12ÁBC34501DE35", false},
        Caso{"PontuacaoEntreOsDoze", u"12-BC34501DE35", false},
        // Not all zeros, though no digit comes first.
        Caso{"ComecaComLetras", u"ABCDEFGHIJKL80", true},
        Caso{"SoUmaLetra", u"00000000000A04", true},
        Caso{"SoLetrasZ", u"ZZZZZZZZZZZZ62", true},
        // The root rule is for digits only: a letter no longer counts as 0 there.
        Caso{"RaizComLetra", u"111111A8", false}),
    NomeDoCaso);

// What identifies a supplier: the whole CNPJ, never the root that CheckCGC also accepts.
TEST(CheckCGCCompletoTest, SoOsCatorzeCaracteres)
{
    EXPECT_TRUE(CheckCGCCompleto(u"11222333000181"));
    EXPECT_TRUE(CheckCGCCompleto(u"12ABC34501DE35"));
    EXPECT_TRUE(CheckCGC(u"11111116"));
    EXPECT_FALSE(CheckCGCCompleto(u"11111116"));
    EXPECT_FALSE(CheckCGCCompleto(u"12ABC34501DE36"));
    EXPECT_FALSE(CheckCGCCompleto(u""));
}

} // namespace
