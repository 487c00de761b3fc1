/*
 * Writes a one-row grid to a proposal file and reads the unit's bytes back from the record. The
 * same check runs through GravaPropostaItens and GravaPropostaLotes, whose grids place their
 * columns differently, so each case says which of the two it uses.
 */
#include "core/proposal/GravadorProposta.h"
#include "core/exchange/RegistroItem.h"
#include "core/proposal/ColunasProposta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The grids show a one-character unit with a blank before it (" M"); the file stores every
// field trimmed, so the unit goes into positions 120-139 as "M" and blanks after it.
struct CasoUnidade {
    const char* nome;
    bool lotes;
    QString naGrade;
    QByteArray noArquivo; // the unit's 20 bytes
};

// Pads with blanks up to 20 bytes; an empty text gives 20 blanks. A longer text would not be cut.
QByteArray Campo20(const char* texto) { return QByteArray(texto).leftJustified(20, ' '); }

class GravadorPropostaUnidadeTest : public ::testing::TestWithParam<CasoUnidade> {};

TEST_P(GravadorPropostaUnidadeTest, UnidadeGravadaSemBrancoInicial)
{
    const CasoUnidade& c = GetParam();
    QTemporaryDir pasta;
    PedidoProposta pedido;
    pedido.ultimoRegistro = RegistroItem(LayoutItem::Atual).Dados().toByteArray();
    pedido.digitosDocumento = QStringLiteral("11222333000181");
    pedido.pastaDestino = pasta.path();
    pedido.nomeArquivo = QStringLiteral("P.LCT");

    // The width and every column index below must come from the same enum as the writer chosen, or
    // the values land in other fields.
    TabelaTexto grade(c.lotes ? int(ColCopia::Quantas) : int(ColItens::Quantas));
    std::vector<QString> linha(size_t(grade.Colunas()));
    linha[0] = QStringLiteral("123456780001950001232019");
    linha[size_t(c.lotes ? int(ColCopia::Unidade) : int(ColItens::Unidade))] = c.naGrade;
    linha[size_t(c.lotes ? int(ColCopia::Quantidade) : int(ColItens::Quantidade))] = QStringLiteral("1");
    linha[size_t(c.lotes ? int(ColCopia::Valor) : int(ColItens::Valor))] = QStringLiteral("2");
    grade.AdicionaLinha(linha);

    const ResultadoGravacao r = c.lotes ? GravaPropostaLotes(pedido, grade) : GravaPropostaItens(pedido, grade);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    QFile f(QDir(pasta.path()).filePath(pedido.nomeArquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray registro = f.readAll();
    // One row makes one record of 9640 bytes. Checking the size first ensures the slice below lies
    // inside the record.
    ASSERT_EQ(registro.size(), 9640);
    // mid counts from zero, so offset 119 is position 120.
    EXPECT_EQ(registro.mid(119, 20), c.noArquivo);
}

// Only the leading blank goes: " M" is stored as M and 19 blanks, while CX keeps both letters and
// takes 18. A null unit fills the field with blanks.
INSTANTIATE_TEST_SUITE_P(
    Unidades, GravadorPropostaUnidadeTest,
    ::testing::Values(CasoUnidade{"ItensUmaLetra", false, QStringLiteral(" M"), Campo20("M")},
                      CasoUnidade{"LotesUmaLetra", true, QStringLiteral(" M"), Campo20("M")},
                      CasoUnidade{"ItensDuasLetras", false, QStringLiteral("CX"), Campo20("CX")},
                      CasoUnidade{"LotesDuasLetras", true, QStringLiteral("DE"), Campo20("DE")},
                      CasoUnidade{"ItensVazia", false, QString(), Campo20("")}),
    [](const ::testing::TestParamInfo<CasoUnidade>& i) { return std::string(i.param.nome); });

} // namespace
