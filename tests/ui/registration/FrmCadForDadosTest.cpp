/*
 * Drives the registration screen as a user would, with keys and mouse clicks, and checks focus,
 * lists, grids, highlights, messages and closing. SetUp fills the identification and opens the
 * screen from the menu, so a test starts with the screen in front and the supplier's name and CNPJ
 * in it. The tests look at the real widgets and, in places, at the model behind them through
 * Tela(), since the two must agree. Answers to questions are queued in m_pessoa before the action
 * that asks, and windows that were closed are checked after ProcessaExclusoes has run.
 */
#include "../JanelaDeTeste.h"

#include "core/common/PastasTrabalho.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/ListaSuspensa.h"
#include "ui/platform/Twips.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "ui/registration/FrmCadForDados.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace ControlesCadastro;
namespace T = TextosCadastro;

// The main window with the registration screen opened from its menu, for a supplier
// identified by CNPJ.
class FrmCadForDadosTest : public JanelaDeTeste {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use janela and tela
    // without checking them.
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        // Opening for writing is enough to create an empty file at the icon path.
        QFile icone(PastasTrabalho::CaminhoIcone(m_pasta.path()));
        ASSERT_TRUE(icone.open(QIODevice::WriteOnly));
        icone.close();
        m_identificacao.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
        m_identificacao.TipoDocumento = QStringLiteral("1");
        m_identificacao.DocumentoFormatado = QStringLiteral("11.222.333/0001-81");
        m_principal->HabilitaMenus();
        // The identification is filled before this point because the screen takes the name and the
        // document from it when it opens.
        m_principal->Emissao(2)->trigger();
        janela = m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
        ASSERT_NE(janela, nullptr);
        tela = qobject_cast<FrmCadForDados*>(janela->widget());
        ASSERT_NE(tela, nullptr);
    }

    // A missing widget is reported by its name and null is returned, as ASSERT cannot be used in a
    // function that returns a value.
    template <typename Widget = QWidget> Widget* W(const QString& nome) const
    {
        auto* w = tela->findChild<Widget*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // The widget of a control of the model, found by the name the window gives it.
    template <typename Widget = QWidget> Widget* W(ControleCadastro controle) const
    {
        return W<Widget>(ControlesCadastro::Nome(controle));
    }
    QWidget* Foco() const { return QApplication::focusWidget(); }
    // Empty when nothing has the focus, so a comparison fails with a readable text instead of
    // reading a null pointer.
    QString NomeDoFoco() const { return Foco() ? Foco()->objectName() : QString(); }
    void Tecla(QWidget* alvo, Qt::Key tecla) { QTest::keyClick(alvo, tecla); }

    QMdiSubWindow* janela = nullptr;
    FrmCadForDados* tela = nullptr;
};

// Covers the state right after opening. Type 1 with a CNPJ selects the legal person, fills the
// CNPJ box and leaves the CPF box disabled; the securities frame and the folder panel start
// hidden.
TEST_F(FrmCadForDadosTest, AbreComOTamanhoANomeEADocumentoDaIdentificacao)
{
    EXPECT_EQ(tela->windowTitle(), T::Titulo);
    EXPECT_EQ(tela->size(), QSize(Twips::Pixels(13815, tela), Twips::Pixels(8685, tela)));
    EXPECT_EQ(janela->pos(), QPoint(0, 0));
    EXPECT_EQ(W<QLineEdit>(Txt_RazaoSocial)->text(), m_identificacao.NomeFornecedor);
    EXPECT_TRUE(W<QRadioButton>(Opt_PessoaJuridica)->isChecked());
    EXPECT_EQ(W<CampoMascarado>(Msk_CnpjFornecedor)->TextoExibido(), m_identificacao.DocumentoFormatado);
    EXPECT_FALSE(W<CampoMascarado>(Msk_CpfFornecedor)->isEnabled());
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_RazaoSocial));
    EXPECT_FALSE(W(Frame_ComissaoMobil)->isVisible());
    EXPECT_FALSE(W(Frame_Diretorio)->isVisible());
    auto* abas = W<QTabWidget>(Tab_Cadastro);
    EXPECT_EQ(abas->tabText(0), T::AbaDadosCadastrais);
    EXPECT_EQ(abas->tabText(1), T::AbaInformacoesComplementares);
    EXPECT_EQ(abas->currentIndex(), 0);
    // Each box takes as much as its field in the record holds.
    EXPECT_EQ(W<QLineEdit>(Txt_RazaoSocial)->maxLength(), 60);
    EXPECT_EQ(W<QLineEdit>(txt_NumeroEndFrn)->maxLength(), 6);
    EXPECT_EQ(W<QLineEdit>(Txt_NomeProprietario)->maxLength(), 120);
    EXPECT_EQ(W<ListaSuspensa>(Cmb_Registro)->LarguraLista(), 250);
    EXPECT_EQ(W<ListaSuspensa>(Cmb_UfFRN)->currentText(), QStringLiteral("MG"));

    // The menu shows its own "&Arquivos" with its keys.
    ASSERT_NE(tela->MenuDaTela(), nullptr);
    QStringList itens;
    // An entry is compared as its text, a space and its shortcut, as in "&Salvar F2"; separators
    // are left out.
    for (QAction* a : tela->MenuDaTela()->actions())
        if (!a->isSeparator()) itens.append(a->text() + QLatin1Char(' ') + a->shortcut().toString());
    EXPECT_EQ(itens, (QStringList{"&Salvar F2", "&Cancelar F4", "&Menu Principal F5"}));

    // Asked for again, the same screen comes forward.
    m_principal->Emissao(1)->trigger();
    // The registration screen must have lost the front place first, or its coming forward would
    // not be seen.
    ASSERT_NE(m_principal->Area()->activeSubWindow(), janela);
    m_principal->Emissao(2)->trigger();
    EXPECT_EQ(m_principal->Area()->activeSubWindow(), janela);
    // A count of 1 shows that the second request reused the open window and did not make another.
    EXPECT_EQ(NomesDasTelas().count(QStringLiteral("frm_cad_for_dados")), 1);
}

// Follows the Tab key within the first tab and across to the second. The focus is set by hand at
// the start of a stretch, so the boxes between the stretches are not covered.
TEST_F(FrmCadForDadosTest, OrdemDeTabPassaDaPrimeiraAbaParaASegunda)
{
    W(Txt_RazaoSocial)->setFocus();
    Tecla(Foco(), Qt::Key_Tab);
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_NomeFantasia));
    Tecla(Foco(), Qt::Key_Tab);
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Chk_EmpresaEstrangeira));
    // The foreign document is disabled until the box is ticked.
    Tecla(Foco(), Qt::Key_Tab);
    EXPECT_NE(NomeDoFoco(), ControlesCadastro::Nome(Txt_DocEstrangeiro));

    W(Txt_ObsFrn)->setFocus();
    Tecla(Foco(), Qt::Key_Tab);
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_Atividade));
    // The activity grid is the last stop of the first tab: Tab from it turns to the second tab and
    // lands on its first box.
    W(Grid_Atividade)->setFocus();
    Tecla(Foco(), Qt::Key_Tab);
    EXPECT_EQ(W<QTabWidget>(Tab_Cadastro)->currentIndex(), 1);
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Cmb_Registro));
    Tecla(Foco(), Qt::Key_Tab);
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_NumeroRegistro));

    // Back on tab 0 the focus goes to the corporate purpose.
    W<QTabWidget>(Tab_Cadastro)->setCurrentIndex(0);
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_ObjSocial));
}

// Enter in a box of the second tab works as the insert button. The first round has the needed
// boxes filled and adds a row; the second finds the entry empty and is refused.
TEST_F(FrmCadForDadosTest, EnterNaSegundaAbaInsereOSocio)
{
    W<QTabWidget>(Tab_Cadastro)->setCurrentIndex(1);
    ASSERT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Cmb_Registro));
    // Bare digits go in and the mask supplies the punctuation: 11144477735 reaches the grid as
    // 111.444.777-35.
    QTest::keyClicks(W(Msk_CpfProp), QStringLiteral("11144477735"));
    DigitaTexto(W(Txt_NomeProprietario), QStringLiteral("Ana Maria"));
    DigitaTexto(W(Txt_NacionalidadePro), QStringLiteral("Brasileira"));
    DigitaTexto(W(Txt_LogradouroProprietario), QStringLiteral("das Flores"));
    DigitaTexto(W(Txt_BairroProprietario), QStringLiteral("Centro"));
    DigitaTexto(W(Txt_CidadeSocio), QStringLiteral("Belo Horizonte"));
    QTest::keyClicks(W(Msk_CepProprietario), QStringLiteral("30130010"));
    auto* participacao = W<ListaSuspensa>(Cmb_tipoParticipacao);
    // The list is opened before a row is picked because opening reloads it, which would undo an
    // earlier choice.
    participacao->showPopup();
    participacao->view()->setCurrentIndex(participacao->model()->index(1, 0));
    QTest::keyClick(participacao->view(), Qt::Key_Return);
    ASSERT_EQ(participacao->currentText(), ListasCadastro::MembroQuadro);

    // Enter is pressed in a plain text box, so it is the default button of the tab that does the
    // inserting.
    W(Txt_CidadeSocio)->setFocus();
    Tecla(Foco(), Qt::Key_Return);
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty()) << m_pessoa.Textos().join(u'|').toStdString();
    auto* grade = W<GradeFlexivel>(Grid_Proprietario);
    ASSERT_EQ(grade->model()->rowCount(), 1);
    // The grid puts the kind of document before the number, while the box holds the number alone.
    EXPECT_EQ(grade->model()->index(0, 2).data().toString(), QStringLiteral("CPF. 111.444.777-35"));
    // A successful insert empties the entry, and an empty masked box shows its bare mask, not an
    // empty text.
    EXPECT_EQ(W<CampoMascarado>(Msk_CpfProp)->TextoExibido(), QStringLiteral("___.___.___-__"));
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Msk_CpfProp));

    // Enter again with the entry empty: the refusal, the missing boxes in light yellow.
    Tecla(Foco(), Qt::Key_Return);
    ASSERT_EQ(m_pessoa.mensagens.size(), 1);
    EXPECT_TRUE(m_pessoa.mensagens[0].texto.startsWith(T::CamposNaoInformados));
    const QColor amarelo = QColor::fromRgba(Destaques::Amarelo);
    EXPECT_EQ(W(Txt_NomeProprietario)->palette().color(QPalette::Base), amarelo);
    EXPECT_EQ(W(Msk_CpfProp)->palette().color(QPalette::Base), amarelo);
    // The RG is empty too but stays white: it was also left out of the first entry, which was
    // accepted.
    EXPECT_EQ(W(Txt_RgProprietario)->palette().color(QPalette::Base), QColor(Qt::white));
    // The highlight is painted: the middle of the empty name box shows it.
    const QImage imagem = W(Txt_NomeProprietario)->grab().toImage();
    // The palette holds the colour even if a style does not draw it, so a pixel of the grabbed
    // image is compared as well.
    EXPECT_EQ(QColor(imagem.pixel(imagem.width() / 2, imagem.height() / 2)), amarelo);
    // The refused entry added nothing; the row is the one from the first Enter.
    EXPECT_EQ(grade->model()->rowCount(), 1);
}

// Non-digits are dropped one by one while the digits around them stay, so "12,3.4a-5" leaves
// 12345. Backspace still has to work, as it arrives through the same key handling.
TEST_F(FrmCadForDadosTest, NumeroCvmRecusaVirgulaEPonto)
{
    W<QTabWidget>(Tab_Cadastro)->setCurrentIndex(1);
    QTest::mouseClick(W<QCheckBox>(Chk_CompanhiaAberta), Qt::LeftButton);
    ASSERT_TRUE(W(Frame_ComissaoMobil)->isVisible());
    auto* cvm = W<QLineEdit>(Txt_NumeroCVM);
    cvm->setFocus();
    QTest::keyClicks(cvm, QStringLiteral("12,3.4a-5"));
    EXPECT_EQ(cvm->text(), QStringLiteral("12345"));
    QTest::keyClick(cvm, Qt::Key_Backspace);
    EXPECT_EQ(cvm->text(), QStringLiteral("1234"));
    // The model follows the box key by key, without waiting for the focus to leave.
    EXPECT_EQ(tela->Tela().Texto(Txt_NumeroCVM), QStringLiteral("1234"));

    QTest::mouseClick(W<QCheckBox>(Chk_CompanhiaAberta), Qt::LeftButton);
    EXPECT_FALSE(W(Frame_ComissaoMobil)->isVisible());
    // Unticking the box hides the frame but keeps the number typed in it.
    EXPECT_EQ(cvm->text(), QStringLiteral("1234"));
}

// Opening a list fills it afresh and drops the current choice. Closed without a pick, it stays at
// index -1 and the model's text is empty, so the MG it opened with is gone.
TEST_F(FrmCadForDadosTest, AbrirAListaRecarregaEFecharSemEscolherDeixaVazia)
{
    auto* uf = W<ListaSuspensa>(Cmb_UfFRN);
    ASSERT_EQ(uf->currentText(), QStringLiteral("MG"));
    uf->showPopup();
    EXPECT_EQ(uf->count(), 27);
    uf->hidePopup();
    EXPECT_EQ(uf->currentIndex(), -1);
    EXPECT_EQ(tela->Tela().Texto(Cmb_UfFRN), QString());

    // Typed before the street type is picked, to show that the pick clears it.
    DigitaTexto(W(Txt_DesLogradouroFrn), QStringLiteral("Afonso Pena"));
    auto* tipo = W<ListaSuspensa>(Cmb_TipLgrFrn);
    tipo->showPopup();
    // Moving the current row does not choose it yet; Return in the view does.
    tipo->view()->setCurrentIndex(tipo->model()->index(1, 0));
    QTest::keyClick(tipo->view(), Qt::Key_Return);
    EXPECT_EQ(tipo->currentText(), QStringLiteral("AVENIDA"));
    EXPECT_EQ(W<QLineEdit>(Txt_DesLogradouroFrn)->text(), QString());
}

// The same activity is added twice: the second is refused with a message and the focus goes back
// to the box. A double click then takes the listed line out of the grid and back into the box for
// editing.
TEST_F(FrmCadForDadosTest, AtividadesPeloBotaoEDuploClique)
{
    auto* atividade = W<QLineEdit>(Txt_Atividade);
    DigitaTexto(atividade, QStringLiteral("Papelaria"));
    QTest::mouseClick(W(Cmd_AddAtividade), Qt::LeftButton);
    DigitaTexto(atividade, QStringLiteral("Papelaria"));
    QTest::mouseClick(W(Cmd_AddAtividade), Qt::LeftButton);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{T::AtividadeRepetida});
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_Atividade));
    auto* grade = W<GradeFlexivel>(Grid_Atividade);
    ASSERT_EQ(grade->model()->rowCount(), 1);

    // visualRect answers in viewport coordinates, and an item view receives its mouse events
    // there, so the clicks go to the viewport and not to the grid itself.
    const QRect celula = grade->visualRect(grade->model()->index(0, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(grade->model()->rowCount(), 0);
    EXPECT_EQ(atividade->text(), QStringLiteral("Papelaria"));
}

// Typed into the real box, a character the file cannot hold is refused by the box's name
// and the box shows the highlight; nothing reaches the list.
TEST_F(FrmCadForDadosTest, AtividadeComCaractereForaDoCodigoRecusada)
{
    auto* atividade = W<QLineEdit>(Txt_Atividade);
    DigitaTexto(atividade, QStringLiteral("Papelaria ✓"));
    QTest::mouseClick(W(Cmd_AddAtividade), Qt::LeftButton);
    ASSERT_EQ(m_pessoa.mensagens.size(), 1);
    EXPECT_EQ(m_pessoa.mensagens[0].texto,
              T::CaracteresRecusados + "\n\n" + T::CaractereForaDoCodigo.arg(T::Atividade, QStringLiteral("✓")) + "\n");
    EXPECT_EQ(m_pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_EQ(W<GradeFlexivel>(Grid_Atividade)->model()->rowCount(), 0);
    // The text stays in the box as typed, so the one character can be corrected.
    EXPECT_EQ(atividade->text(), QStringLiteral("Papelaria ✓"));
    EXPECT_EQ(atividade->palette().color(QPalette::Base), QColor::fromRgba(Destaques::Amarelo));
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_Atividade));
}

// Leaves something changed on both tabs, then cancels with F4 and checks that the reset reaches
// both, including the frame and the box that the ticks had opened up.
TEST_F(FrmCadForDadosTest, RazaoSocialEmMaiusculasEMenuCancelarLimpa)
{
    auto* razao = W<QLineEdit>(Txt_RazaoSocial);
    razao->setFocus();
    razao->clear();
    DigitaTexto(razao, QStringLiteral("papelaria são joão"));
    // The capitals come when the focus leaves the box, accented letters included: "são joão"
    // becomes "SÃO JOÃO".
    Tecla(razao, Qt::Key_Tab);
    EXPECT_EQ(razao->text(), QStringLiteral("PAPELARIA SÃO JOÃO"));

    QTest::mouseClick(W<QCheckBox>(Chk_EmpresaEstrangeira), Qt::LeftButton);
    ASSERT_TRUE(W(Txt_DocEstrangeiro)->isEnabled());
    W<QTabWidget>(Tab_Cadastro)->setCurrentIndex(1);
    QTest::mouseClick(W<QCheckBox>(Chk_CompanhiaAberta), Qt::LeftButton);
    ASSERT_TRUE(W(Frame_ComissaoMobil)->isVisible());

    // What was typed would be lost: F4 asks first.
    m_pessoa.Limpa();
    // Queued before F4, which asks within the key press.
    m_pessoa.respostas = {Resposta::Sim};
    QTest::keyClick(W(Txt_NumeroRegistro), Qt::Key_F4);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{T::PerguntaCancelar});
    EXPECT_EQ(W<QTabWidget>(Tab_Cadastro)->currentIndex(), 0);
    EXPECT_FALSE(W<QCheckBox>(Chk_EmpresaEstrangeira)->isChecked());
    EXPECT_FALSE(W<QCheckBox>(Chk_CompanhiaAberta)->isChecked());
    EXPECT_FALSE(W(Frame_ComissaoMobil)->isVisible());
    // The registry list is left without entries; opening a list is what fills it.
    EXPECT_EQ(W<ListaSuspensa>(Cmb_Registro)->count(), 0);
    EXPECT_EQ(razao->text(), QString());
    // The reset does not go back to the identification: it selects the natural person although the
    // supplier has a CNPJ, and the name stays empty.
    EXPECT_TRUE(W<QRadioButton>(Opt_PessoaFisica)->isChecked());
    EXPECT_EQ(W<CampoMascarado>(Msk_CnpjFornecedor)->TextoExibido(), QStringLiteral("__.___.___/____-__"));
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_RazaoSocial));

    // The window is deleted on closing, so a QPointer is kept to see it become null.
    QPointer<QMdiSubWindow> aberta = janela;
    QTest::keyClick(razao, Qt::Key_F5);
    ProcessaExclusoes();
    EXPECT_TRUE(aberta.isNull());
}

TEST_F(FrmCadForDadosTest, TelaMaiorQueAAreaRolaDentroDela)
{
    // Smaller than the screen even drawn at its smallest.
    m_principal->resize(400, 300);
    // The scroll ranges are worked out while the resize is handled, so events run before they are
    // read.
    QApplication::processEvents();
    auto* area = m_principal->Area();
    // A maximum above 0 means that part of the screen lies outside the area and can be scrolled
    // to.
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}

// Opened from the proposal's button, the registration screen holds the proposal disabled until it
// is closed, and closing it must enable the proposal again.
TEST_F(FrmCadForDadosTest, CompletarCadastroDaPropostaAbreComFocoNaRazaoSocial)
{
    // SetUp has already opened the screen from the menu; it is closed here so that the proposal's
    // button opens a new one.
    janela->close();
    // Deletion is deferred, so without this the old window could still be found by its name.
    ProcessaExclusoes();
    m_principal->AbreTelaProposta();
    QWidget* proposta = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"))->widget();
    QTest::mouseClick(proposta->findChild<QWidget*>(QStringLiteral("Cmd_CadastroFornecedor")), Qt::LeftButton);
    QPointer<QMdiSubWindow> cadastro = m_principal->JanelaDaTela(QStringLiteral("frm_cad_for_dados"));
    ASSERT_FALSE(cadastro.isNull());
    EXPECT_EQ(m_principal->Area()->activeSubWindow(), cadastro.data());
    EXPECT_FALSE(proposta->isEnabled());
    EXPECT_EQ(NomeDoFoco(), ControlesCadastro::Nome(Txt_RazaoSocial));

    // Nothing was typed here, so F5 closes the screen without an answer being queued.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ProcessaExclusoes();
    EXPECT_TRUE(cadastro.isNull());
    EXPECT_TRUE(proposta->isEnabled());
}

// The close box and F5 ask while something typed would be lost; "Não" keeps the screen and
// what it holds.
TEST_F(FrmCadForDadosTest, SairComDigitacaoPerguntaENaoMantemATela)
{
    auto* cidade = W<QLineEdit>(Txt_CidadeFrn);
    cidade->setFocus();
    DigitaTexto(cidade, QStringLiteral("Contagem"));
    QPointer<QMdiSubWindow> aberta = janela;

    // One answer is queued for one question, so it is set again before the second attempt.
    m_pessoa.respostas = {Resposta::Nao};
    // close() returns false when the window refuses to go, which is how the answer No shows here.
    EXPECT_FALSE(janela->close());
    m_pessoa.respostas = {Resposta::Nao};
    QTest::keyClick(cidade, Qt::Key_F5);
    // Pending deletions are run before the check, or a window about to be deleted would pass for
    // one that was kept.
    ProcessaExclusoes();
    ASSERT_FALSE(aberta.isNull());
    EXPECT_EQ(m_pessoa.Textos(), (QStringList{T::PerguntaSair, T::PerguntaSair}));
    // Both ways out ask with the same two buttons, Yes and No, with no third choice.
    for (const auto& m : m_pessoa.mensagens) EXPECT_EQ(m.botoes, Botoes::SimNao);
    EXPECT_EQ(cidade->text(), QStringLiteral("Contagem"));

    m_pessoa.respostas = {Resposta::Sim};
    QTest::keyClick(cidade, Qt::Key_F5);
    ProcessaExclusoes();
    EXPECT_TRUE(aberta.isNull());
}

// Enter in "Atividade" adds the line, also once the second tab made the owner's insert
// button the default one.
TEST_F(FrmCadForDadosTest, EnterNaAtividadeAdiciona)
{
    auto* abas = W<QTabWidget>(Tab_Cadastro);
    // Going to the second tab and back is what could leave its insert button as the default.
    abas->setCurrentIndex(1);
    abas->setCurrentIndex(0);
    auto* atividade = W<QLineEdit>(Txt_Atividade);
    atividade->setFocus();
    DigitaTexto(atividade, QStringLiteral("Papelaria"));
    // Drops messages from the steps above, so the check at the end speaks for the Enter key alone.
    m_pessoa.Limpa();
    QTest::keyClick(atividade, Qt::Key_Return);
    auto* grade = W<GradeFlexivel>(Grid_Atividade);
    ASSERT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(grade->model()->index(0, 0).data().toString(), QStringLiteral("Papelaria"));
    EXPECT_EQ(atividade->text(), QString());
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty()) << m_pessoa.Textos().join('|').toStdString();
    // Had Enter also reached the owner's button, there would be a row here or a refusal among the
    // messages.
    EXPECT_EQ(tela->Tela().Grid_Proprietario().LinhasItens(), 0);
}

// A double click takes the owner into the entry and leaves it listed; "Remover da lista"
// takes it out.
TEST_F(FrmCadForDadosTest, DuploCliqueNoSocioERemoverDaLista)
{
    // The entry is filled through the model, which the widgets follow; the mouse is used just for
    // the steps under test.
    TelaCadastro& modelo = tela->Tela();
    modelo.MostraAba(TelaCadastro::Aba::InformacoesComplementares);
    modelo.DefineTexto(Msk_CpfProp, QStringLiteral("111.444.777-35"));
    for (const auto& [caixa, texto] : {std::pair{Txt_NomeProprietario, "Ana"}, {Txt_NacionalidadePro, "Brasileira"},
                                       {Txt_LogradouroProprietario, "das Flores"}, {Txt_BairroProprietario, "Centro"},
                                       {Txt_CidadeSocio, "Contagem"}})
        modelo.DefineTexto(caixa, QString::fromUtf8(texto));
    modelo.DefineTexto(Msk_CepProprietario, QStringLiteral("30.130-010"));
    modelo.EscolheLista(Cmb_tipoParticipacao, ListasCadastro::MembroQuadro);
    // Stops here if the owner is refused, since the clicks below need a row in the grid, and
    // prints the messages that say why.
    ASSERT_TRUE(modelo.ClicaCmd_InserePrp().Ok()) << m_pessoa.Textos().join('|').toStdString();
    auto* remover = W<QPushButton>(Cmd_RemoverPrp);
    EXPECT_EQ(remover->text(), T::RemoverDaLista);
    // Listing an owner is not enough to enable removal; one has to be taken into the entry first.
    EXPECT_FALSE(remover->isEnabled());

    auto* grade = W<GradeFlexivel>(Grid_Proprietario);
    const QRect celula = grade->visualRect(grade->model()->index(0, 1));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    // Unlike an activity, an owner stays in the grid while being edited, so the count is still 1.
    EXPECT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(W<QLineEdit>(Txt_NomeProprietario)->text(), QStringLiteral("Ana"));
    ASSERT_TRUE(remover->isEnabled());
    QTest::mouseClick(remover, Qt::LeftButton);
    EXPECT_EQ(grade->model()->rowCount(), 0);
    // With the owner gone there is nothing left to remove, so the button is disabled again.
    EXPECT_FALSE(remover->isEnabled());
}

} // namespace
