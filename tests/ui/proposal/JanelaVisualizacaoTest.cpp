// The preview of the real sheets, headless, opened from the proposal screen's menu: its
// sheet count, its buttons pressed as a person presses them, Esc.
#include "InteracaoRoteirizada.h"
#include "JanelaProposta.h"
#include "LeituraPdf.h"

#include "core/document/TextosImpressao.h"
#include "ui/app/MDIPrincipal.h"
#include "ui/proposal/FrmRecebimentoProposta.h"
#include "ui/proposal/JanelaVisualizacao.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(JanelaVisualizacao, AbertaPeloMenuMostraAsFolhasSalvaPdfImprimeEAbreONavegador)
{
    // The proposal screen in its main window, the sample without lots loaded.
    QTemporaryDir programa, destino;
    ASSERT_TRUE(programa.isValid() && destino.isValid());
    InteracaoRoteirizada pessoa;
    IdentificacaoFornecedor id = JanelaProposta::Papelaria();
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
    visualizar->trigger();
    auto* achada = frm->findChild<JanelaVisualizacao*>();
    ASSERT_NE(achada, nullptr) << pessoa.Textos().join('|').toStdString();
    JanelaVisualizacao& janela = *achada;
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.windowTitle(), TextosImpressao::TituloJanela);
    // The pages were written for the preview; no browser was asked to show them.
    const QString pagina = QDir(programa.path()).filePath(u"PROPOSTA.HTML"_s);
    EXPECT_TRUE(QFile::exists(pagina));
    EXPECT_TRUE(pessoa.paginasAbertas.isEmpty());
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    const int folhas = janela.Folhas();
    EXPECT_GE(folhas, 1);
    auto* contagem = janela.findChild<QLabel*>(u"Lbl_Folhas"_s);
    ASSERT_NE(contagem, nullptr);
    EXPECT_EQ(contagem->text(), TextosImpressao::ContaFolhas.arg(folhas));

    auto* salvar = janela.findChild<QPushButton*>(u"Cmd_SalvarPdf"_s);
    auto* imprimir = janela.findChild<QPushButton*>(u"Cmd_Imprimir"_s);
    auto* navegador = janela.findChild<QPushButton*>(u"Cmd_AbrirNavegador"_s);
    ASSERT_TRUE(salvar && imprimir && navegador);
    EXPECT_EQ(salvar->text(), TextosImpressao::BotaoSalvarPdf);
    EXPECT_EQ(imprimir->text(), TextosImpressao::BotaoImprimir);
    EXPECT_EQ(navegador->text(), TextosImpressao::BotaoNavegador);

    // "Salvar PDF...": the save dialog starts in the target folder with the default name; a
    // name typed without its extension gets it. The PDF holds the sheets the preview shows.
    pessoa.arquivosSalvar = {destino.filePath(u"minha proposta"_s)};
    QTest::mouseClick(salvar, Qt::LeftButton);
    ASSERT_EQ(pessoa.pedidos.size(), 1);
    EXPECT_EQ(pessoa.pedidos[0].titulo, TextosImpressao::TituloSalvarPdf);
    EXPECT_EQ(pessoa.pedidos[0].pastaInicial, destino.path());
    EXPECT_EQ(pessoa.pedidos[0].nomeSugerido, u"Proposta_11222333000181_2026_000457.pdf"_s);
    const QString salvo = destino.filePath(u"minha proposta.pdf"_s);
    EXPECT_EQ(pessoa.Textos(), QStringList{TextosImpressao::PdfGravado.arg(QDir::toNativeSeparators(salvo))});
    EXPECT_EQ(LeituraPdf::Paginas(salvo), folhas);
    const QString texto = LeituraPdf::Texto(salvo);
    EXPECT_TRUE(texto.contains(u"PAPELARIA BOA VISTA LTDA"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Página 1 de %1"_s.arg(folhas)));
    // Cancelled: nothing written, nothing said.
    pessoa.Limpa();
    pessoa.arquivosSalvar = {QString()};
    QTest::mouseClick(salvar, Qt::LeftButton);
    EXPECT_TRUE(pessoa.mensagens.isEmpty());

    // "Imprimir...": the printer chosen in the dialog gets the proposal on A4; here the
    // printer is a PDF file, so what it got can be read back.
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
    ASSERT_EQ(terminou.size(), 1);
    EXPECT_TRUE(terminou.at(0).at(0).toBool());
    EXPECT_TRUE(pessoa.mensagens.isEmpty()) << pessoa.Textos().join('|').toStdString();
    EXPECT_EQ(LeituraPdf::Paginas(impresso), folhas);
    EXPECT_TRUE(LeituraPdf::Texto(impresso).contains(u"Assinatura: ____"_s));
    // The dialog cancelled: nothing printed.
    janela.DefineEscolhaImpressora([](QPrinter&) { return false; });
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_EQ(terminou.size(), 1);

    // "Abrir no navegador": the page on disk, for whoever wants it.
    QTest::mouseClick(navegador, Qt::LeftButton);
    EXPECT_EQ(pessoa.paginasAbertas, QStringList{pagina});

    // A second preview replaces the first one; Esc closes it.
    QPointer<JanelaVisualizacao> primeira = &janela;
    visualizar->trigger();
    EXPECT_TRUE(primeira.isNull());
    ASSERT_EQ(frm->findChildren<JanelaVisualizacao*>().size(), 1);
    QPointer<JanelaVisualizacao> segunda = frm->findChild<JanelaVisualizacao*>();
    QTest::keyClick(segunda->findChild<QPushButton*>(u"Cmd_Imprimir"_s), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(segunda.isNull() || !segunda->isVisible());
}

// The save dialog and the message box belong to the main window, which is active again once
// they close; the preview comes back to the front after a PDF is saved.
class PessoaComDialogosDaPrincipal final : public Interacao {
public:
    PessoaComDialogosDaPrincipal(InteracaoRoteirizada& roteiro, QWidget& principal)
        : m_roteiro(roteiro), m_principal(principal)
    {
    }
    void Mensagem(const QString& texto, const QString& titulo, Icone icone) override
    {
        m_roteiro.Mensagem(texto, titulo, icone);
        DevolveAtivacao();
    }
    Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override
    {
        return m_roteiro.Pergunta(texto, titulo, botoes, icone);
    }
    QString EscolheArquivoAbrir(const PedidoArquivo& pedido) override { return m_roteiro.EscolheArquivoAbrir(pedido); }
    QString EscolheArquivoSalvar(const PedidoArquivo& pedido) override
    {
        const QString escolhido = m_roteiro.EscolheArquivoSalvar(pedido);
        DevolveAtivacao();
        return escolhido;
    }
    bool AbreNavegador(const QString& caminho) override { return m_roteiro.AbreNavegador(caminho); }

private:
    void DevolveAtivacao()
    {
        m_principal.activateWindow();
        QApplication::setActiveWindow(&m_principal);
    }
    InteracaoRoteirizada& m_roteiro;
    QWidget& m_principal;
};

TEST(JanelaVisualizacao, ContinuaNaFrenteDepoisDeSalvarOPdf)
{
    QTemporaryDir programa, destino;
    ASSERT_TRUE(programa.isValid() && destino.isValid());
    InteracaoRoteirizada roteiro;
    IdentificacaoFornecedor id = JanelaProposta::Papelaria();
    MDIPrincipal principal(id, roteiro, programa.path());
    PessoaComDialogosDaPrincipal comPrincipal(roteiro, principal);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    principal.AbreTelaProposta();
    auto* frm = qobject_cast<FrmRecebimentoProposta*>(principal.JanelaDaTela(u"frm_Recebimento_Proposta"_s)->widget());
    ASSERT_NE(frm, nullptr);
    frm->Tela().DefinePastaDestino(destino.path());
    frm->Tela().CarregaArquivoDe(QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(u"COTACAO_SEM_LOTES.LCT"_s));
    ASSERT_EQ(frm->Tela().Grid_DadosArq().LinhasItens(), 10);
    const auto proposta = frm->Tela().VisualizarProposta();
    ASSERT_TRUE(proposta.has_value());
    JanelaVisualizacao janela(*proposta, comPrincipal);
    ASSERT_TRUE(janela.Abre());
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    roteiro.arquivosSalvar = {destino.filePath(u"proposta.pdf"_s)};
    QTest::mouseClick(janela.findChild<QPushButton*>(u"Cmd_SalvarPdf"_s), Qt::LeftButton);
    ASSERT_EQ(roteiro.mensagens.size(), 1);
    EXPECT_TRUE(QFile::exists(destino.filePath(u"proposta.pdf"_s)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &janela; }, 2000));

    // Cancelled, it comes back all the same.
    roteiro.arquivosSalvar = {QString()};
    QTest::mouseClick(janela.findChild<QPushButton*>(u"Cmd_SalvarPdf"_s), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &janela; }, 2000));
}

} // namespace
