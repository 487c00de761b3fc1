/*
 * Checks how Brazilian number text, with dots for thousands and a comma for decimals, is read,
 * rounded and written back. Text goes either to money, a qint64 count of ten-thousandths, or to an
 * exact decimal that is rounded only when written or fitted to a lot's unit value. The tables
 * cover each path with literal results, and the single tests after them cover the limits of
 * qint64, doubles and integer fields. Rounding is half away from zero throughout.
 */
#include "core/common/NumeroTexto.h"

#include <gtest/gtest.h>

using namespace NumeroTexto;

namespace {

// When numero is false the value in decimos is not compared. "12,5" is 125000 ten-thousandths.
struct CasoLeitura {
    const char* nome;
    const char* texto;
    bool numero;
    qint64 decimos; // ten-thousandths, when a number
};

class LeituraTest : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraTest, LeComoNumeroBrasileiro)
{
    const auto& c = GetParam();
    const QString t = QString::fromUtf8(c.texto);
    EXPECT_EQ(EhNumero(t), c.numero);
    const auto d = LeDinheiro(t);
    // The same flag is expected of both readers, which holds only while each number in the table
    // fits the money range. A number too large for it needs a test of its own, as below.
    ASSERT_EQ(d.has_value(), c.numero);
    if (d) {
        EXPECT_EQ(d->DecimosMilesimos(), c.decimos);
    }
}

// Dots are dropped wherever they stand, so "12.5" reads as 125 and gives 1250000. A missing side
// of the comma counts as zero, but at least one digit is needed: ",5" and "12," are numbers, "-"
// is not. "0,00005" is half of one ten-thousandth and goes to 1, its negative to -1.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeituraTest,
    ::testing::Values(
        CasoLeitura{"Agrupado", "1.234.567,8900", true, 12345678900},
        CasoLeitura{"VirgulaDecimal", "12,5", true, 125000},
        CasoLeitura{"Inteiro", "1234", true, 12340000},
        CasoLeitura{"PontoEhMilhar", "12.5", true, 1250000},
        CasoLeitura{"BrancosEmVolta", "  10  ", true, 100000},
        CasoLeitura{"Negativo", "-3,25", true, -32500},
        CasoLeitura{"SoFracao", ",5", true, 5000},
        CasoLeitura{"VirgulaNoFim", "12,", true, 120000},
        CasoLeitura{"ArredondaMetadeParaLonge", "0,00005", true, 1},
        CasoLeitura{"ArredondaNegativoParaLonge", "-0,00005", true, -1},
        CasoLeitura{"Zero", "0", true, 0},
        CasoLeitura{"Vazio", "", false, 0},
        CasoLeitura{"Brancos", "   ", false, 0},
        CasoLeitura{"Letras", "abc", false, 0},
        CasoLeitura{"DigitoSeguidoDeLetras", "12abc", false, 0},
        CasoLeitura{"DuasVirgulas", "1,2,3", false, 0},
        CasoLeitura{"Expoente", "1e5", false, 0},
        CasoLeitura{"SoSinal", "-", false, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(LeituraTest, GrandeDemaisAindaEhNumero)
{
    // A number too large for money still reads as a number: only the sum refuses it.
    EXPECT_TRUE(EhNumero(u"99999999999999999999"));
    // Refusal and a true zero look the same here, so a caller that must tell them apart has to ask
    // LeDinheiro, which returns an empty optional.
    EXPECT_TRUE(LeDinheiroOuZero(u"99999999999999999999").EhZero());
}

struct CasoFormato {
    const char* nome;
    const char* texto;
    int casas;
    const char* esperado;
};

class FormatoTest : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatoTest, EscreveComOPadrao)
{
    const auto& c = GetParam();
    const auto r = Reformata(QString::fromUtf8(c.texto), c.casas);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->toStdString(), std::string(c.esperado));
}

// Rounding comes before grouping: "999,99995" carries through all the nines to 1000 and only then
// gains its dot. The sign is dropped when the rounded result is zero, as in "-0,00001". The
// eighteen-digit row has 22 digits once the decimals are added, more than a qint64 holds, so this
// path cannot go through money.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoTest,
    ::testing::Values(
        CasoFormato{"DozeEMeio", "12,5", 4, "12,5000"},
        CasoFormato{"MilAgrupado", "1234", 4, "1.234,0000"},
        CasoFormato{"Zero", "0", 4, "0,0000"},
        CasoFormato{"ZeroTres", "0", 3, "0,000"},
        CasoFormato{"TresDecimais", "1234,5", 3, "1.234,500"},
        CasoFormato{"MetadeSobe", "2,00005", 4, "2,0001"},
        CasoFormato{"MetadeSobeTres", "2,0005", 3, "2,001"},
        CasoFormato{"AbaixoDaMetade", "2,00004999", 4, "2,0000"},
        CasoFormato{"VaiUm", "999,99995", 4, "1.000,0000"},
        CasoFormato{"Negativo", "-1234,5", 4, "-1.234,5000"},
        CasoFormato{"NegativoQueZera", "-0,00001", 4, "0,0000"},
        CasoFormato{"NoveDigitos", "999999999,9999", 4, "999.999.999,9999"},
        CasoFormato{"Grande", "123456789012345678", 4, "123.456.789.012.345.678,0000"},
        CasoFormato{"ZerosAEsquerda", "0001,5", 4, "1,5000"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The unit value of a lot: three decimals, half away from zero, at most nine whole digits.
struct CasoValorLote {
    const char* nome;
    const char* texto;
    const char* esperado; // with three decimals; nullptr when it cannot be held
};

class ArredondaValorLoteTest : public ::testing::TestWithParam<CasoValorLote> {};

TEST_P(ArredondaValorLoteTest, ParaTresCasas)
{
    const auto& c = GetParam();
    // Le keeps the decimals exactly as written, and ArredondaValorLote depends on that to round
    // once only.
    const auto lido = Le(QString::fromUtf8(c.texto));
    ASSERT_TRUE(lido.has_value());
    const auto r = ArredondaValorLote(*lido);
    if (c.esperado == nullptr) {
        // The streamed message reads *r, which works because GoogleTest evaluates it only when the
        // expectation fails, and then r holds a value.
        EXPECT_FALSE(r.has_value()) << Formata(*r, 3).toStdString();
        return;
    }
    ASSERT_TRUE(r.has_value());
    // The fraction is padded to three digits even for a whole number: 12 carries "000".
    EXPECT_EQ(r->fracao.size(), 3);
    EXPECT_EQ(Formata(*r, 3).toStdString(), std::string(c.esperado));
    // Rounded once: written again with four places, the fourth is zero and nothing moves.
    EXPECT_EQ(Formata(*r, 4).toStdString(), std::string(c.esperado) + "0");
    // Zero is judged after rounding, so "0,0001" counts as zero although its text is not.
    EXPECT_EQ(r->EhZero(), std::string(c.esperado) == "0,000");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArredondaValorLoteTest,
    ::testing::Values(
        CasoValorLote{"CincoDecimais", "3,14159", "3,142"},
        CasoValorLote{"MetadeSobe", "3,1415", "3,142"},
        CasoValorLote{"AbaixoDaMetade", "3,14149999", "3,141"},
        // Rounded on the exact digits, not on a value already rounded to four (0,0005).
        CasoValorLote{"SemArredondarDuasVezes", "0,00049", "0,000"},
        CasoValorLote{"MenorQueMeioMilesimoZera", "0,0001", "0,000"},
        CasoValorLote{"MeioMilesimoSobe", "0,0005", "0,001"},
        CasoValorLote{"NegativoLongeDoZero", "-0,0005", "-0,001"},
        CasoValorLote{"Inteiro", "12", "12,000"},
        CasoValorLote{"ZerosAEsquerda", "0001,5", "1,500"},
        CasoValorLote{"NoveDigitosCabem", "999.999.999,9994", "999.999.999,999"},
        CasoValorLote{"VaiUmParaDezDigitos", "999.999.999,9995", nullptr},
        CasoValorLote{"DezDigitos", "1234567890", nullptr}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FormatoTest, DinheiroEDouble)
{
    EXPECT_EQ(Formata(Dinheiro::DeDecimos(5000), 4), QString("0,5000"));
    // The money is -1234,5678, and with three places the 8 lifts the 7.
    EXPECT_EQ(Formata(Dinheiro::DeDecimos(-12345678), 3), QString("-1.234,568"));
    // The lowest qint64 has no positive counterpart, so a plain sign change before writing the
    // digits would overflow.
    EXPECT_EQ(Formata(Dinheiro::DeDecimos(std::numeric_limits<qint64>::min()), 4),
              QString("-922.337.203.685.477,5808"));
    // Binary noise of a product does not move the half-way decision.
    EXPECT_EQ(Formata(0.1 + 0.2, 4), QString("0,3000"));
    // The exact product is 0,00015, half-way at four places, so it has to go up whichever side of
    // it the double falls.
    EXPECT_EQ(Formata(3 * 0.00005, 4), QString("0,0002"));
    EXPECT_EQ(Formata(12.5 * 3, 4), QString("37,5000"));
    // This is beyond qint64, so a double cannot be written by way of an integer count of
    // ten-thousandths.
    EXPECT_EQ(Formata(1e20, 4), QString("100.000.000.000.000.000.000,0000"));
    EXPECT_EQ(Formata(std::nan(""), 4), QString("0,0000"));
}

// Blanks in front are skipped and reading stops at the first character that is not a digit. A
// field without digits gives 0, and one too long for qint64 stays at the maximum instead of
// wrapping.
TEST(InteiroInicialTest, LeONumeroDoInicioDoCampo)
{
    EXPECT_EQ(LeInteiroInicial(u"0001"), 1);
    EXPECT_EQ(LeInteiroInicial(u"1   "), 1);
    EXPECT_EQ(LeInteiroInicial(u"  12"), 12);
    EXPECT_EQ(LeInteiroInicial(u""), 0);
    EXPECT_EQ(LeInteiroInicial(u"    "), 0);
    EXPECT_EQ(LeInteiroInicial(u"3abc"), 3);
    EXPECT_EQ(LeInteiroInicial(QByteArrayView("0003  ")), 3);
    EXPECT_EQ(LeInteiroInicial(u"99999999999999999999999"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(QuatroDigitos(3), QString("0003"));
    // Four is a minimum width: shorter numbers are padded with zeros, longer ones are not cut.
    EXPECT_EQ(QuatroDigitos(12345), QString("12345"));
}

// Soma reports overflow by its result and leaves the old total in place. Starting one below the
// maximum, adding 2 is refused, and adding 1 then still lands exactly on the maximum.
TEST(DinheiroTest, SomaQueEstouraNaoMudaOValor)
{
    Dinheiro d = Dinheiro::DeDecimos(std::numeric_limits<qint64>::max() - 1);
    EXPECT_FALSE(d.Soma(Dinheiro::DeDecimos(2)));
    EXPECT_EQ(d.DecimosMilesimos(), std::numeric_limits<qint64>::max() - 1);
    EXPECT_TRUE(d.Soma(Dinheiro::DeDecimos(1)));
    EXPECT_EQ(Dinheiro::DeDouble(0.00005)->DecimosMilesimos(), 1);
    EXPECT_FALSE(Dinheiro::DeDouble(1e300).has_value());
}

} // namespace
