// The main window with a settings file of the test's own: help and about, the recent
// quotations of the proposal screen, the identification offered again, the windows' places.
#include "JanelaDeTeste.h"

#include "core/app/LinhaComando.h"
#include "core/app/TextosAjuda.h"
#include "core/common/PastasTrabalho.h"
#include "ui/app/JanelaAjuda.h"
#include "ui/app/MenuRecentes.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/Preferencias.h"
#include "ui/proposal/FrmRecebimentoProposta.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

namespace {

namespace A = TextosAjuda;

class LembrancasTest : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        ASSERT_TRUE(configuracao.isValid());
        preferencias = std::make_unique<Preferencias>(configuracao.filePath(QStringLiteral("MERO.conf")));
        m_principal->DefinePreferencias(preferencias.get());
        m_identificacao.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
        m_identificacao.TipoDocumento = QStringLiteral("1");
        m_identificacao.DocumentoFormatado = QStringLiteral("11.222.333/0001-81");
    }
    void TearDown() override
    {
        // The windows go before the settings they write to.
        m_principal.reset();
    }

    FrmRecebimentoProposta* AbreProposta()
    {
        m_principal->AbreTelaProposta();
        QMdiSubWindow* janela = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"));
        return janela ? qobject_cast<FrmRecebimentoProposta*>(janela->widget()) : nullptr;
    }
    static QString Exemplo(const char* nome) { return QDir(QStringLiteral(MERO_EXEMPLOS)).filePath(QString::fromLatin1(nome)); }

    QTemporaryDir configuracao;
    std::unique_ptr<Preferencias> preferencias;
};

TEST_F(LembrancasTest, AjudaComoUsarComF1ESobreOMero)
{
    QMenu* ajuda = m_principal->MnuAjuda();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_EQ(ajuda->title(), A::MenuAjuda);
    // Help is there from the start, while the other menus wait for the identification.
    EXPECT_TRUE(ajuda->menuAction()->isEnabled());
    auto* comoUsar = ajuda->findChild<QAction*>(QStringLiteral("mnu_ComoUsar"));
    ASSERT_NE(comoUsar, nullptr);
    EXPECT_EQ(comoUsar->shortcut(), QKeySequence(Qt::Key_F1));

    QTest::keyClick(m_principal.get(), Qt::Key_F1);
    QPointer<JanelaAjuda> janela = m_principal->Ajuda();
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), A::TituloComoUsar);
    // The guide is the one compiled into the program, not a file beside it.
    const QString guia = janela->Texto()->toPlainText();
    for (const char* trecho : {"Localizar Arquivo", "Valor do Iten", "Voltar", "Importar", "Gerar arquivo para enviar",
                               "Remover da lista", "Reaproveitar preços"})
        EXPECT_TRUE(guia.contains(QString::fromUtf8(trecho))) << trecho;
    comoUsar->trigger();
    EXPECT_EQ(m_principal->Ajuda(), janela.data()); // the same window, brought forward
    QTest::mouseClick(janela->findChild<QPushButton*>(QStringLiteral("Cmd_FecharAjuda")), Qt::LeftButton);
    EXPECT_FALSE(janela->isVisible());

    m_pessoa.Limpa();
    ajuda->findChild<QAction*>(QStringLiteral("mnu_Sobre"))->trigger();
    ASSERT_EQ(m_pessoa.mensagens.size(), 1);
    const auto& sobre = m_pessoa.mensagens[0];
    EXPECT_EQ(sobre.titulo, A::TituloSobre);
    EXPECT_TRUE(sobre.texto.startsWith(LinhaComando::TextoVersao() + "\n")) << sobre.texto.toStdString();
    EXPECT_TRUE(sobre.texto.contains(QStringLiteral("proprietário")));
    EXPECT_TRUE(sobre.texto.contains(QDir::toNativeSeparators(PastasTrabalho::PastaArquivos(m_pasta.path()))));
    EXPECT_TRUE(sobre.texto.contains(QDir::toNativeSeparators(PastasTrabalho::PastaCadastro(m_pasta.path()))));
}

// "Abrir recente" follows "Localizar Arquivo" (Ctrl+O); a quotation loaded joins the list,
// choosing it loads it again, and one that is gone is taken out with a message.
TEST_F(LembrancasTest, CotacoesRecentesDaTelaDeProposta)
{
    m_principal->HabilitaMenus();
    FrmRecebimentoProposta* tela = AbreProposta();
    ASSERT_NE(tela, nullptr);
    QMenu* menu = tela->MenuDaTela();
    const QList<QAction*> acoes = menu->actions();
    ASSERT_GE(acoes.size(), 2);
    EXPECT_EQ(acoes[0]->objectName(), QStringLiteral("mnu_LocalizarArq"));
    EXPECT_EQ(acoes[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    auto* recentes = qobject_cast<MenuRecentes*>(acoes[1]->menu());
    ASSERT_NE(recentes, nullptr);
    EXPECT_EQ(acoes[1]->text(), A::ItemAbrirRecente);

    const QString semLotes = Exemplo("COTACAO_SEM_LOTES.LCT");
    const QString comLotes = Exemplo("COTACAO_COM_LOTES.LCT");
    ASSERT_TRUE(QFile::exists(semLotes) && QFile::exists(comLotes));
    // Ctrl+O opens the quotation dialog as the button does.
    m_pessoa.arquivosAbrir = {semLotes};
    acoes[0]->trigger();
    ASSERT_EQ(m_pessoa.pedidos.size(), 1);
    EXPECT_EQ(tela->Tela().CaminhoArquivo(), semLotes);
    tela->CarregaArquivo(comLotes);
    EXPECT_EQ(preferencias->Recentes(), (QStringList{comLotes, semLotes}));

    recentes->Atualiza();
    const QList<QAction*> itens = recentes->actions();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0]->text(), QStringLiteral("&1 COTACAO_COM_LOTES.LCT"));
    EXPECT_EQ(itens[1]->data().toString(), semLotes);
    m_pessoa.Limpa();
    m_pessoa.respostas = {Resposta::Sim, Resposta::Sim}; // whatever the screen asks before a load
    itens[1]->trigger();
    EXPECT_EQ(tela->Tela().CaminhoArquivo(), semLotes);
    EXPECT_TRUE(m_pessoa.pedidos.isEmpty()); // no dialog: the file is opened at once
    EXPECT_EQ(preferencias->Recentes(), (QStringList{semLotes, comLotes}));

    // A quotation moved away since.
    const QString sumido = configuracao.filePath(QStringLiteral("SUMIDO.LCT"));
    preferencias->AcrescentaRecente(sumido);
    m_pessoa.Limpa();
    recentes->Escolhe(sumido);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{A::RecenteNaoEncontrado.arg(QDir::toNativeSeparators(sumido))});
    EXPECT_EQ(preferencias->Recentes(), (QStringList{semLotes, comLotes}));
    EXPECT_EQ(tela->Tela().CaminhoArquivo(), semLotes);
}

TEST_F(LembrancasTest, SemRecentesOMenuDizQueNaoHa)
{
    MenuRecentes recentes(*preferencias, m_pessoa);
    QSignalSpy escolhido(&recentes, &MenuRecentes::escolhido);
    ASSERT_EQ(recentes.actions().size(), 1);
    EXPECT_EQ(recentes.actions()[0]->text(), A::SemRecentes);
    EXPECT_FALSE(recentes.actions()[0]->isEnabled());
    recentes.actions()[0]->trigger();
    EXPECT_EQ(escolhido.size(), 0);
}

// The identification confirmed last time fills the form at the next start, still to be
// confirmed (or changed) by the person.
TEST_F(LembrancasTest, IdentificacaoOferecidaNaProximaVez)
{
    IdentificacaoFornecedor ultima{QStringLiteral("JOSE DA SILVA"), QStringLiteral("2"), QStringLiteral("529.982.247-25")};
    preferencias->DefineUltimaIdentificacao(ultima);
    m_identificacao = {};
    m_principal->AbreIdentificacao();
    QMdiSubWindow* janela = m_principal->JanelaDaTela(QStringLiteral("FrmExercicio"));
    ASSERT_NE(janela, nullptr);
    QWidget* form = janela->widget();
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), ultima.NomeFornecedor);
    auto* cpf = form->findChild<CampoMascarado*>(QStringLiteral("msk_CPF"));
    EXPECT_TRUE(cpf->isVisibleTo(form));
    EXPECT_EQ(cpf->TextoExibido(), ultima.DocumentoFormatado);
    // Offered, not taken: nothing is identified until the person confirms.
    EXPECT_TRUE(m_identificacao.NomeFornecedor.isEmpty());

    auto* nome = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
    nome->selectAll();
    DigitaTexto(nome, QStringLiteral("JOSE DA SILVA ME"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Cmd_Confirma")), Qt::LeftButton);
    EXPECT_EQ(m_identificacao.NomeFornecedor, QStringLiteral("JOSE DA SILVA ME"));
    const auto lembrada = preferencias->UltimaIdentificacao();
    ASSERT_TRUE(lembrada.has_value());
    EXPECT_EQ(lembrada->NomeFornecedor, QStringLiteral("JOSE DA SILVA ME"));
    EXPECT_EQ(lembrada->TipoDocumento, QStringLiteral("2"));
    EXPECT_EQ(lembrada->DocumentoFormatado, ultima.DocumentoFormatado);
}

// A screen opens where it was left, and the main window at the size it had.
TEST_F(LembrancasTest, LugarDasJanelas)
{
    m_principal->HabilitaMenus();
    m_principal->AbreTelaCadastro();
    QMdiSubWindow* cadastro = m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
    ASSERT_NE(cadastro, nullptr);
    EXPECT_EQ(cadastro->pos(), QPoint(0, 0));
    cadastro->move(40, 30);
    ASSERT_TRUE(cadastro->close());
    ProcessaExclusoes();
    m_principal->AbreTelaCadastro();
    cadastro = m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
    ASSERT_NE(cadastro, nullptr);
    EXPECT_EQ(cadastro->pos(), QPoint(40, 30));

    m_principal->showNormal();
    m_principal->setGeometry(60, 50, 900, 700);
    const QSize tamanho = m_principal->size();
    ASSERT_TRUE(m_principal->close());
    m_principal = std::make_unique<MDIPrincipal>(m_identificacao, m_pessoa, m_pasta.path());
    m_principal->DefinePreferencias(preferencias.get());
    m_principal->MostraMaximizada();
    EXPECT_EQ(m_principal->size(), tamanho);
}

} // namespace
