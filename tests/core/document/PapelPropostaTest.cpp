// The paper's description of the proposal, built from the same grids the pages print from:
// one document of every row, the lots the lot page prints in its order, the totals.
#include "AmostraProposta.h"

#include "core/document/PapelProposta.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PapelProposta, ItensDeUmaPropostaCortadaNumSoDocumentoComUmTotal)
{
    // 301 rows are two pages on disk, each with its own total; paper has one of each.
    auto itens = AmostraProposta::GradeItens();
    // 301 x 1.000,50 = 301.150,50, shown with three decimals. The count is one past the 300 rows a
    // single page takes, so a cut would show here.
    for (int k = 1; k <= 301; ++k) AmostraProposta::AcrescentaItem(*itens, k, u"1.000,5000"_s);
    auto oculta = AmostraProposta::GradeOculta();
    const auto papel = MontaPapelProposta(*itens, *oculta, false, AmostraProposta::Dados());
    ASSERT_TRUE(papel.has_value());
    ASSERT_EQ(papel->linhas.size(), 301u);
    EXPECT_TRUE(papel->lotes.empty());
    // Index 300 is the last row. Its first two cells are the sequence number and the code.
    EXPECT_EQ(papel->linhas[300][0], u"301"_s);
    EXPECT_EQ(papel->linhas[300][1], u"IT301"_s);
    EXPECT_EQ(papel->colunas.size(), papel->linhas[0].size());
    EXPECT_EQ(papel->rotuloTotal + papel->total, u"Valor Total: R$ 301.150,500"_s);
    EXPECT_EQ(papel->orgao, u"PREFEITURA MUNICIPAL DE EXEMPLO"_s);
    EXPECT_EQ(papel->titulo, u"Proposta de Preços - Processo 000123/2024 - PAPELARIA MODELO LTDA"_s);
    // The document line as the page writes it; an empty masked box prints blank.
    const auto valor = [&](const QString& rotulo) {
        for (const auto& l : papel->cabecalho)
            for (const auto& c : l.campos)
                if (c.rotulo == rotulo) return c.valor;
        // A label that is not there gives this text and not an empty one, so the blank expected
        // for the fax cannot come from a field that is absent.
        return u"<absent>"_s;
    };
    EXPECT_EQ(valor(u"Documento:"_s), u"CNPJ12.345.678/0001-95"_s);
    EXPECT_EQ(valor(u"Processo:"_s), u"000123/2024"_s);
    EXPECT_EQ(valor(u"Validade de Proposta:"_s), u"30/08/2024"_s);
    EXPECT_EQ(valor(u"Fax:"_s), QString());
    EXPECT_EQ(valor(u"Telefone:"_s), u"(19) 3232-1010"_s);
}

TEST(PapelProposta, TotalForaDoLimiteNaoVaiAoPapel)
{
    auto itens = AmostraProposta::GradeItens();
    // Each amount fits alone, but the sum goes past the supported limit. The result is then no
    // document at all, not one lacking its total.
    AmostraProposta::AcrescentaItem(*itens, 1, u"900.000.000.000.000,0000"_s);
    AmostraProposta::AcrescentaItem(*itens, 2, u"900.000.000.000.000,0000"_s);
    auto oculta = AmostraProposta::GradeOculta();
    EXPECT_FALSE(MontaPapelProposta(*itens, *oculta, false, AmostraProposta::Dados()).has_value());
    // A grid without rows gives no document either.
    auto vazia = AmostraProposta::GradeItens();
    EXPECT_FALSE(MontaPapelProposta(*vazia, *oculta, false, AmostraProposta::Dados()).has_value());
}

// The lots, as the lot page scans them: one pass forward from lot 1.
struct CasoLotes {
    const char* nome;
    std::vector<QString> lotesDasLinhas; // each row's lot cell
    std::vector<QString> rotulos; // the lots printed, in order
    std::vector<std::vector<QString>> codigos; // each printed lot's rows
    // Label and amount together. The amount covers all rows, including those of lots that are not
    // printed.
    QString totalGeral;
};

class LotesNoPapel : public ::testing::TestWithParam<CasoLotes> {};

TEST_P(LotesNoPapel, NaOrdemDaPaginaComSeusTotais)
{
    const CasoLotes& caso = GetParam();
    auto itens = AmostraProposta::GradeItens();
    auto oculta = AmostraProposta::GradeOculta();
    // Rows get the codes C1, C2 and so on by position and are worth 10,0000 each, so a total is
    // ten times a row count.
    for (size_t i = 0; i < caso.lotesDasLinhas.size(); ++i)
        AmostraProposta::AcrescentaItemLote(*oculta, u"C%1"_s.arg(i + 1), caso.lotesDasLinhas[i], u"5,0000"_s,
                                            u"10,0000"_s);
    const auto papel = MontaPapelProposta(*itens, *oculta, true, AmostraProposta::Dados());
    ASSERT_TRUE(papel.has_value());
    // Fatal because the loop below indexes lotes by the expected labels.
    ASSERT_EQ(papel->lotes.size(), caso.rotulos.size());
    for (size_t k = 0; k < caso.rotulos.size(); ++k) {
        const auto& lote = papel->lotes[k];
        EXPECT_EQ(lote.rotulo, caso.rotulos[k]);
        ASSERT_EQ(size_t(lote.quantidade), caso.codigos[k].size());
        // primeira is where the lot starts in linhas. Its rows lie side by side from there, even
        // when the grid had them apart.
        for (int i = 0; i < lote.quantidade; ++i) EXPECT_EQ(papel->linhas[size_t(lote.primeira + i)][0], caso.codigos[k][size_t(i)]);
        // Two rows give 20,000. The text is built without a thousands point, so a case needs fewer
        // than 100 rows in a lot.
        EXPECT_EQ(lote.total, u"Total do Lote: R$ "_s + QString::number(10 * lote.quantidade) + u",000"_s);
    }
    EXPECT_EQ(papel->rotuloTotal + papel->total, caso.totalGeral);
}

// The lots are sought in number order, each from where the last was found. With 1, 2, 4 the search
// stops at the absent 3, so lot 4 counts in the total of 30,000 without being printed. With 2, 1,
// 2, 0 lot 1 is met at row 2 and lot 2 at row 3, yet lot 2 prints C1 as well: its rows come from
// the whole grid. With 2, 1 nothing after row 2 is lot 2, so it is left out. 0001 counts as 1 but
// prints as typed.
INSTANTIATE_TEST_SUITE_P(
    Casos, LotesNoPapel,
    ::testing::Values(CasoLotes{"EmOrdem", {u"1"_s, u"1"_s, u"2"_s, u"3"_s}, {u"Lote: 1"_s, u"Lote: 2"_s, u"Lote: 3"_s},
                                {{u"C1"_s, u"C2"_s}, {u"C3"_s}, {u"C4"_s}}, u"Valor Total dos Lotes: R$ 40,000"_s},
                      CasoLotes{"LoteQuatroSemOTresSoNoTotal", {u"0001"_s, u"2"_s, u"4"_s}, {u"Lote: 0001"_s, u"Lote: 2"_s},
                                {{u"C1"_s}, {u"C2"_s}}, u"Valor Total dos Lotes: R$ 30,000"_s},
                      CasoLotes{"NuncaVoltaAtras", {u"2"_s, u"1"_s, u"2"_s, u"0"_s}, {u"Lote: 1"_s, u"Lote: 2"_s},
                                {{u"C2"_s}, {u"C1"_s, u"C3"_s}}, u"Valor Total dos Lotes: R$ 40,000"_s},
                      CasoLotes{"SoLoteDoisAntesDoUm", {u"2"_s, u"1"_s}, {u"Lote: 1"_s}, {{u"C2"_s}},
                                u"Valor Total dos Lotes: R$ 20,000"_s}),
    [](const ::testing::TestParamInfo<CasoLotes>& i) { return std::string(i.param.nome); });

} // namespace
