/*
 * Holds LeValor, which reads a text once for three answers (is it a number, is it zero, what money
 * is it), to the result of a slower route through the exact decimal and its written form. A table
 * of edge cases states the answers outright, and a seeded random run covers combinations nobody
 * listed. Both end in the same comparison helper, which also checks EhNumero and LeDinheiro, so
 * the readers have to change together.
 */
#include "core/common/NumeroTexto.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <limits>

using namespace NumeroTexto;

namespace {

// The money a text reads as, worked out the long way: the exact decimal, written with four
// decimals by the pattern writer, its digits taken as a whole number.
std::optional<Dinheiro> DinheiroPeloTexto(QStringView texto)
{
    const auto d = Le(texto);
    if (!d) return std::nullopt;
    // Formata does the rounding to four places, so the digits that remain are the ten-thousandths:
    // "12,56785" is written "12,5679" and read back as 125679.
    QString digitos = Formata(*d, 4);
    digitos.remove(u'.').remove(u',').remove(u'-');
    // The qint64 maximum has nineteen digits and Formata writes no leading zeros, so a longer text
    // cannot fit. Nineteen digits or fewer still fit a quint64, which leaves the exact limit to
    // the comparison below.
    if (digitos.size() > 19) return std::nullopt;
    bool ok = false;
    const quint64 m = digitos.toULongLong(&ok);
    if (!ok || m > quint64(std::numeric_limits<qint64>::max())) return std::nullopt;
    // The limit is the same on both sides of zero, so the sign change cannot overflow and the
    // lowest qint64 is not produced.
    return Dinheiro::DeDecimos(d->negativo ? -qint64(m) : qint64(m));
}

void ConfereComALeituraLonga(const QString& t)
{
    // Adds the text to each failure reported from here, which is how a failing random text can be
    // identified.
    SCOPED_TRACE(("texto \"" + t + "\"").toStdString());
    const ValorLido v = LeValor(t);
    const auto d = Le(t);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(v.numero, d.has_value());
    EXPECT_EQ(EhNumero(t), d.has_value());
    if (d) {
        // Zero is asked of the exact decimal, not of the money: "-0,00004" rounds to 0 money but
        // is not zero.
        EXPECT_EQ(v.zero, d->EhZero());
    }
    const auto esperado = DinheiroPeloTexto(t);
    ASSERT_EQ(v.dinheiro.has_value(), esperado.has_value());
    if (esperado) {
        EXPECT_EQ(v.dinheiro->DecimosMilesimos(), esperado->DecimosMilesimos());
    }
    EXPECT_EQ(LeDinheiro(t).has_value(), esperado.has_value());
}

// The flags are separate because a text can be a number and still not fit as money. With cabe
// false, decimos is not compared.
struct CasoValor {
    const char* nome;
    const char16_t* texto;
    bool numero;
    bool zero;
    bool cabe;
    qint64 decimos;
};

void PrintTo(const CasoValor& c, std::ostream* os) { *os << c.nome; }

class LeValorTest : public ::testing::TestWithParam<CasoValor> {};

// The quick reading of the totals against what it must say, at the edges of the money range
// and of the rounding.
TEST_P(LeValorTest, LeSemAlocarComoALeituraLonga)
{
    const CasoValor& c = GetParam();
    const QString t = QString::fromUtf16(c.texto);
    const ValorLido v = LeValor(t);
    EXPECT_EQ(v.numero, c.numero);
    EXPECT_EQ(v.zero, c.zero);
    ASSERT_EQ(v.dinheiro.has_value(), c.cabe);
    if (c.cabe) {
        EXPECT_EQ(v.dinheiro->DecimosMilesimos(), c.decimos);
    }
    ConfereComALeituraLonga(t);
}

// As money this is 922.337.203.685.477,5807.
constexpr qint64 Maximo = std::numeric_limits<qint64>::max();

// At the top, the fifth decimal decides whether the value fits: ",58065" rounds to 5807, the
// maximum itself, while ",58075" rounds to 5808 and is refused. Thirty digits would wrap a 64-bit
// accumulator, so overflow has to be noticed during reading, yet a long run of zeros must not
// count as overflow.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeValorTest,
    ::testing::Values(
        CasoValor{"Agrupado", u"1.234.567,8900", true, false, true, 12345678900},
        CasoValor{"QuintaCasaArredonda", u"12,56785", true, false, true, 125679},
        CasoValor{"QuintaCasaQuatroNaoSobe", u"12,56784999", true, false, true, 125678},
        CasoValor{"NovesSobemAteOInteiro", u"9,99995", true, false, true, 100000},
        CasoValor{"MetadeNegativaParaLonge", u"-0,00005", true, false, true, -1},
        CasoValor{"PequenoDemaisViraZeroMasNaoEhZero", u"-0,00004", true, false, true, 0},
        CasoValor{"ZeroComMuitasCasas", u"0,000000", true, true, true, 0},
        CasoValor{"ZerosAEsquerda", u"000.012,5", true, false, true, 125000},
        CasoValor{"MaiorQueCabe", u"922.337.203.685.477,5807", true, false, true, Maximo},
        CasoValor{"UmAlemDoMaior", u"922.337.203.685.477,5808", true, false, false, 0},
        CasoValor{"ArredondaParaOMaior", u"922337203685477,58065", true, false, true, Maximo},
        CasoValor{"ArredondaParaAlemDoMaior", u"922337203685477,58075", true, false, false, 0},
        CasoValor{"MenorQueCabe", u"-922337203685477,5807", true, false, true, -Maximo},
        CasoValor{"VinteDigitos", u"99999999999999999999", true, false, false, 0},
        CasoValor{"EstouraSessentaEQuatroBits", u"123456789012345678901234567890", true, false, false, 0},
        CasoValor{"ZeroGigante", u"0000000000000000000000000000000,000", true, true, true, 0},
        CasoValor{"EspacoDuroEmVolta", u"\u00A012,5\t", true, false, true, 125000},
        CasoValor{"SinalMais", u"+7", true, false, true, 70000},
        CasoValor{"DigitosArabesNaoSaoNumero", u"\u0661\u0662", false, false, false, 0},
        CasoValor{"SoVirgula", u",", false, false, false, 0},
        CasoValor{"DoisSinais", u"--1", false, false, false, 0},
        CasoValor{"PontoDepoisDaVirgula", u"1,2.3", false, false, false, 0},
        CasoValor{"DigitoELetra", u"12abc", false, false, false, 0},
        CasoValor{"Vazio", u"", false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// Texts made of what number text is made of, at random: the quick reading and the long one
// never disagree.
TEST(LeValorTest, TextosAoAcasoLemComoALeituraLonga)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator g(20260101);
    // Nines, zeros and commas are repeated to make long carries, leading zeros and doubled commas
    // more frequent; the letter makes some texts invalid.
    const QString alfabeto = QStringLiteral("0123456789999000.,,,-+ a");
    for (int i = 0; i < 20000; ++i) {
        QString t;
        // Lengths run from 0 to 27, so the empty text and values beyond the money range both turn
        // up.
        const int tamanho = int(g.bounded(28));
        for (int k = 0; k < tamanho; ++k) t += alfabeto[int(g.bounded(alfabeto.size()))];
        ConfereComALeituraLonga(t);
        // Stops at the first text that disagrees, so one fault is not reported thousands of times.
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

} // namespace
