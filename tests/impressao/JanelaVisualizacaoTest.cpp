// The preview window headless, opened from the proposal screen's menu: its two buttons,
// pressed as a person presses them.
#include "InteracaoRoteirizada.h"
#include "LeituraPdf.h"

#include "app/MDIPrincipal.h"
#include "document/TextosImpressao.h"
#include "proposal/FrmRecebimentoProposta.h"
#include "proposal/JanelaVisualizacao.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(JanelaVisualizacao, AbertaPeloMenuSalvaPdfEImprime)
{
    // The proposal screen in its main window, the sample without lots loaded.
    QTemporaryDir programa, destino;
    ASSERT_TRUE(programa.isValid() && destino.isValid());
    IdentificacaoFornecedor id{u"PAPELARIA BOA VISTA LTDA"_s, u"1"_s, u"11.222.333/0001-81"_s};
    InteracaoRoteirizada pessoa;
    MDIPrincipal principal(id, pessoa, programa.path());
    principal.show();
    principal.AbreTelaProposta();
    QMdiSubWindow* sub = principal.JanelaDaTela(u"frm_Recebimento_Proposta"_s);
    ASSERT_NE(sub, nullptr);
    auto* frm = qobject_cast<FrmRecebimentoProposta*>(sub->widget());
    ASSERT_NE(frm, nullptr);
    frm->Tela().DefinePastaDestino(destino.path());
    frm->Tela().CarregaArquivoDe(QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(u"COTACAO_SEM_LOTES.LCT"_s));
    ASSERT_EQ(frm->Tela().Grid_DadosArq().LinhasItens(), 10);
    pessoa.Limpa();

    auto* visualizar = frm->findChild<QAction*>(u"mnu_VisualizarProposta"_s);
    ASSERT_NE(visualizar, nullptr);
    EXPECT_EQ(visualizar->text(), TextosImpressao::MenuVisualizar);
    visualizar->trigger();
    auto* achada = frm->findChild<JanelaVisualizacao*>();
    ASSERT_NE(achada, nullptr) << pessoa.Textos().join('|').toStdString();
    JanelaVisualizacao& janela = *achada;
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.windowTitle(), TextosImpressao::TituloJanela);
    // The pages were written for the preview; no browser was asked to show them.
    EXPECT_TRUE(QFile::exists(QDir(programa.path()).filePath(u"PROPOSTA.HTML"_s)));
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();

    auto* salvar = janela.findChild<QPushButton*>(u"Cmd_SalvarPdf"_s);
    auto* imprimir = janela.findChild<QPushButton*>(u"Cmd_Imprimir"_s);
    ASSERT_TRUE(salvar && imprimir);
    EXPECT_EQ(salvar->text(), TextosImpressao::BotaoSalvarPdf);
    EXPECT_EQ(imprimir->text(), TextosImpressao::BotaoImprimir);

    // "Salvar PDF...": the save dialog starts in the target folder with the default name; a
    // name typed without its extension gets it.
    pessoa.arquivosSalvar = {destino.filePath(u"minha proposta"_s)};
    QTest::mouseClick(salvar, Qt::LeftButton);
    ASSERT_EQ(pessoa.pedidos.size(), 1);
    EXPECT_EQ(pessoa.pedidos[0].titulo, TextosImpressao::TituloSalvarPdf);
    EXPECT_EQ(pessoa.pedidos[0].pastaInicial, destino.path());
    EXPECT_EQ(pessoa.pedidos[0].nomeSugerido, u"Proposta_11222333000181_2026_000457.pdf"_s);
    EXPECT_TRUE(salvar->isEnabled());
    const QString salvo = destino.filePath(u"minha proposta.pdf"_s);
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosImpressao::PdfGravado.arg(QDir::toNativeSeparators(salvo))});
    const int folhas = LeituraPdf::Paginas(salvo);
    EXPECT_GE(folhas, 1);
    const QString texto = LeituraPdf::Texto(salvo);
    EXPECT_TRUE(texto.contains(u"PAPELARIA BOA VISTA LTDA"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Declaramos para todos"_s));
    // Cancelled: nothing written, nothing said.
    pessoa.Limpa();
    pessoa.arquivosSalvar = {QString()};
    QTest::mouseClick(salvar, Qt::LeftButton);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());

    // "Imprimir...": the printer chosen in the dialog gets the proposal; here the printer
    // is a PDF file, so what it got can be read back.
    const QString impresso = destino.filePath(u"impresso.pdf"_s);
    int dialogos = 0;
    janela.DefineEscolhaImpressora([&](QPrinter& impressora) {
        ++dialogos;
        EXPECT_EQ(impressora.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Portrait);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(impresso);
        return true;
    });
    QSignalSpy terminou(&janela, &JanelaVisualizacao::impressaoTerminada);
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_EQ(dialogos, 1);
    EXPECT_FALSE(imprimir->isEnabled()) << "one print at a time";
    ASSERT_TRUE(terminou.wait(120000));
    EXPECT_TRUE(terminou.at(0).at(0).toBool());
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    // The printer gets the same sheets the PDF holds.
    EXPECT_EQ(LeituraPdf::Paginas(impresso), folhas);

    // The dialog cancelled: nothing printed.
    janela.DefineEscolhaImpressora([](QPrinter&) { return false; });
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_EQ(terminou.size(), 1);

    // A second preview replaces the first one.
    QPointer<JanelaVisualizacao> primeira = &janela;
    visualizar->trigger();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(frm->findChildren<JanelaVisualizacao*>().size(), 1);
}

} // namespace
