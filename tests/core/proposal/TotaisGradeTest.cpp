/*
 * Checks how unit values are formatted, multiplied by their quantities and summed in a text grid,
 * with four decimals or with the three that a lot keeps. Formatting a row writes its value and
 * total back as text, and the sum then reads those total cells, so totals must be calculated
 * before they are summed. A value or sum too large to hold yields no result instead of a wrong
 * number.
 */
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TotaisGrade.h"
#include "core/common/NumeroTexto.h"

#include <gtest/gtest.h>

namespace {

// Appends rows holding just a quantity and a value; the total stays empty until a test sets it or
// has it calculated. The first row added is row 1.
void Preenche(TabelaTexto& t, const std::vector<std::pair<QString, QString>>& quantidadeValor)
{
    for (const auto& [q, v] : quantidadeValor) {
        std::vector<QString> linha(ColItens::Quantas);
        linha[ColItens::Quantidade] = q;
        linha[ColItens::Valor] = v;
        t.AdicionaLinha(linha);
    }
}

TEST(TotaisGradeTest, ValorExibidoAoCarregar)
{
    // Blank text stays blank, but text that is no number shows as zero, even when it begins with
    // digits as 12abc does.
    EXPECT_EQ(TotaisGrade::ValorExibido(u"", 4), QString());
    EXPECT_EQ(TotaisGrade::ValorExibido(u"    ", 4), QString());
    EXPECT_EQ(TotaisGrade::ValorExibido(u"1234,5", 4), QString("1.234,5000"));
    EXPECT_EQ(TotaisGrade::ValorExibido(u"1234,5", 3), QString("1.234,500"));
    EXPECT_EQ(TotaisGrade::ValorExibido(u"abc", 4), QString("0,0000"));
    EXPECT_EQ(TotaisGrade::ValorExibido(u"12abc", 4), QString("0,0000"));
    EXPECT_EQ(TotaisGrade::ValorExibido(u",5", 3), QString("0,000")); // does not start with a digit
}

TEST(TotaisGradeTest, FormataLinhaEscreveValorETotal)
{
    TabelaTexto t(ColItens::Quantas);
    // The sixth cell is the quantity and the seventh the value, so this row totals 3 x 12,5 =
    // 37,5.
    t.AdicionaLinha({"", "", "", "", "", "3", "12,5"});
    t.AdicionaLinha({"", "", "", "", "", "2", ""});
    t.AdicionaLinha({"", "", "", "", "", "2", "1,2,3"});
    t.AdicionaLinha({"", "", "", "", "", "1.000", "1234"});
    for (int l = 1; l <= 4; ++l) TotaisGrade::FormataLinha(t, l);
    EXPECT_EQ(t.Texto(1, ColItens::Valor), QString("12,5000"));
    EXPECT_EQ(t.Texto(1, ColItens::Total), QString("37,5000"));
    // Unlike ValorExibido, formatting a row turns an empty value into a written zero.
    EXPECT_EQ(t.Texto(2, ColItens::Valor), QString("0,0000"));
    EXPECT_EQ(t.Texto(2, ColItens::Total), QString("0,0000"));
    EXPECT_EQ(t.Texto(3, ColItens::Valor), QString("1,2,3")); // left as typed; its total is zero
    EXPECT_EQ(t.Texto(3, ColItens::Total), QString("0,0000"));
    EXPECT_EQ(t.Texto(4, ColItens::Valor), QString("1.234,0000"));
    EXPECT_EQ(t.Texto(4, ColItens::Total), QString("1.234.000,0000"));
}

TEST(TotaisGradeTest, SomaTotalNormalizaESoma)
{
    TabelaTexto t(ColItens::Quantas);
    Preenche(t, {{"3", "12,5"}, {"2", ""}, {"2", "1,2,3"}, {"1", "0"}});
    // Totals are set by hand because SomaTotal adds this column and does not multiply again: 37,5
    // + 0 + 0 + 0,0001 = 37,5001. Its side effect is to rewrite empty, malformed or zero values as
    // 0,0000.
    t.DefineTexto(1, ColItens::Total, "37,5000");
    t.DefineTexto(2, ColItens::Total, "");
    t.DefineTexto(3, ColItens::Total, "0,0000");
    t.DefineTexto(4, ColItens::Total, "0,00005"); // rounds up to one ten-thousandth
    const auto total = TotaisGrade::SomaTotal(t);
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(*total, QString("37,5001"));
    EXPECT_EQ(t.Texto(1, ColItens::Valor), QString("12,5")); // a number other than zero is left alone
    EXPECT_EQ(t.Texto(2, ColItens::Valor), QString("0,0000"));
    EXPECT_EQ(t.Texto(3, ColItens::Valor), QString("0,0000"));
    EXPECT_EQ(t.Texto(4, ColItens::Valor), QString("0,0000"));
}

TEST(TotaisGradeTest, GradeVaziaSomaZeroESomaQueEstouraEhRecusada)
{
    TabelaTexto vazia(ColItens::Quantas);
    EXPECT_EQ(TotaisGrade::SomaTotal(vazia).value_or("?"), QString("0,0000"));

    TabelaTexto t(ColItens::Quantas);
    Preenche(t, {{"1", "1"}, {"1", "1"}});
    // Counted in ten-thousandths each total is 9 x 10^18, just below the signed 64-bit limit of
    // about 9,22 x 10^18, so each fits alone but the two together do not.
    t.DefineTexto(1, ColItens::Total, "900.000.000.000.000,0000");
    t.DefineTexto(2, ColItens::Total, "900.000.000.000.000,0000");
    EXPECT_FALSE(TotaisGrade::SomaTotal(t).has_value());
}

TEST(TotaisGradeTest, RecalculaLinhasRefazTodosOsTotais)
{
    TabelaTexto t(ColItens::Quantas);
    Preenche(t, {{"10", "  "}, {"4", "2,25"}});
    // A stale total, which must be replaced by 10 x 0 and not survive because the value is blank.
    t.DefineTexto(1, ColItens::Total, "99,0000");
    TotaisGrade::RecalculaLinhas(t);
    EXPECT_EQ(t.Texto(1, ColItens::Valor), QString("0,0000"));
    EXPECT_EQ(t.Texto(1, ColItens::Total), QString("0,0000"));
    EXPECT_EQ(t.Texto(2, ColItens::Total), QString("9,0000"));
}

// Several lots one after another in one grid: each range is formatted and summed alone, and
// a value of another lot that cannot be held does not refuse this one.
TEST(TotaisGradeTest, FaixaDeLinhasSoComASuaParte)
{
    TabelaTexto t(ColItens::Quantas);
    Preenche(t, {{"2", "1,5"}, {"3", "2"}, {"1", "9999999999"}, {"4", "3,14159"}});
    // The end of the range is exclusive: 1, 3 covers rows 1 and 2, whose totals 3 and 6 give the
    // 9,0000 below.
    TotaisGrade::RecalculaLinhas(t, TotaisGrade::Casas::Lote, 1, 3);
    EXPECT_EQ(t.Texto(2, ColItens::Total), QString("6,0000"));
    EXPECT_EQ(t.Texto(3, ColItens::Total), QString());           // outside the range: untouched
    EXPECT_EQ(t.Texto(4, ColItens::Valor), QString("3,14159"));
    EXPECT_EQ(TotaisGrade::SomaTotal(t, TotaisGrade::Casas::Lote, 1, 3), std::optional<QString>("9,0000"));
    // Row 3 has ten whole digits, one too many, so a range that includes it has no sum.
    EXPECT_EQ(TotaisGrade::SomaTotal(t, TotaisGrade::Casas::Lote, 3, 5), std::nullopt);
    TotaisGrade::RecalculaLinhas(t, TotaisGrade::Casas::Lote, 4, 5);
    // 3,14159 is first rounded to 3,142, then multiplied by 4.
    EXPECT_EQ(TotaisGrade::SomaTotal(t, TotaisGrade::Casas::Lote, 4, 5), std::optional<QString>("12,5680"));
    // Read as they stand, the grid untouched: the empty total of row 3 counts nothing.
    const auto soma = TotaisGrade::SomaDosTotais(t, ColItens::Total);
    ASSERT_TRUE(soma.has_value());
    // 3 + 6 + 12,568, with the oversized value of row 3 playing no part because only total cells
    // are read.
    EXPECT_EQ(NumeroTexto::Formata(*soma, 4), QString("21,5680"));
    EXPECT_EQ(t.Texto(3, ColItens::Valor), QString("9999999999"));
}

// One row formatted as each kind of quotation keeps its values: 300 units.
struct CasoCasas {
    // Becomes the test name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* nome;
    TotaisGrade::Casas casas;
    const char* valor;
    const char* valorFormatado;
    // Expected total of the row and, as there is only one row, of the whole grid.
    const char* total;
    bool somaCabe;
};

class CasasValorTest : public ::testing::TestWithParam<CasoCasas> {};

// Formats first and sums afterwards, with the same decimals in both steps. ValoresCabem must agree
// with SomaTotal on whether the grid can be summed.
TEST_P(CasasValorTest, FormataESomaDoMesmoValor)
{
    const auto& c = GetParam();
    TabelaTexto t(ColItens::Quantas);
    Preenche(t, {{"300", c.valor}});
    TotaisGrade::RecalculaLinhas(t, c.casas);
    EXPECT_EQ(t.Texto(1, ColItens::Valor).toStdString(), c.valorFormatado);
    EXPECT_EQ(t.Texto(1, ColItens::Total).toStdString(), c.total);
    const auto soma = TotaisGrade::SomaTotal(t, c.casas);
    EXPECT_EQ(soma.has_value(), c.somaCabe);
    if (soma) {
        EXPECT_EQ(soma->toStdString(), c.total);
    }
    EXPECT_EQ(TotaisGrade::ValoresCabem(t, ColItens::Valor, c.casas), c.somaCabe);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CasasValorTest,
    ::testing::Values(
        CasoCasas{"QuatroCasas", TotaisGrade::Casas::Quatro, "3,14159", "3,1416", "942,4800", true},
        CasoCasas{"LoteTresCasas", TotaisGrade::Casas::Lote, "3,14159", "3,1420", "942,6000", true},
        CasoCasas{"QuatroCasasMenorValor", TotaisGrade::Casas::Quatro, "0,0001", "0,0001", "0,0300", true},
        CasoCasas{"LoteMenorValorZera", TotaisGrade::Casas::Lote, "0,0001", "0,0000", "0,0000", true},
        CasoCasas{"QuatroCasasNoveDigitos", TotaisGrade::Casas::Quatro, "999999999,9999", "999.999.999,9999",
                  "299.999.999.999,9700", true},
        // Kept as typed, and no total: the sum refuses it rather than show a smaller one.
        CasoCasas{"LoteAlemDoSuportado", TotaisGrade::Casas::Lote, "999999999,9999", "999999999,9999", "", false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(TotaisGradeTest, ZeradoEValorExibidoDoLote)
{
    using TotaisGrade::Casas;
    // Zero is judged after rounding: with three decimals 0,0004 becomes 0,000, while 0,0005 rounds
    // up to 0,001.
    EXPECT_TRUE(TotaisGrade::ValorZerado(u"0,0004", Casas::Lote));
    EXPECT_FALSE(TotaisGrade::ValorZerado(u"0,0004", Casas::Quatro));
    EXPECT_FALSE(TotaisGrade::ValorZerado(u"0,0005", Casas::Lote));
    EXPECT_TRUE(TotaisGrade::ValorZerado(u"", Casas::Lote));
    EXPECT_TRUE(TotaisGrade::ValorZerado(u"abc", Casas::Quatro));
    EXPECT_FALSE(TotaisGrade::ValorZerado(u"999999999,9999", Casas::Lote)); // too large, not zero

    // Rounds to three decimals first and only then pads to the places asked for, hence 3,1420 and
    // not 3,1416.
    EXPECT_EQ(TotaisGrade::ValorExibidoLote(u"3,14159", 4), QString("3,1420"));
    EXPECT_EQ(TotaisGrade::ValorExibidoLote(u"3,14159", 3), QString("3,142"));
    // Blank input gives an empty text, which differs from the missing result of a value that
    // cannot be held.
    EXPECT_EQ(TotaisGrade::ValorExibidoLote(u"  ", 4), QString());
    EXPECT_EQ(TotaisGrade::ValorExibidoLote(u"abc", 3), QString("0,000"));
    EXPECT_FALSE(TotaisGrade::ValorExibidoLote(u"999999999,9999", 4).has_value());
}

} // namespace
