/*
 * Drives the main MDI window and checks its menu bar and child windows as screens open, take the
 * focus and close. The tests act through m_principal, which comes from the base fixture, and then
 * read the bar, the enabled state of the entries and the names of the open screens. Closing a
 * screen is followed by ProcessaExclusoes before the results are read, since Qt can put off a
 * deletion until events are processed. A small screen with a menu of its own serves the test in
 * which the bar changes with the active screen.
 */
#include "JanelaDeTeste.h"

#include "ui/platform/TelaComMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

class TelaComMenuDeTeste final : public QWidget, public TelaComMenu {
public:
    // The base QWidget is built before m_menu, so `this` can already be the menu's parent.
    TelaComMenuDeTeste() : m_menu(new QMenu(QStringLiteral("&Arquivos"), this))
    {
        setObjectName(QStringLiteral("tela_teste"));
        m_menu->addAction(QStringLiteral("&Salvar"));
        setFixedSize(300, 200);
    }
    QMenu* MenuDaTela() const override { return m_menu; }

private:
    // Deleted by its QWidget parent, so it lives no longer than the screen.
    QMenu* m_menu;
};

class MDIPrincipalTest : public JanelaDeTeste {
protected:
    // The texts keep their & marks and the order of the bar, and actions() lists hidden entries
    // too: a menu that was merely made invisible would still show up here.
    QStringList MenusDaBarra() const
    {
        QStringList menus;
        for (QAction* a : m_principal->menuBar()->actions()) menus.append(a->text());
        return menus;
    }
    bool TodosOsMenus(bool habilitados) const
    {
        if (m_principal->MnuMov()->menuAction()->isEnabled() != habilitados) return false;
        for (int i = 1; i <= 3; ++i)
            if (m_principal->Emissao(i)->isEnabled() != habilitados) return false;
        return true;
    }
};

TEST_F(MDIPrincipalTest, TituloComVersaoEMenusDesabilitados)
{
    EXPECT_TRUE(m_principal->windowTitle().startsWith(QStringLiteral("MERO - Sistema de Cotação de Preço - Vs: ")));
    EXPECT_TRUE(m_principal->windowTitle().endsWith(QString::fromLatin1(MERO_VERSAO)));
    EXPECT_EQ(m_principal->MnuMov()->objectName(), QStringLiteral("MnuMov"));
    EXPECT_EQ(MenusDaBarra(), (QStringList{"&Movimentação", "Aj&uda"}));
    EXPECT_EQ(m_principal->Emissao(1)->text(), QStringLiteral("&Emissão de Proposta"));
    EXPECT_EQ(m_principal->Emissao(2)->text(), QStringLiteral("&Dados Cadastrais do Fornecedor"));
    EXPECT_EQ(m_principal->Emissao(3)->text(), QStringLiteral("&Sair"));
    // Entries count from 1 to 3; the numbers just outside give null.
    EXPECT_EQ(m_principal->Emissao(0), nullptr);
    EXPECT_EQ(m_principal->Emissao(4), nullptr);
    EXPECT_TRUE(TodosOsMenus(false));
}

TEST_F(MDIPrincipalTest, FecharATelaDePropostaDevolveOsMenus)
{
    // Called directly because the entries are still disabled. Opening the screen does not enable
    // them, closing it does.
    m_principal->AbreTelaProposta();
    QMdiSubWindow* proposta = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"));
    ASSERT_NE(proposta, nullptr);
    EXPECT_EQ(proposta->widget()->windowTitle(), QStringLiteral("Recebimento de Proposta"));
    EXPECT_TRUE(TodosOsMenus(false));

    proposta->close();
    ProcessaExclusoes();
    EXPECT_TRUE(TodosOsMenus(true));
    EXPECT_TRUE(NomesDasTelas().isEmpty());

    // From then on the menu opens the screens, each one once.
    m_principal->Emissao(1)->trigger();
    // The second trigger must find the window already open: two names are expected below, not
    // three.
    m_principal->Emissao(1)->trigger();
    m_principal->Emissao(2)->trigger();
    EXPECT_EQ(NomesDasTelas(), (QStringList{"frm_Recebimento_Proposta", "frm_cad_for_dados"}));
    EXPECT_EQ(m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"))->widget()->windowTitle(),
              QStringLiteral("Dados Cadastrais do Fornecedor"));
    EXPECT_TRUE(TodosOsMenus(true));
}

TEST_F(MDIPrincipalTest, BarraMostraOMenuDaTelaAtiva)
{
    m_principal->AbreIdentificacao();
    QMdiSubWindow* identificacao = m_principal->JanelaDaTela(QStringLiteral("FrmExercicio"));
    ASSERT_NE(identificacao, nullptr);
    EXPECT_EQ(MenusDaBarra(), (QStringList{"&Movimentação", "Aj&uda"}));

    // Showing the screen also activates it, and that alone puts &Arquivos in the place of
    // &Movimentação.
    QMdiSubWindow* comMenu = m_principal->MostraTela(new TelaComMenuDeTeste);
    EXPECT_EQ(m_principal->Area()->activeSubWindow(), comMenu);
    EXPECT_EQ(MenusDaBarra(), (QStringList{"&Arquivos", "Aj&uda"}));

    m_principal->Area()->setActiveSubWindow(identificacao);
    EXPECT_EQ(MenusDaBarra(), (QStringList{"&Movimentação", "Aj&uda"}));

    m_principal->Area()->setActiveSubWindow(comMenu);
    EXPECT_EQ(MenusDaBarra(), (QStringList{"&Arquivos", "Aj&uda"}));
    // Closed while its menu is in the bar. The identification screen stays open and has no menu,
    // so the standard one returns.
    comMenu->close();
    ProcessaExclusoes();
    EXPECT_EQ(MenusDaBarra(), (QStringList{"&Movimentação", "Aj&uda"}));
}

TEST_F(MDIPrincipalTest, FecharAIdentificacaoDeixaTudoComoEstava)
{
    m_principal->AbreIdentificacao();
    m_principal->JanelaDaTela(QStringLiteral("FrmExercicio"))->close();
    ProcessaExclusoes();

    EXPECT_TRUE(m_principal->isVisible());
    EXPECT_TRUE(NomesDasTelas().isEmpty());
    EXPECT_TRUE(TodosOsMenus(false));
    EXPECT_TRUE(m_identificacao.NomeFornecedor.isEmpty());
    EXPECT_TRUE(m_identificacao.TipoDocumento.isEmpty());
}

TEST_F(MDIPrincipalTest, SairFechaAJanelaPrincipalEAsTelas)
{
    // The entries start disabled, and the way out tested here is entry 3.
    m_principal->HabilitaMenus();
    m_principal->AbreTelaProposta();
    m_principal->Emissao(3)->trigger();
    ProcessaExclusoes();
    EXPECT_FALSE(m_principal->isVisible());
    EXPECT_TRUE(NomesDasTelas().isEmpty());
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
}

} // namespace
