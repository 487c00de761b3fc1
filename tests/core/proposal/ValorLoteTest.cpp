/*
 * Follows one price through a quotation in lots, from typing, a price sheet or the loaded file to
 * the grids, the HTML page and the proposal file. Most tests load three records, enter values,
 * close the lot if it was opened and then compare what each place holds. Two limits get tests of
 * their own, a price that rounds to zero and one that rounds past nine whole digits, and both must
 * stop the command before a proposal file is written. A last test runs the same prices without
 * lots.
 */
#include "TelaPropostaTeste.h"

#include "core/common/Avisos.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/exchange/PlanilhaTextos.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace TextosProposta;

namespace {

// Compared whole when a command shows it alone, and as a prefix when the import adds details of
// the line.
const QString kAviso = QString::fromUtf16(TextoDadosInconsistentes);
// Starts with the digits of CnpjFornecedor, so it holds only while the screen is open for that
// supplier.
const QString kNomeProposta = QStringLiteral("11222333000181" "2019" "000123" ".LCT");

// A quotation in lots whose file keeps three decimals: what the grid shows, the totals, the
// lot list, the page and the file must all come from one value, rounded once.
class ValorLoteTest : public TelaPropostaTeste {
protected:
    // Lot 1: record 1 (300 units) and record 3 (1 unit); lot 2: record 2.
    void CarregaLotes(const QString& valorRegistro1 = QString())
    {
        // The lots are interleaved on purpose: record 3 is row 2 once lot 1 is open, but row 3 of
        // the copy and of the file.
        Carrega({{.codigo = "L1-a", .quantidade = "300", .valor = valorRegistro1, .lote = 1},
                 {.codigo = "L2-a", .quantidade = "5", .lote = 2},
                 {.codigo = "L1-b", .quantidade = "1", .lote = 1}});
        // Drops what loading reported, so that tests can compare the complete list of messages.
        pessoa.Limpa();
    }

    // Exports the price sheet, changes the unit value of the given records, saves the result under
    // another name and imports it. Records not listed keep what the export wrote.
    void Importa(const std::vector<std::pair<int, QString>>& valores)
    {
        const QString exportada = programa.filePath("precos.csv");
        pessoa.arquivosSalvar = {exportada};
        tela->ExportarPlanilha();
        QFile lida(exportada);
        EXPECT_TRUE(lida.open(QIODevice::ReadOnly));
        QList<LinhaPlanilha> linhas = LePlanilha(lida.readAll()).linhas;
        // The sheet has its lines in record order, so record n is at index n - 1.
        for (const auto& [registro, valor] : valores) linhas[registro - 1].valorUnitario = valor;
        const QString caminho = programa.filePath("precos-preenchida.csv");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EscrevePlanilha(linhas));
        // Closed before the import, which opens the same file and could otherwise miss bytes still
        // in the buffer.
        f.close();
        pessoa.Limpa();
        pessoa.arquivosAbrir = {caminho};
        tela->ImportarPlanilha();
    }

    QString Proposta() { return QDir(programa.filePath("Arquivos")).filePath(kNomeProposta); }

    // Field of record n of the proposal file, trimmed (1-based positions).
    QByteArray Campo(int registro, int posicao, int largura)
    {
        // Reads the file anew on each call, so it sees what the last command wrote.
        QFile f(Proposta());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Proposta().toStdString();
        // Records follow each other every 9640 bytes: position 8190 of record 3 is at offset 2 x
        // 9640 + 8189 = 27469. Past the end of the file, mid gives an empty result.
        return f.readAll().mid(qsizetype(registro - 1) * 9640 + posicao - 1, largura).trimmed();
    }
    QByteArray ValorItem(int registro) { return Campo(registro, 8190, 100); }
    QByteArray ValorTotal(int registro) { return Campo(registro, 8490, 200); }

    QString Pagina()
    {
        QFile f(programa.filePath("PROPOSTA.HTML"));
        // A null text tells the tests that no page was written.
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromLatin1(f.readAll());
    }

    // The lot list's "Gerar arquivo para enviar", after the validity date.
    void GeraDaLista()
    {
        tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        pessoa.Limpa();
        tela->ClicaCmd_GerarArq();
    }

    // Lot 1 priced 3,14159 for its 300 units and 2 for its single one, however it got there,
    // as every place shows and keeps it.
    void ConfereLoteUm()
    {
        // Expects lot 1 to be closed already, since the copy and the lot list take typed values
        // when the lot is confirmed. The lot adds up to 300 x 3,142 + 1 x 2 = 944,6.
        EXPECT_EQ(Copia(1, ColCopia::Valor), "3,1420");
        EXPECT_EQ(Copia(1, ColCopia::Total), "942,6000");
        EXPECT_EQ(Lote(1, ColLotes::Valor), "944,6000");

        GeraDaLista();
        // Stops here when generation failed, because the checks below read the files it writes.
        ASSERT_TRUE(pessoa.Textos().value(0).startsWith(Gerado)) << pessoa.Textos().join('|').toStdString();
        // The file has three decimals for the unit value but four for the total.
        EXPECT_EQ(ValorItem(1), "3,142");
        EXPECT_EQ(ValorTotal(1), "942,6000");
        EXPECT_EQ(ValorItem(3), "2,000");
        EXPECT_EQ(ValorTotal(3), "2,0000");
        const QString html = Pagina();
        EXPECT_TRUE(html.contains("<td align='right' valign='middle'>3,1420</td>")) << html.toStdString();
        EXPECT_TRUE(html.contains("<td align='right' valign='middle'>942,6000</td>"));
        EXPECT_TRUE(html.contains(QRegularExpression("Total do Lote: R\\$ +944,600</strong>")));
        EXPECT_TRUE(html.contains("944,600</h4>"));
        // 3,1416 and 300 x 3,1416 = 942,48 would show that some place had rounded the original
        // price to four decimals by itself.
        EXPECT_FALSE(html.contains("3,1416"));
        EXPECT_FALSE(html.contains("942,48"));
    }
};

TEST_F(ValorLoteTest, DigitadoNumLoteAbertoArredondaUmaVezParaTudo)
{
    CarregaLotes();
    tela->AbreLote(1);
    Preenche(1, "3,14159", "Acme");
    Preenche(2, "2", "Bravo");
    // Losing the focus is what brings the last typed values and the totals up to date.
    tela->LostFocusGrid_DadosArq();
    EXPECT_EQ(Item(1, ColItens::Valor), "3,1420"); // four places, three decimals
    EXPECT_EQ(Item(1, ColItens::Total), "942,6000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "944,6000");
    // Yes confirms the lot's value and closes it, which carries the prices to the copy and the
    // list.
    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();
    EXPECT_EQ(pessoa.Textos(), QStringList{ConfirmaValorLote + "944,6000"});

    ConfereLoteUm();
}

TEST_F(ValorLoteTest, ImportadoArredondaUmaVezParaTudo)
{
    CarregaLotes();
    Importa({{1, "3,14159"}, {3, "2"}});
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(2)});
    // The same sheet again changes nothing the lot keeps, and its summary says so.
    Importa({{1, "3,14159"}, {3, "2"}});
    // The count covers changed prices only: 3,14159 rounds to the 3,142 already held, so it is no
    // change.
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(0)});
    tela->AbreLote(1);
    EXPECT_EQ(Item(1, ColItens::Valor), "3,1420");
    EXPECT_EQ(Item(1, ColItens::Total), "942,6000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "944,6000");
    pessoa.respostas = {Resposta::Nao}; // nothing new to keep: the confirmed values stay
    tela->ClicaCmd_Voltar();

    ConfereLoteUm();
}

// A file of the public body (or a proposal reopened) with more decimals than a lot keeps.
TEST_F(ValorLoteTest, LidoDoArquivoArredondaUmaVez)
{
    CarregaLotes("3,14159");
    // Three places straight after loading; once a lot is confirmed or a sheet imported, the copy
    // shows four.
    EXPECT_EQ(Copia(1, ColCopia::Valor), "3,142");
    tela->AbreLote(1);
    EXPECT_EQ(Item(1, ColItens::Valor), "3,1420");
    tela->LostFocusGrid_DadosArq();
    EXPECT_EQ(Item(1, ColItens::Total), "942,6000");
}

// --- a value that rounds to zero loses the price: it is a zero value ---

TEST_F(ValorLoteTest, ZeradoPeloArredondamentoRecusadoPelaVerificacaoDeZeros)
{
    CarregaLotes();
    // Both commands must refuse in the same way, so each pass repeats the whole scenario from
    // opening the lot.
    for (auto comando : {&TelaProposta::ClicaCmd_GerarArq, &TelaProposta::Salvar}) {
        tela->AbreLote(1);
        Preenche(1, "5", "");
        VaiPara(2, ColItens::Valor);
        Digita("0,0001"); // still in the cell: the command formats it first
        // A valid date, so that the zero price is the only reason left to refuse.
        tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
        pessoa.Limpa();
        (tela.get()->*comando)();
        EXPECT_EQ(pessoa.Textos(), QStringList{ValorZerado});
        EXPECT_EQ(pessoa.mensagens.value(0).icone, Icone::Erro);
        EXPECT_EQ(Item(2, ColItens::Valor), "0,0000");
        // The cursor is on the offending row, ready for the price to be corrected.
        EXPECT_EQ(tela->Grid_DadosArq().LinhaAtual(), 2);
        EXPECT_TRUE(tela->Visivel(ControleProposta::Frame8)); // the lot stays open
        EXPECT_FALSE(QFileInfo::exists(Proposta()));
        // No discards the typed prices and closes the lot, so that the next pass can open it
        // again.
        pessoa.respostas = {Resposta::Nao};
        tela->ClicaCmd_Voltar();
    }
}

TEST_F(ValorLoteTest, ZeradoPeloArredondamentoRecusadoPelaImportacaoNaLinha)
{
    CarregaLotes();
    Importa({{1, "5"}, {3, "0,0001"}});
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(pessoa.mensagens[0].texto.contains(
        PlanilhaTextos::PrefixoLinha.arg(4) + PlanilhaTextos::ValorLoteZerado.arg("0,0001")))
        << pessoa.mensagens[0].texto.toStdString();
    // All or nothing: the line that could be kept was not applied either.
    EXPECT_EQ(Copia(1, ColCopia::Valor), "0,000");
    EXPECT_EQ(Lote(1, ColLotes::Valor), "0,000");
}

// --- a value that rounds past nine whole digits cannot be held ---

TEST_F(ValorLoteTest, DigitadoAlemDoSuportadoAvisaENaoGuardaNada)
{
    CarregaLotes();
    tela->AbreLote(1);
    Preenche(1, "999999999,9999", "");
    Preenche(2, "1", "");
    pessoa.Limpa();
    tela->LostFocusGrid_DadosArq();
    EXPECT_EQ(pessoa.Textos(), QStringList{kAviso});
    EXPECT_EQ(pessoa.mensagens.value(0).icone, Icone::Erro);
    EXPECT_EQ(Item(1, ColItens::Valor), "999999999,9999"); // not 1.000.000.000,0000
    // No total for the row and none for the lot, although row 2 alone could be summed.
    EXPECT_EQ(Item(1, ColItens::Total), "");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "");

    // Neither confirmed nor dropped: the lot stays open to be mended.
    pessoa.Limpa();
    // Even a ready Yes must not confirm the lot: the notice takes the place of the question.
    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();
    EXPECT_EQ(pessoa.Textos(), QStringList{kAviso});
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame8));
    EXPECT_EQ(Copia(1, ColCopia::Valor), "0,000");

    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    // The lot is not reopened between passes, as each refusal leaves it open.
    for (auto comando : {&TelaProposta::ClicaCmd_GerarArq, &TelaProposta::Salvar}) {
        pessoa.Limpa();
        (tela.get()->*comando)();
        EXPECT_EQ(pessoa.Textos(), QStringList{kAviso});
        EXPECT_TRUE(tela->Visivel(ControleProposta::Frame8));
    }
    EXPECT_FALSE(QFileInfo::exists(Proposta()));
    EXPECT_TRUE(Pagina().isNull());
}

TEST_F(ValorLoteTest, ImportadoAlemDoSuportadoRecusadoNaLinhaComOAvisoComum)
{
    CarregaLotes();
    Importa({{1, "999.999.999,9999"}, {3, "2"}});
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    const auto& m = pessoa.mensagens[0];
    EXPECT_EQ(m.titulo, QString::fromUtf16(TituloAtencao));
    EXPECT_EQ(m.icone, Icone::Erro);
    EXPECT_TRUE(m.texto.startsWith(kAviso)) << m.texto.toStdString();
    // The line detail quotes both the price as written in the sheet and what it would become when
    // rounded.
    EXPECT_TRUE(m.texto.contains(PlanilhaTextos::PrefixoLinha.arg(2)
                                 + PlanilhaTextos::ValorLoteAlemDoSuportado.arg("999.999.999,9999", "1.000.000.000,000")))
        << m.texto.toStdString();
    EXPECT_EQ(Copia(1, ColCopia::Valor), "0,000");
    // Record 3 had a good price, yet it is not applied when another line is refused.
    EXPECT_EQ(Copia(3, ColCopia::Valor), "0,000");
}

TEST_F(ValorLoteTest, LidoAlemDoSuportadoAvisaENaoViraPaginaNemArquivo)
{
    // Here the oversized price comes from the quotation file itself, so no typing or import check
    // has seen it.
    Carrega({{.codigo = "L1-a", .quantidade = "1", .valor = "999999999,9999", .total = "999999999,9999", .lote = 1},
             {.codigo = "L1-b", .quantidade = "1", .valor = "2", .total = "2", .lote = 1}});
    EXPECT_TRUE(pessoa.Textos().contains(kAviso)) << pessoa.Textos().join('|').toStdString();
    EXPECT_NE(Copia(1, ColCopia::Valor), "1.000.000.000,000");

    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    // Printing is tried as well, since it could write the page without generating the proposal
    // file.
    for (auto comando : {&TelaProposta::ClicaCmd_GerarArq, &TelaProposta::Imprimir}) {
        pessoa.Limpa();
        (tela.get()->*comando)();
        EXPECT_EQ(pessoa.Textos(), QStringList{kAviso});
    }
    EXPECT_FALSE(QFileInfo::exists(Proposta()));
    EXPECT_TRUE(Pagina().isNull());
}

// --- without lots nothing changes: four decimals ---

TEST_F(ValorLoteTest, SemLotesGuardaQuatroCasas)
{
    Carrega({{.codigo = "A", .quantidade = "300"}, {.codigo = "B", .quantidade = "1"}, {.codigo = "C", .quantidade = "1"}});
    // The prices that lots round or refuse are all kept here: 3,14159 becomes 3,1416, so 300 units
    // cost 942,48, 0,0001 is not zero, and 999999999,9999 fits without rounding up.
    Preenche(1, "3,14159", "");
    Preenche(2, "0,0001", "");
    Preenche(3, "999999999,9999", "");
    tela->LostFocusGrid_DadosArq();
    EXPECT_EQ(Item(1, ColItens::Valor), "3,1416");
    EXPECT_EQ(Item(1, ColItens::Total), "942,4800");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    ASSERT_TRUE(pessoa.Textos().value(0).startsWith(Gerado)) << pessoa.Textos().join('|').toStdString();
    // Without lots the unit value goes to the file with four decimals, and rows match record
    // numbers.
    EXPECT_EQ(ValorItem(1), "3,1416");
    EXPECT_EQ(ValorTotal(1), "942,4800");
    EXPECT_EQ(ValorItem(2), "0,0001");
    EXPECT_EQ(ValorItem(3), "999.999.999,9999");
}

} // namespace
