/*
 * Prices items lot by lot on the proposal screen and follows the values to the lot list, to the
 * kept copy of the file's rows and to the records of the generated file. The main check is that a
 * value lands by the record's place in the file, whatever number the record carries, and that each
 * lot's value stands in that lot's own row. The last test covers what a cancelled file dialog and
 * the description viewer leave behind. Questions are answered from a queue filled before the click
 * that asks them.
 */
#include "TelaPropostaTeste.h"

#include <QDir>

using namespace TextosProposta;

namespace {

// Adjacent literals join into one name, 112223330001812019000123.LCT, the file that generating is
// expected to write under Arquivos.
const QString kArquivo = QStringLiteral("11222333000181" "2019" "000123" ".LCT");

class LotesPosicaoTest : public TelaPropostaTeste {
protected:
    // The proposal file's records, each cut from the file as written.
    QList<QByteArray> Registros()
    {
        QFile f(QDir(programa.filePath("Arquivos")).filePath(kArquivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QList<QByteArray> r;
        // Records have a fixed length of 9640 bytes with no separator, so 28920 bytes give three;
        // a tail shorter than a record is not counted.
        for (qsizetype i = 0; i + 9640 <= bytes.size(); i += 9640) r.append(bytes.mid(i, 9640));
        return r;
    }
    // Positions count from 1, as in a record layout: Campo(r, 8190, 100) takes bytes 8189 to 8288
    // counted from 0. The padding is trimmed, so expectations hold the bare text.
    static QByteArray Campo(const QByteArray& registro, int posicao, int largura)
    {
        return registro.mid(posicao - 1, largura).trimmed();
    }
};

// --- a lot's rows are found by the record's place in the file ---

struct CasoSeq {
    const char* nome;
    std::vector<const char*> seq; // SeqRegistro of records 1 to 3
};

class SeqRegistroTest : public LotesPosicaoTest, public ::testing::WithParamInterface<CasoSeq> {};

// Lot 1 owns records 1 and 3, with lot 2's record between them, so row 2 of the open lot must be
// written to record 3 and never to record 2.
TEST_P(SeqRegistroTest, LoteConfirmadoChegaAoArquivo)
{
    const auto& c = GetParam();
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1, .seqRegistro = QString::fromLatin1(c.seq[0])},
             {.codigo = "L2-a", .quantidade = "5", .lote = 2, .seqRegistro = QString::fromLatin1(c.seq[1])},
             {.codigo = "L1-b", .quantidade = "3", .lote = 1, .seqRegistro = QString::fromLatin1(c.seq[2])}});
    // Taken before anything is priced: the later checks compare with what the loading left in the
    // rows, not with the numbers the case passed in.
    const QStringList seqCarregado = {Copia(1, ColCopia::Seq), Copia(2, ColCopia::Seq), Copia(3, ColCopia::Seq)};
    tela->AbreLote(1);
    Preenche(1, "10", "Acme");
    Preenche(2, "2", "Bravo");
    tela->LostFocusGrid_DadosArq();
    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();

    // 2 x 10 + 3 x 2 = 26.
    EXPECT_EQ(Lote(1, ColLotes::Valor), "26,0000");
    EXPECT_EQ(Copia(1, ColCopia::Valor), "10,0000");
    EXPECT_EQ(Copia(1, ColCopia::Marca), "Acme");
    EXPECT_EQ(Copia(3, ColCopia::Valor), "2,0000");
    EXPECT_EQ(Copia(3, ColCopia::Total), "6,0000");
    // Record 2 belongs to the lot that was not opened. It keeps the three decimals of an unpriced
    // row, while confirmed values show four.
    EXPECT_EQ(Copia(2, ColCopia::Valor), "0,000");
    EXPECT_EQ((QStringList{Copia(1, ColCopia::Seq), Copia(2, ColCopia::Seq), Copia(3, ColCopia::Seq)}), seqCarregado);

    // Reopening must bring record 3's brand back to row 2. Answering "Não" then returns to the
    // list without undoing what was confirmed before, as the file checks below show.
    tela->AbreLote(1);
    EXPECT_EQ(Item(2, ColItens::Marca), "Bravo");
    pessoa.respostas = {Resposta::Nao};
    tela->ClicaCmd_Voltar();

    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
    EXPECT_TRUE(pessoa.mensagens[0].texto.startsWith(Gerado));
    const auto r = Registros();
    ASSERT_EQ(r.size(), 3);
    // In the file the unit value has three decimals and the total four: record 3 holds 2,000 and 3
    // x 2 = 6,0000.
    EXPECT_EQ(Campo(r[0], 8190, 100), "10,000");
    EXPECT_EQ(Campo(r[0], 8290, 200), "Acme");
    EXPECT_EQ(Campo(r[2], 8190, 100), "2,000");
    EXPECT_EQ(Campo(r[2], 8290, 200), "Bravo");
    EXPECT_EQ(Campo(r[2], 8490, 200), "6,0000");
    for (int n = 0; n < 3; ++n) EXPECT_EQ(QString::fromLatin1(Campo(r[n], 9600, 40)), seqCarregado[n]) << n;
}

// With "Deslocado" the first record says 2, so a search by that number would price record 2
// instead; with "Repetido" all three would fall on one row.
INSTANTIATE_TEST_SUITE_P(Casos, SeqRegistroTest,
                         ::testing::Values(CasoSeq{"EmBranco", {"", "", ""}},
                                           CasoSeq{"NumeracaoDoOrgao", {"101", "102", "103"}},
                                           CasoSeq{"Deslocado", {"2", "3", "4"}},
                                           CasoSeq{"Repetido", {"1", "1", "1"}}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- each lot's value in the row of that lot ---

struct CasoChave {
    const char* nome;
    int loteSemChave; // its first record has a blank key: the lot gets no row
    QStringList lista; // "number value" of every row
};

class ValorNaLinhaDoLoteTest : public LotesPosicaoTest, public ::testing::WithParamInterface<CasoChave> {};

// Item b has value 1 but total 0,5, so a lot's value shows whether totals are summed: lot 2 gives
// 2 + 0,5 = 2,500, not 3.
TEST_P(ValorNaLinhaDoLoteTest, CadaLoteComOSeuValor)
{
    const auto& c = GetParam();
    std::vector<CotacaoProposta::Item> itens;
    for (int lote = 1; lote <= 3; ++lote) {
        const QString total = QString::number(lote);
        itens.push_back({.codigo = "a", .quantidade = "1", .valor = total, .total = total, .lote = lote,
                         .chave = lote == c.loteSemChave ? QStringLiteral(" ") : QString()});
        itens.push_back({.codigo = "b", .quantidade = "1", .valor = "1", .total = "0,5", .lote = lote});
    }
    // A blank key is no key number: the file is taken for the older layout, so it is built in it.
    Carrega(itens, c.loteSemChave > 0 ? LayoutItem::Antigo : LayoutItem::Atual);
    QStringList lista;
    for (int l = 1; l < tela->Grid_Atualizacao().Linhas(); ++l)
        lista.append(Lote(l, ColLotes::Numero) + ' ' + Lote(l, ColLotes::Valor));
    // The whole list is compared, so an extra row fails as well as a shifted value: with lot 2
    // left out, 2,500 must not slip into the row of 0003.
    EXPECT_EQ(lista, c.lista) << pessoa.Textos().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValorNaLinhaDoLoteTest,
    ::testing::Values(CasoChave{"TodosComChave", 0, {"0001 1,500", "0002 2,500", "0003 3,500"}},
                      CasoChave{"PrimeiroLoteSemChave", 1, {"0002 2,500", "0003 3,500"}},
                      CasoChave{"LoteDoMeioSemChave", 2, {"0001 1,500", "0003 3,500"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- the zero check and the back button follow the view that shows ---

TEST_F(LotesPosicaoTest, DialogoCanceladoNumLoteNaoDesligaAVerificacaoDeZeros)
{
    // Only the second item gets a price, so the open lot still has a zero when the proposal is
    // generated.
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
    tela->AbreLote(1);
    Preenche(2, "5", "");
    // An empty path stands for a file dialog closed without a choice; the lot must stay open after
    // it.
    pessoa.arquivosAbrir = {QString()};
    tela->ClicaCmd_LocalizarArq();
    ASSERT_TRUE(tela->Visivel(ControleProposta::Frame6));
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    tela->DefineTextoCampo(ControleProposta::Msk_DatMovimento, "21/12/2026");
    pessoa.Limpa();

    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{ValorZerado});
    EXPECT_FALSE(QFile::exists(QDir(programa.filePath("Arquivos")).filePath(kArquivo)));

    // The description viewer gives the back button back when it closes.
    tela->Grid_DadosArq().DefineCelulaAtual(1, ColItens::Descricao);
    tela->DblClickGrid_DadosArq();
    ASSERT_FALSE(tela->Visivel(ControleProposta::Frame8));
    tela->ClicaCmd_FecharDescricao();
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame8));
}

} // namespace
