/*
 * Opens the registration screen in main windows of two sizes and checks that what it shows stays
 * within the window, drawn smaller when there is no room. AbreCadastro sizes the main window
 * before opening the screen, the parameterised test then brings up one view, and positions are
 * measured after pending events have run. A separate test shrinks the window while the screen is
 * already open.
 */
#include "../ControlesNaJanela.h"
#include "../JanelaDeTeste.h"

#include "core/common/PastasTrabalho.h"
#include "core/registration/ControlesCadastro.h"
#include "ui/platform/Twips.h"
#include "ui/registration/FrmCadForDados.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>

namespace {

using namespace ControlesCadastro;

enum class Vista { DadosCadastrais, InformacoesComplementares, PainelDiretorio };

// nome becomes the last part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct CasoCadastro {
    const char* nome;
    QSize tamanho;
    Vista vista;
};

// The registration screen opened from the menu in a main window of that size (a screen
// less the title bar above the main window).
class FrmCadForDadosTamanhoTest : public JanelaDeTeste, public ::testing::WithParamInterface<CasoCadastro> {
protected:
    void AbreCadastro(QSize tamanho)
    {
        QFile icone(PastasTrabalho::CaminhoIcone(m_pasta.path()));
        ASSERT_TRUE(icone.open(QIODevice::WriteOnly));
        icone.close();
        m_principal->resize(tamanho);
        // Lets the new size take effect before the screen opens, since the room available decides
        // its scale.
        QCoreApplication::processEvents();
        m_principal->HabilitaMenus();
        m_principal->Emissao(2)->trigger();
        janela = m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
        ASSERT_NE(janela, nullptr);
        tela = qobject_cast<FrmCadForDados*>(janela->widget());
        ASSERT_NE(tela, nullptr);
    }
    QWidget* W(ControleCadastro controle) const { return tela->findChild<QWidget*>(ControlesCadastro::Nome(controle)); }

    QMdiSubWindow* janela = nullptr;
    FrmCadForDados* tela = nullptr;
};

TEST_P(FrmCadForDadosTamanhoTest, TodoControleMostradoEstaNaJanela)
{
    ASSERT_NO_FATAL_FAILURE(AbreCadastro(GetParam().tamanho));
    switch (GetParam().vista) {
    case Vista::DadosCadastrais:
        break;
    case Vista::InformacoesComplementares:
        qobject_cast<QTabWidget*>(W(Tab_Cadastro))->setCurrentIndex(1);
        break;
    case Vista::PainelDiretorio:
        // "Salvar" asks whether to choose the folder; Yes shows the folder panel.
        m_pessoa.respostas = {Resposta::Sim};
        tela->MenuDaTela()->actions().first()->trigger();
        ASSERT_TRUE(W(Frame_Diretorio)->isVisible());
        break;
    }
    QCoreApplication::processEvents();
    ControlesNaJanela::EsperaTudoNaJanela(*m_principal, *janela);
    // A subwindow's geometry is in the coordinates of the area's viewport, so the two rectangles
    // compare directly.
    EXPECT_TRUE(m_principal->Area()->viewport()->rect().contains(janela->geometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Vistas, FrmCadForDadosTamanhoTest,
    ::testing::Values(CasoCadastro{"DadosCadastrais1024", {1024, 740}, Vista::DadosCadastrais},
                      CasoCadastro{"InformacoesComplementares1024", {1024, 740}, Vista::InformacoesComplementares},
                      CasoCadastro{"PainelDiretorio1024", {1024, 740}, Vista::PainelDiretorio},
                      CasoCadastro{"DadosCadastrais800", {800, 570}, Vista::DadosCadastrais},
                      CasoCadastro{"InformacoesComplementares800", {800, 570}, Vista::InformacoesComplementares},
                      CasoCadastro{"PainelDiretorio800", {800, 570}, Vista::PainelDiretorio}),
    [](const ::testing::TestParamInfo<CasoCadastro>& info) { return std::string(info.param.nome); });

// Where it fits it is as designed; on a smaller window, the design drawn smaller.
TEST_F(FrmCadForDadosTamanhoTest, SoEncolheQuandoNaoCabe)
{
    // This test has no parameter, so GetParam cannot be used and the size is passed in.
    ASSERT_NO_FATAL_FAILURE(AbreCadastro({1024, 740}));
    EXPECT_EQ(Twips::Escala(tela), 1.0);
    // At 96 dots per inch a pixel is 15 twips, so 13815 by 8685 twips are 921 by 579 pixels.
    EXPECT_EQ(tela->size(), QSize(Twips::Pixels(13815), Twips::Pixels(8685)));

    m_principal->resize(800, 570);
    QCoreApplication::processEvents();
    const double escala = Twips::Escala(tela);
    EXPECT_LT(escala, 1.0);
    // One pixel of tolerance covers the rounding to whole pixels.
    EXPECT_NEAR(tela->width(), Twips::Pixels(13815) * escala, 1.0);
    EXPECT_LE(janela->width(), m_principal->Area()->viewport()->width());
    // The text shrinks along with the boxes, or it would be too large for them.
    EXPECT_LT(W(Txt_RazaoSocial)->font().pointSizeF(), QApplication::font().pointSizeF());
}

} // namespace
