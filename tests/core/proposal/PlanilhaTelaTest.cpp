#include "TelaPropostaTeste.h"

#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaTextos.h"
#include "core/common/Avisos.h"

#include <QDir>

using namespace TextosProposta;

namespace {

class PlanilhaTelaTest : public TelaPropostaTeste {
protected:
    QList<LinhaPlanilha> Exporta()
    {
        const QString caminho = programa.filePath("precos.csv");
        pessoa.arquivosSalvar = {caminho};
        tela->ExportarPlanilha();
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const auto lida = LePlanilha(f.readAll());
        EXPECT_TRUE(lida.Ok());
        return lida.linhas;
    }

    void Importa(const QList<LinhaPlanilha>& linhas)
    {
        const QString caminho = programa.filePath("precos-preenchida.csv");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EscrevePlanilha(linhas));
        f.close();
        pessoa.Limpa();
        pessoa.arquivosAbrir = {caminho};
        tela->ImportarPlanilha();
    }

    QByteArray ValorGravado(int registro, int tamanho)
    {
        QFile f(QDir(programa.filePath("Arquivos")).filePath("11222333000181" "2019" "000123" ".LCT"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().mid((registro - 1) * tamanho + 8189, 100).trimmed();
    }
};

TEST_F(PlanilhaTelaTest, SemLotesExportaPreencheImportaEGera)
{
    Carrega({{.codigo = "A-1", .quantidade = "3"}, {.codigo = "A-2", .quantidade = "2"}, {.codigo = "A-3", .quantidade = "1"}});
    auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].registro, "1");
    EXPECT_EQ(linhas[0].codigo, "A-1");
    EXPECT_EQ(linhas[0].valorUnitario, "0,0000");
    linhas[0].valorUnitario = "12,5";
    linhas[0].marca = "Chamex";
    linhas[1].valorUnitario = "1.234";
    linhas.removeAt(2); // an item left out stays as it was

    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(2)});
    EXPECT_EQ(Item(1, ColItens::Valor), "12,5000");
    EXPECT_EQ(Item(1, ColItens::Total), "37,5000");
    EXPECT_EQ(Item(1, ColItens::Marca), "Chamex");
    EXPECT_EQ(Item(2, ColItens::Total), "2.468,0000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "2.505,5000");

    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(ValorGravado(1, 9640), "12,5000");
    EXPECT_EQ(ValorGravado(2, 9640), "1.234,0000");
    EXPECT_EQ(ValorGravado(3, 9640), "0,0000");
}

TEST_F(PlanilhaTelaTest, ComLotesConfirmaCadaLote)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1},
             {.codigo = "L2-a", .quantidade = "5", .lote = 2},
             {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
    auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[1].lote, "2");
    linhas[0].valorUnitario = "10";
    linhas[1].valorUnitario = "2";
    linhas[2].valorUnitario = "1";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(3)}); // no question asked
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_EQ(Lote(1, ColLotes::Valor), "23,0000");
    EXPECT_EQ(Lote(2, ColLotes::Valor), "10,0000");

    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    tela->Salvar();
    EXPECT_EQ(ValorGravado(1, 9640), "10,000");
    EXPECT_EQ(ValorGravado(2, 9640), "2,000");
}

TEST_F(PlanilhaTelaTest, PlanilhaComFalhaNaoMudaNada)
{
    Carrega({{.codigo = "A-1", .quantidade = "3"}, {.codigo = "A-2", .quantidade = "2"}});
    auto linhas = Exporta();
    linhas[0].valorUnitario = "5";
    linhas[1].codigo = "OUTRO";
    Importa(linhas);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(pessoa.mensagens[0].texto.contains("Linha 3")) << pessoa.mensagens[0].texto.toStdString();
    EXPECT_EQ(Item(1, ColItens::Valor), "0,0000");


}

TEST_F(PlanilhaTelaTest, ValorEmReaisEComMaisDecimaisArredondadoUmaVez)
{
    Carrega({{.codigo = "A-1", .quantidade = "2"}, {.codigo = "A-2", .quantidade = "1"}});
    auto linhas = Exporta();
    linhas[0].valorUnitario = "R$ 3,14155";   // half way: away from zero, once
    linhas[1].valorUnitario = "R$1.234,56";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(2)});
    EXPECT_EQ(Item(1, ColItens::Valor), "3,1416");
    EXPECT_EQ(Item(1, ColItens::Total), "6,2832"); // from the value shown, as typing gives
    EXPECT_EQ(Item(2, ColItens::Valor), "1.234,5600");
}

// The exported sheet says the full unit; the grid shows its last two characters.
TEST_F(PlanilhaTelaTest, UnidadeInteiraDaCotacao)
{
    Carrega({{.codigo = "A-1", .unidade = "RESMA"}, {.codigo = "L", .unidade = "M", .lote = 1}});
    EXPECT_EQ(Copia(1, ColCopia::Unidade), "MA");
    const auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].unidade, "RESMA");
    EXPECT_EQ(linhas[1].unidade, "M");
}

TEST_F(PlanilhaTelaTest, MaisLinhasQueItensRecusada)
{
    Carrega({{.codigo = "A-1"}, {.codigo = "A-2"}});
    auto linhas = Exporta();
    linhas.append(linhas[0]);
    Importa(linhas);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].texto.contains(PlanilhaTextos::LinhasDemais.arg(2))) << pessoa.mensagens[0].texto.toStdString();
}

// Lots 1, 3, 2: the list has lots 1 and 2 only, so the item of lot 3 can never be written
// with a value. Its line is refused, not taken and lost.
TEST_F(PlanilhaTelaTest, LinhaDeLoteForaDaListaRecusada)
{
    Carrega({{.codigo = "L1", .lote = 1}, {.codigo = "L3", .lote = 3}, {.codigo = "L2", .lote = 2}});
    ASSERT_EQ(tela->Grid_Atualizacao().LinhasItens(), 2);
    auto linhas = Exporta();
    for (auto& l : linhas) l.valorUnitario = "5";
    Importa(linhas);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto,
              PlanilhaTextos::Recusa + "\nLinha 3: " + PlanilhaTextos::LoteInalcancavel.arg(2).arg(3));
    EXPECT_EQ(Lote(1, ColLotes::Valor), "0,000");

    // Left as exported, the same line changes nothing and is no fault.
    Importa(Exporta());
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(0)});
}

TEST_F(PlanilhaTelaTest, LoteComMarcaSemValorRecusado)
{
    Carrega({{.codigo = "L1-a", .lote = 1}, {.codigo = "L2-a", .lote = 2}, {.codigo = "L2-b", .lote = 2}});
    auto linhas = Exporta();
    linhas[0].valorUnitario = "10";
    linhas[1].marca = "Acme";
    linhas[2].marca = "Acme";
    Importa(linhas);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, PlanilhaTextos::Recusa + "\n" + PlanilhaTextos::LoteMarcaSemValor.arg(2).arg("3, 4"));
    EXPECT_EQ(Lote(1, ColLotes::Valor), "0,000"); // nothing applied, not even lot 1
}

// A second import that zeroes a lot: the lot keeps its confirmed values, as going back
// from a lot of total zero does, and the count says nothing was kept.
TEST_F(PlanilhaTelaTest, ContaSoOQueFicou)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L1-b", .lote = 1}, {.codigo = "L2-a", .lote = 2}});
    auto linhas = Exporta();
    linhas[0].valorUnitario = "10";
    linhas[1].valorUnitario = "1";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(2)});
    linhas[0].valorUnitario = "0";
    linhas[1].valorUnitario = "0";
    linhas[2].valorUnitario = "3";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(1)});
    EXPECT_EQ(Lote(1, ColLotes::Valor), "30,0000");
    EXPECT_EQ(Lote(2, ColLotes::Valor), "30,0000");
}

// Many lots from one reading give what opening, filling and confirming each by hand gives:
// lots apart in the file, one confirmed before with other values, one left out.
TEST_F(PlanilhaTelaTest, LotesDeUmaLeituraIguaisAosFeitosAMao)
{
    const std::vector<CotacaoProposta::Item> cotacao{
        {.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L2-a", .quantidade = "3", .lote = 2},
        {.codigo = "L1-b", .quantidade = "1", .lote = 1}, {.codigo = "L3-a", .quantidade = "4", .lote = 3},
        {.codigo = "L2-b", .quantidade = "5", .marca = "Velha", .lote = 2}};
    const auto confirmaAntes = [&] {
        pessoa.respostas = {Resposta::Sim}; // the lots confirmed before may go
        Carrega(cotacao);
        tela->AbreLote(2);
        Preenche(1, "7", "Antes");
        pessoa.respostas = {Resposta::Sim};
        tela->LostFocusGrid_DadosArq();
        tela->ConfirmaLote();
    };
    // By hand.
    confirmaAntes();
    const std::vector<std::tuple<int, int, QString, QString>> digitados{{1, 1, "1,5", "M1"}, {1, 2, "2", ""},
                                                                        {2, 2, "9,25", "M5"}};
    for (int lote : {1, 2}) {
        tela->AbreLote(lote);
        for (const auto& [l, linha, valor, marca] : digitados)
            if (l == lote) Preenche(linha, valor, marca);
        pessoa.respostas = {Resposta::Sim};
        tela->LostFocusGrid_DadosArq();
        tela->ConfirmaLote();
    }
    QStringList aMao;
    for (int n = 1; n < tela->Gasparzinho().Linhas(); ++n)
        for (int c : {ColCopia::Valor, ColCopia::Marca, ColCopia::Total}) aMao << Copia(n, c);
    for (int j = 1; j < tela->Grid_Atualizacao().Linhas(); ++j) aMao << Lote(j, ColLotes::Valor);
    const QString nomeAMao = Texto(ControleProposta::Txt_Nome);

    // Through the spreadsheet.
    confirmaAntes();
    auto linhas = Exporta();
    for (auto& l : linhas) l.valorUnitario.clear(), l.marca.clear();
    linhas[0].valorUnitario = "1,5";
    linhas[0].marca = "M1";
    linhas[2].valorUnitario = "2";
    linhas[4].valorUnitario = "9,25";
    linhas[4].marca = "M5";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(3)});
    QStringList pelaPlanilha;
    for (int n = 1; n < tela->Gasparzinho().Linhas(); ++n)
        for (int c : {ColCopia::Valor, ColCopia::Marca, ColCopia::Total}) pelaPlanilha << Copia(n, c);
    for (int j = 1; j < tela->Grid_Atualizacao().Linhas(); ++j) pelaPlanilha << Lote(j, ColLotes::Valor);
    EXPECT_EQ(pelaPlanilha, aMao);
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), nomeAMao);
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
}

// Enough one-item lots to be worked out on several threads: each lot's total lands on its
// own row of the list, and the faults of lots far apart come in the list's order.
class MuitosLotesTest : public PlanilhaTelaTest {
protected:
    static constexpr int Lotes = 700;

    void CarregaMuitos()
    {
        std::vector<CotacaoProposta::Item> cotacao;
        for (int k = 1; k <= Lotes; ++k)
            cotacao.push_back({.codigo = QStringLiteral("L%1").arg(k), .quantidade = "2", .lote = k});
        Carrega(cotacao);
    }
};

TEST_F(MuitosLotesTest, CadaLoteComOSeuTotal)
{
    CarregaMuitos();
    auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), Lotes);
    for (int k = 0; k < Lotes; ++k) {
        linhas[k].valorUnitario = QString::number(k + 1);
        linhas[k].marca = QStringLiteral("M%1").arg(k + 1);
    }
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(Lotes)});
    ASSERT_EQ(tela->Grid_Atualizacao().Linhas(), Lotes + 1);
    for (int j = 1; j <= Lotes; ++j) {
        SCOPED_TRACE(j);
        const int total = 2 * j; // below a million: one "." at most
        const QString inteiros = total < 1000 ? QString::number(total)
                                              : QStringLiteral("%1.%2").arg(total / 1000).arg(total % 1000, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(Lote(j, ColLotes::Valor), inteiros + ",0000");
        EXPECT_EQ(Copia(j, ColCopia::Marca), QStringLiteral("M%1").arg(j));
    }
}

TEST_F(MuitosLotesTest, FalhasDeLotesDistantesNaOrdemDaLista)
{
    CarregaMuitos();
    auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), Lotes);
    for (int k = 0; k < Lotes; ++k) linhas[k].valorUnitario = "1";
    // A brand given to a lot whose total stays zero, at the start, the middle and the end.
    for (int lote : {3, 350, 690}) {
        linhas[lote - 1].valorUnitario.clear();
        linhas[lote - 1].marca = "Acme";
    }
    Importa(linhas);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    QString esperada = PlanilhaTextos::Recusa;
    for (int lote : {3, 350, 690}) esperada += "\n" + PlanilhaTextos::LoteMarcaSemValor.arg(lote).arg(lote + 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, esperada);
    EXPECT_EQ(Lote(1, ColLotes::Valor), "0,000"); // nothing applied
}

// The save dialog lets a name be typed with any ending: CSV text under an OpenDocument name
// would open as a damaged sheet, so the name is refused and nothing is written.
TEST_F(PlanilhaTelaTest, NomeOdsNaExportacaoRecusadoSemGravar)
{
    Carrega({{.codigo = "A-1", .quantidade = "3"}});
    for (const char* nome : {"precos.ods", "PRECOS.ODS"}) {
        const QString caminho = programa.filePath(nome);
        pessoa.Limpa();
        pessoa.arquivosSalvar = {caminho};
        tela->ExportarPlanilha();
        ASSERT_EQ(pessoa.mensagens.size(), 1) << nome;
        EXPECT_EQ(pessoa.mensagens[0].texto, PlanilhaTextos::OdsNaoGravada.arg(QDir::toNativeSeparators(caminho)));
        EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
        EXPECT_FALSE(QFile::exists(caminho)) << nome;
    }
}

// The screen an import leaves is the one confirming its last lot by hand leaves: the list,
// that lot selected, its total in the working copy's label, no lot total, no caption.
TEST_F(PlanilhaTelaTest, ImportaTerminaComoOUltimoLoteConfirmado)
{
    const std::vector<CotacaoProposta::Item> cotacao{{.codigo = "L1-a", .quantidade = "2", .lote = 1},
                                                     {.codigo = "L2-a", .quantidade = "3", .lote = 2},
                                                     {.codigo = "L3-a", .quantidade = "4", .lote = 3}};
    const auto estado = [&] {
        return QStringList{Texto(ControleProposta::Label29), Texto(ControleProposta::Label_Total), Texto(ControleProposta::Label_Total_Gasparzinho),
                           Texto(ControleProposta::Msk_DatMovimento), QString::number(tela->LoteSelecionado()),
                           QString::number(int(tela->Vista())), QString::number(tela->Visivel(ControleProposta::Label29)),
                           QString::number(tela->Grid_DadosArq().LinhasItens())};
    };
    Carrega(cotacao);
    for (int lote : {1, 2}) {
        tela->AbreLote(lote);
        Preenche(1, lote == 1 ? "1,5" : "2", "");
        pessoa.respostas = {Resposta::Sim};
        tela->LostFocusGrid_DadosArq();
        tela->ConfirmaLote();
    }
    const QStringList aMao = estado();
    ASSERT_EQ(aMao[2], "6,0000");

    pessoa.respostas = {Resposta::Sim}; // the lots confirmed by hand may go
    Carrega(cotacao);
    auto linhas = Exporta();
    linhas[0].valorUnitario = "1,5";
    linhas[1].valorUnitario = "2";
    linhas.removeAt(2); // lot 3 has no line: it is not worked on
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(2)});
    EXPECT_EQ(estado(), aMao);

    // A last lot left at zero is gone back from: its zero total stays on the label.
    linhas = Exporta();
    linhas[1].valorUnitario = "0";
    linhas[2].valorUnitario = "0";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(0)});
    EXPECT_EQ(Texto(ControleProposta::Label29), Lote(3, ColLotes::Numero));
    EXPECT_EQ(tela->LoteSelecionado(), 3);
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "0,0000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total_Gasparzinho), "0,0000");
    EXPECT_EQ(Lote(2, ColLotes::Valor), "6,0000"); // kept as it was confirmed
}

// The open dialog hides the lot caption even when it is cancelled; the lot stays open, with
// what was typed in it. The view decides, not the caption: the export carries the values
// typed, and the import, which would replace them, is refused.
TEST_F(PlanilhaTelaTest, LoteAbertoSemLegendaContinuaAberto)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L2-a", .lote = 2}});
    tela->AbreLote(1);
    Preenche(1, "7", "Acme");
    pessoa.arquivosAbrir = {QString()};
    tela->ClicaCmd_LocalizarArq();
    ASSERT_FALSE(tela->Visivel(ControleProposta::Label29));
    ASSERT_EQ(tela->Vista(), VistaProposta::LoteAberto);

    auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].valorUnitario, "7,0000");
    EXPECT_EQ(linhas[0].marca, "Acme");

    linhas[1].valorUnitario = "5";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{LoteAbertoPlanilha});
    EXPECT_EQ(Item(1, ColItens::Valor), "7,0000");
    EXPECT_EQ(Lote(2, ColLotes::Valor), "0,000");
}

// A lot whose total would leave the money range can be kept by no one: the import is
// refused whole with the common error text, and no lot before it changes.
TEST_F(PlanilhaTelaTest, LoteComTotalForaDoLimiteRecusaTudo)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1}, {.codigo = "L2-a", .quantidade = "1000000", .lote = 2}});
    const QString antes = Copia(1, ColCopia::Valor);
    auto linhas = Exporta();
    linhas[0].valorUnitario = "10";
    linhas[1].valorUnitario = "999999999";
    Importa(linhas);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, QString::fromUtf16(TextoDadosInconsistentes));
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_EQ(Lote(1, ColLotes::Valor), "0,000");
    EXPECT_EQ(Copia(1, ColCopia::Valor), antes);
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_FALSE(tela->ValoresNaoGravados());
}

} // namespace
