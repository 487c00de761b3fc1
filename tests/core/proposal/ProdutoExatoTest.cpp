/*
 * Checks the grid's money arithmetic through two parameterised tables of cases. The first
 * multiplies quantity by unit value as texts and compares the formatted four-decimal result. The
 * second fills a grid with given totals and asks whether their sum stays within the money range.
 * Each case carries its own name, which becomes the test's name.
 */
#include "proposal/ColunasProposta.h"
#include "proposal/TotaisGrade.h"

#include <gtest/gtest.h>

namespace {

struct CasoProduto {
    const char* nome;
    const char* quantidade;
    const char* valor;
    const char* total;
};

class ProdutoExatoTest : public ::testing::TestWithParam<CasoProduto> {};

// Quantity × unit value on the decimal digits, rounded once, half away from zero.
TEST_P(ProdutoExatoTest, TotalDoItem)
{
    const auto& c = GetParam();
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(TotaisGrade::TotalDoItem(QString::fromUtf8(c.quantidade), QString::fromUtf8(c.valor)).toStdString(),
              std::string(c.total));
}

// Worked cases: 3 × 0,00004 is 0,00012 and drops to 0,0001, while 0,3333333333333333333333 × 3 is
// 0,9999999999999999999999 and rounds up to 1,0000. A factor that is not a number makes the total
// zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, ProdutoExatoTest,
    ::testing::Values(
        // 1.087.440,27875 exactly: a binary fraction lands just below the half.
        CasoProduto{"MeioDeCasaQueODoublePerde", "12,25", "88.770,6350", "1.087.440,2788"},
        CasoProduto{"MeioDeCasaNegativoSeAfastaDoZero", "-12,25", "88.770,6350", "-1.087.440,2788"},
        CasoProduto{"AbaixoDoMeioDesce", "3", "0,00004", "0,0001"},
        CasoProduto{"TrilhoesDeUnidadesSemPerderDigitos", "1000000000000", "999.999.999,9999",
                    "999.999.999.999.900.000.000,0000"},
        CasoProduto{"DecimaisAlemDoQueODoubleGuarda", "0,3333333333333333333333", "3", "1,0000"},
        CasoProduto{"DecimaisLongosAbaixoDoMeio", "0,00004999999999999999999", "1", "0,0000"},
        CasoProduto{"MilharNaQuantidade", "1.000", "1234", "1.234.000,0000"},
        CasoProduto{"ZeroNaoTemSinal", "-3", "0", "0,0000"},
        CasoProduto{"QuantidadeQueNaoEhNumero", "abc", "1", "0,0000"},
        CasoProduto{"ValorQueNaoEhNumero", "2", "1,2,3", "0,0000"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoSoma {
    const char* nome;
    std::vector<const char*> totais;
    bool cabe;
};

class SomaNoLimiteTest : public ::testing::TestWithParam<CasoSoma> {};

// A total or a sum beyond the money range fails the sum; it is never counted as zero.
TEST_P(SomaNoLimiteTest, SomaERecusa)
{
    const auto& c = GetParam();
    TabelaTexto t(ColItens::Quantas);
    for (const char* total : c.totais) {
        std::vector<QString> linha(ColItens::Quantas);
        linha[ColItens::Quantidade] = QStringLiteral("1");
        linha[ColItens::Valor] = QStringLiteral("1");
        // The total is set directly and need not equal 1 × 1, since the sum reads this column.
        linha[ColItens::Total] = QString::fromUtf8(total);
        t.AdicionaLinha(linha);
    }
    // Both functions must give the same verdict on the same grid.
    EXPECT_EQ(TotaisGrade::SomaTotal(t).has_value(), c.cabe);
    EXPECT_EQ(TotaisGrade::TotaisCabem(t, ColItens::Total), c.cabe);
}

// The largest amount is 922.337.203.685.477,5807, a signed 64-bit count of ten-thousandths. Adding
// 0,0001 to ,5806 just reaches it; adding it to ,5807 goes past.
INSTANTIATE_TEST_SUITE_P(
    Casos, SomaNoLimiteTest,
    ::testing::Values(CasoSoma{"DentroDoLimite", {"922.337.203.685.477,5806", "0,0001"}, true},
                      CasoSoma{"TotalAlemDoLimite", {"1,0000", "999.999.999.999.900.000.000,0000"}, false},
                      CasoSoma{"SomaAlemDoLimite", {"922.337.203.685.477,5807", "0,0001"}, false},
                      CasoSoma{"TextoQueNaoEhNumeroNaoConta", {"abc", "2,0000"}, true},
                      CasoSoma{"VazioNaoConta", {"", "2,0000"}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
