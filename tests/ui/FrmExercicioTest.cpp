/*
 * Drives the identification form inside the real main window, from the name and document typed to
 * the proposal screen that opens. Each case types into the name and into one of two masked boxes,
 * chosen by the radio buttons, and confirms by Enter or by the button. It then looks at three
 * outcomes: the messages recorded, the identification stored, and whether the proposal is open. A
 * refusal leaves the form up with the focus or the fields changed, so the cases also check what
 * was cleared and what was kept.
 */
#include "JanelaDeTeste.h"

#include "ui/app/FrmExercicio.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The base class supplies the main window, the recorder of messages and the identification that
// the form fills; this one adds the form and its three inputs.
class FrmExercicioTest : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the main window is used on the next line.
        JanelaDeTeste::SetUp();
        m_principal->AbreIdentificacao();
        m_form = m_principal->findChild<FrmExercicio*>(QStringLiteral("FrmExercicio"));
        ASSERT_NE(m_form, nullptr);
        m_text1 = Filho<QLineEdit>("Text1");
        m_cgc = Filho<CampoMascarado>("msk_CGC");
        m_cpf = Filho<CampoMascarado>("msk_CPF");
        // The cases use these pointers without checking them again, so a renamed or retyped
        // control stops the case here.
        ASSERT_TRUE(m_text1 && m_cgc && m_cpf);
    }

    // Gives null when either the object name or the widget type does not match. The result belongs
    // to the form.
    template <typename W> W* Filho(const char* nome) const { return m_form->findChild<W*>(QString::fromLatin1(nome)); }

    // Typed from the first place, as after a click at the field's start.
    static void Digita(CampoMascarado* campo, const QString& digitos)
    {
        // The cursor is set after the focus, so wherever taking the focus leaves it, the typing
        // starts at place 0. Moving the focus also makes the name field lose it, which changes its
        // text to capitals.
        campo->setFocus();
        campo->setCursorPosition(0);
        QTest::keyClicks(campo, digitos);
    }

    // Tells the two outcomes of a confirmation apart: null means the proposal window does not
    // exist.
    bool PropostaAberta() const
    {
        return m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta")) != nullptr;
    }

    // These point into the form, which is gone once a confirmation succeeds and the deferred
    // deletions have run.
    FrmExercicio* m_form = nullptr;
    QLineEdit* m_text1 = nullptr;
    CampoMascarado* m_cgc = nullptr;
    CampoMascarado* m_cpf = nullptr;
};

TEST_F(FrmExercicioTest, ControlesNoLugarComTextosEDicas)
{
    // The program's name as the main window's caption gives it, before its version.
    EXPECT_EQ(m_form->windowTitle(), QStringLiteral("MERO - Sistema de Cotação de Preço"));
    EXPECT_TRUE(m_principal->windowTitle().startsWith(m_form->windowTitle() + QStringLiteral(" - Vs: ")))
        << m_principal->windowTitle().toStdString();
    // Sizes are given in twips, 1440 to the inch, and converted for the form's own resolution, so
    // the check holds on other screens. At 96 dots per inch a pixel is 15 twips and the form is
    // 551 by 116.
    EXPECT_EQ(m_form->size(), QSize(Twips::Pixels(8265, m_form), Twips::Pixels(1740, m_form)));
    EXPECT_EQ(m_principal->JanelaDaTela(QStringLiteral("FrmExercicio"))->pos(), m_form->PosicaoInicial());
    EXPECT_EQ(m_form->PosicaoInicial(), QPoint(Twips::Pixels(3000, m_form), Twips::Pixels(2500, m_form)));
    EXPECT_EQ(m_text1->geometry(), Twips::Retangulo(270, 360, 7755, 285, m_form));
    // The two document boxes start at the same corner and differ in width, so they can share the
    // frame only because one of them is hidden at a time.
    EXPECT_EQ(m_cgc->geometry(), Twips::Retangulo(120, 345, 1815, 285, m_form));
    EXPECT_EQ(m_cpf->geometry(), Twips::Retangulo(120, 345, 1455, 285, m_form));
    EXPECT_EQ(Filho<QGroupBox>("Frame6")->geometry(), Twips::Retangulo(2970, 900, 2055, 795, m_form));

    EXPECT_EQ(Filho<QRadioButton>("opt_Juridica")->text(), QStringLiteral("C.N.P.J."));
    EXPECT_TRUE(Filho<QRadioButton>("opt_Juridica")->isChecked());
    EXPECT_EQ(Filho<QRadioButton>("opt_Fisica")->text(), QStringLiteral("C.P.F."));
    EXPECT_EQ(Filho<QGroupBox>("Frame6")->title(), QStringLiteral("C.N.P.J."));
    EXPECT_EQ(Filho<QPushButton>("Cmd_Confirma")->toolTip(), QStringLiteral("Confirmar/Entrar"));
    EXPECT_TRUE(Filho<QPushButton>("Cmd_Confirma")->isDefault());
    EXPECT_EQ(Filho<QPushButton>("Cmd_Sair")->toolTip(), QStringLiteral("Sair/Desistir"));
    EXPECT_EQ(Filho<QLabel>("Label_Obrigatorio")->toolTip(), QStringLiteral("INFORMAÇÃO OBRIGATÓRIA"));
    EXPECT_EQ(Filho<QLabel>("Label_Iniciar")->text(), QStringLiteral("Iniciar"));
    EXPECT_EQ(Filho<QLabel>("Label_Desistir")->text(), QStringLiteral("Desistir"));

    // Bold captions on the frames only, never on the fields inside them.
    EXPECT_TRUE(Filho<QGroupBox>("Frame_RazaoSocial")->font().bold());
    EXPECT_FALSE(m_text1->font().bold());
    EXPECT_FALSE(m_cgc->font().bold());
    EXPECT_FALSE(Filho<QRadioButton>("opt_Fisica")->font().bold());

    // The CNPJ option starts checked, and the visible box, the frame's title and the radio button
    // must agree on it.
    EXPECT_TRUE(m_cgc->isVisible());
    EXPECT_FALSE(m_cpf->isVisible());
    EXPECT_EQ(m_cgc->TextoExibido(), QStringLiteral("__.___.___/____-__"));
    // The N places take a letter or a digit and the two # places at the end digits alone, which
    // the cases with letters below depend on.
    EXPECT_EQ(m_cgc->Mascara(), QStringLiteral("NN.NNN.NNN/NNNN-##"));
    EXPECT_EQ(QApplication::focusWidget(), m_text1);
}

TEST_F(FrmExercicioTest, CnpjDigitadoEEnterNoCampoAbreAProposta)
{
    DigitaTexto(m_text1, QStringLiteral("Comércio Ltda"));
    // Typing here takes the focus from the name, so the name is already in capitals when Enter
    // confirms and is stored that way.
    Digita(m_cgc, QStringLiteral("11222333000181"));
    EXPECT_EQ(m_text1->text(), QStringLiteral("COMÉRCIO LTDA")); // it lost the focus
    QTest::keyClick(m_cgc, Qt::Key_Return);

    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
    EXPECT_EQ(m_identificacao.NomeFornecedor, QStringLiteral("COMÉRCIO LTDA"));
    EXPECT_EQ(m_identificacao.TipoDocumento, QStringLiteral("1"));
    EXPECT_EQ(m_identificacao.DocumentoFormatado, QStringLiteral("11.222.333/0001-81"));
    // The form closes by a deferred deletion. Without running it the list of screens could still
    // hold the identification next to the proposal.
    ProcessaExclusoes();
    EXPECT_EQ(NomesDasTelas(), QStringList{"frm_Recebimento_Proposta"});
    EXPECT_FALSE(m_principal->MnuMov()->menuAction()->isEnabled());
}

TEST_F(FrmExercicioTest, CpfComEnterNoNomeGuardaONomeComoEsta)
{
    // Choosing the other option swaps the visible box and the frame's title, and the document type
    // stored becomes 2 instead of 1.
    QTest::mouseClick(Filho<QRadioButton>("opt_Fisica"), Qt::LeftButton);
    EXPECT_TRUE(m_cpf->isVisible());
    EXPECT_FALSE(m_cgc->isVisible());
    EXPECT_EQ(Filho<QGroupBox>("Frame6")->title(), QStringLiteral("C.P.F."));

    Digita(m_cpf, QStringLiteral("52998224725"));
    // The document is typed first and the name last, so that Enter is pressed in the name field.
    // Both outer spaces and the small letters must survive, unlike in the CNPJ case, where leaving
    // the field changed the name.
    m_text1->setFocus();
    DigitaTexto(m_text1, QStringLiteral(" José "));
    QTest::keyClick(m_text1, Qt::Key_Enter);

    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
    // Enter in the name field confirms before it could lose the focus.
    EXPECT_EQ(m_identificacao.NomeFornecedor, QStringLiteral(" José "));
    EXPECT_EQ(m_identificacao.TipoDocumento, QStringLiteral("2"));
    EXPECT_EQ(m_identificacao.DocumentoFormatado, QStringLiteral("529.982.247-25"));
    EXPECT_TRUE(PropostaAberta());
}

TEST_F(FrmExercicioTest, RaizDeOitoDigitosEhRecusada)
{
    QTest::keyClicks(m_text1, QStringLiteral("EMPRESA"));
    // Eight digits fill the root and leave six places blank. The confirmation refuses that as an
    // invalid CNPJ, clears the box and stores nothing.
    Digita(m_cgc, QStringLiteral("12345674"));
    QTest::keyClick(m_cgc, Qt::Key_Return);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{"CNPJ Inválido."});
    EXPECT_EQ(m_cgc->TextoExibido(), QStringLiteral("__.___.___/____-__"));
    EXPECT_TRUE(m_identificacao.DocumentoFormatado.isEmpty());
    EXPECT_FALSE(PropostaAberta());
}

TEST_F(FrmExercicioTest, CnpjAlfanumericoDigitadoEmMinusculasIdentificaEChegaAProposta)
{
    QTest::keyClicks(m_text1, QStringLiteral("EMPRESA NOVA"));
    Digita(m_cgc, QStringLiteral("12abc34501de35"));
    EXPECT_EQ(m_cgc->TextoExibido(), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(m_cgc->Digitos(), QStringLiteral("12ABC34501DE35"));
    QTest::keyClick(m_cgc, Qt::Key_Return);

    EXPECT_TRUE(m_pessoa.mensagens.isEmpty()) << m_pessoa.Textos().join('|').toStdString();
    EXPECT_EQ(m_identificacao.TipoDocumento, QStringLiteral("1"));
    EXPECT_EQ(m_identificacao.DocumentoFormatado, QStringLiteral("12.ABC.345/01DE-35"));
    // The document is followed one screen further, since the proposal has a masked box of its own
    // that must show the letters too.
    QWidget* proposta = m_principal->JanelaDaTela(QStringLiteral("frm_Recebimento_Proposta"));
    ASSERT_NE(proposta, nullptr);
    auto* caixa = proposta->findChild<CampoMascarado*>(QStringLiteral("Msk_CnpjFrn"));
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->TextoExibido(), QStringLiteral("12.ABC.345/01DE-35"));
}

TEST_F(FrmExercicioTest, CnpjAlfanumericoComDigitoErradoEhRecusado)
{
    QTest::keyClicks(m_text1, QStringLiteral("EMPRESA NOVA"));
    // Letters typed where the check digits go do not enter.
    Digita(m_cgc, QStringLiteral("12ABC34501DEab36"));
    // The a and the b are dropped at the digit places without using them up, so 3 and 6 land
    // there. The same root is accepted with 35 in the case above, which makes 36 a wrong pair.
    EXPECT_EQ(m_cgc->TextoExibido(), QStringLiteral("12.ABC.345/01DE-36"));
    QTest::keyClick(m_cgc, Qt::Key_Return);
    EXPECT_EQ(m_pessoa.Textos(), QStringList{"CNPJ Inválido."});
    EXPECT_FALSE(PropostaAberta());
}

TEST_F(FrmExercicioTest, CnpjInvalidoPeloBotaoRecusaELimpa)
{
    QTest::keyClicks(m_text1, QStringLiteral("empresa"));
    // Differs from the accepted 11222333000181 in the last digit alone, so what is refused is the
    // check digit, not the length.
    Digita(m_cgc, QStringLiteral("11222333000182"));
    QTest::mouseClick(Filho<QPushButton>("Cmd_Confirma"), Qt::LeftButton);

    // The count is asserted before the first message is read, since an empty list has no element
    // 0.
    ASSERT_EQ(m_pessoa.mensagens.size(), 1);
    EXPECT_EQ(m_pessoa.mensagens[0].texto, QStringLiteral("CNPJ Inválido."));
    EXPECT_EQ(m_pessoa.mensagens[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(m_pessoa.mensagens[0].icone, Icone::Informacao);
    EXPECT_EQ(m_cgc->TextoExibido(), QStringLiteral("__.___.___/____-__"));
    // The refusal blanks both document boxes but keeps the chosen option and the name, and puts
    // the focus back where the number has to be typed again.
    EXPECT_EQ(m_cpf->TextoExibido(), QStringLiteral("___.___.___-__"));
    EXPECT_TRUE(Filho<QRadioButton>("opt_Juridica")->isChecked());
    EXPECT_EQ(m_text1->text(), QStringLiteral("EMPRESA"));
    EXPECT_EQ(QApplication::focusWidget(), m_cgc);
    EXPECT_FALSE(PropostaAberta());
    EXPECT_TRUE(m_identificacao.DocumentoFormatado.isEmpty());
}

TEST_F(FrmExercicioTest, CpfInvalidoComNomeVazioSoFalaDoDocumento)
{
    QTest::mouseClick(Filho<QRadioButton>("opt_Fisica"), Qt::LeftButton);
    // The first check digit is 3 where the accepted number has 2. The name is empty as well, yet
    // one message comes out: the document is checked before the name and its refusal ends the
    // confirmation.
    Digita(m_cpf, QStringLiteral("52998224735"));
    QTest::keyClick(m_cpf, Qt::Key_Return);

    EXPECT_EQ(m_pessoa.Textos(), QStringList{"CPF Inválido."});
    EXPECT_EQ(m_cpf->TextoExibido(), QStringLiteral("___.___.___-__"));
    EXPECT_TRUE(m_cpf->isVisible());
    EXPECT_TRUE(Filho<QRadioButton>("opt_Fisica")->isChecked());
}

TEST_F(FrmExercicioTest, NomeEmBrancoRecusaEVoltaAoNome)
{
    // Spaces alone count as no name, although spaces around a real name are kept.
    QTest::keyClicks(m_text1, QStringLiteral("   "));
    Digita(m_cgc, QStringLiteral("11222333000181"));
    QTest::keyClick(m_cgc, Qt::Key_Return);

    ASSERT_EQ(m_pessoa.mensagens.size(), 1);
    EXPECT_EQ(m_pessoa.mensagens[0].texto, QStringLiteral("A razão social deve ser informada!"));
    EXPECT_EQ(m_pessoa.mensagens[0].titulo, QStringLiteral("Informe os dados"));
    EXPECT_EQ(QApplication::focusWidget(), m_text1);
    // The document was valid, so it stays in its box and the person has just the name to fill in.
    EXPECT_EQ(m_cgc->TextoExibido(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_FALSE(PropostaAberta());
}

TEST_F(FrmExercicioTest, TrocarDeOpcaoApagaODocumento)
{
    Digita(m_cgc, QStringLiteral("11222333000181"));
    QTest::mouseClick(Filho<QRadioButton>("opt_Fisica"), Qt::LeftButton);
    EXPECT_EQ(m_cgc->TextoExibido(), QStringLiteral("__.___.___/____-__"));
    // The state behind the form is cleared along with the widget. If the two differed, a later
    // confirmation could use a number no longer on screen.
    EXPECT_EQ(m_form->Tela().TextoCgc(), QStringLiteral("__.___.___/____-__"));

    // A half-typed number is erased by the change of option just as a complete one is, and the way
    // back shows the CNPJ box again.
    Digita(m_cpf, QStringLiteral("529982"));
    QTest::mouseClick(Filho<QRadioButton>("opt_Juridica"), Qt::LeftButton);
    EXPECT_EQ(m_cpf->TextoExibido(), QStringLiteral("___.___.___-__"));
    EXPECT_TRUE(m_cgc->isVisible());
    EXPECT_EQ(Filho<QGroupBox>("Frame6")->title(), QStringLiteral("C.N.P.J."));
}

TEST_F(FrmExercicioTest, DesistirFechaAJanelaPrincipal)
{
    // Giving up closes the whole main window, without a question to the person and with no name
    // left in the identification.
    QTest::mouseClick(Filho<QPushButton>("Cmd_Sair"), Qt::LeftButton);
    EXPECT_FALSE(m_principal->isVisible());
    EXPECT_TRUE(m_pessoa.mensagens.isEmpty());
    EXPECT_TRUE(m_identificacao.NomeFornecedor.isEmpty());
}

} // namespace
