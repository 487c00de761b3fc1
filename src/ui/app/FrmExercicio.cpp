/*
 * Shows the supplier identification form and leaves its state and decisions to the TelaExercicio
 * model in `m_tela`. The person's edits and focus changes go from the widgets to the model, and
 * MostraEstado copies the model back to the widgets with their signals blocked, so the two do not
 * call each other in circles. Confirming asks the model: on success the form emits `identificado`
 * and closes, otherwise it shows the state again and moves the focus to the field the model names.
 * The widgets must exist before the state is first shown.
 */
#include "ui/app/FrmExercicio.h"

#include "core/app/TextosExercicio.h"
#include "core/common/Mascaras.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/Fontes.h"
#include "ui/platform/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

namespace T = TextosExercicio;
using Campo = TelaExercicio::Campo;

namespace {

QFont FonteDestaque(double pontos) { return Fontes::Tamanho(pontos, true); }

// A frame's caption font must not reach the controls inside it: every property is set,
// so none is taken from the bold frame.
void FonteNormal(QWidget* w)
{
    QFont f = QApplication::font();
    f.setBold(false);
    f.setItalic(false);
    // Not a wasted assignment: QFont remembers which properties were explicitly set, and a widget
    // inherits the unset ones from its parent. Setting the size to its own value marks it as set.
    f.setPointSizeF(f.pointSizeF());
    // The list of families may be empty when only a single family is known; that one is then used,
    // so the family is still set.
    f.setFamilies(f.families().isEmpty() ? QStringList{f.family()} : f.families());
    w->setFont(f);
}

} // namespace

FrmExercicio::FrmExercicio(IdentificacaoFornecedor& identificacao, Interacao& interacao, QWidget* parent)
    : QWidget(parent), m_tela(identificacao, interacao)
{
    setObjectName(QStringLiteral("FrmExercicio"));
    setWindowTitle(T::TituloForm.toString());
    MontaControles();
    m_tela.Carrega();
    MostraEstado();
}

void FrmExercicio::MontaControles()
{
    // A twip is 1/1440 of an inch: at 96 dots an inch 15 make a pixel, so 8265 by 1740 come to 551
    // by 116. The size is fixed because the controls sit at set positions, with no layout to move
    // them.
    setFixedSize(Twips::Pixels(8265, this), Twips::Pixels(1740, this));

    m_frameNome = new QGroupBox(T::FrameRazaoSocial.toString(), this);
    m_frameNome->setObjectName(QStringLiteral("Frame_RazaoSocial"));
    m_frameNome->setFont(FonteDestaque(12));
    Twips::Posiciona(*m_frameNome, 45, 60, 8190, 765);

    m_text1 = new QLineEdit(m_frameNome);
    m_text1->setObjectName(QStringLiteral("Text1"));
    FonteNormal(m_text1);
    Twips::Posiciona(*m_text1, 270, 360, 7755, 285);

    m_obrigatorio = new QLabel(T::Obrigatorio.toString(), m_frameNome);
    m_obrigatorio->setObjectName(QStringLiteral("Label_Obrigatorio"));
    m_obrigatorio->setFont(Fontes::Tamanho(13.5, false));
    m_obrigatorio->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_obrigatorio->setToolTip(T::DicaObrigatorio.toString());
    // The mark ends at 135 + 135 = 270, exactly where the name box begins.
    Twips::Posiciona(*m_obrigatorio, 135, 405, 135, 285);

    m_frameDocumento = new QGroupBox(T::FrameDocumento.toString(), this);
    m_frameDocumento->setObjectName(QStringLiteral("Frame_Documento"));
    m_frameDocumento->setFont(FonteDestaque(QApplication::font().pointSizeF()));
    Twips::Posiciona(*m_frameDocumento, 45, 900, 2895, 795);

    m_optJuridica = new QRadioButton(T::OpcaoJuridica.toString(), m_frameDocumento);
    m_optJuridica->setObjectName(QStringLiteral("opt_Juridica"));
    FonteNormal(m_optJuridica);
    Twips::Posiciona(*m_optJuridica, 135, 360, 1500, 285);

    m_optFisica = new QRadioButton(T::OpcaoFisica.toString(), m_frameDocumento);
    m_optFisica->setObjectName(QStringLiteral("opt_Fisica"));
    FonteNormal(m_optFisica);
    Twips::Posiciona(*m_optFisica, 1740, 360, 1095, 285);

    m_frame6 = new QGroupBox(this);
    m_frame6->setObjectName(QStringLiteral("Frame6"));
    m_frame6->setFont(FonteDestaque(QApplication::font().pointSizeF()));
    Twips::Posiciona(*m_frame6, 2970, 900, 2055, 795);

    m_mskCgc = new CampoMascarado(Mascaras::MascaraCnpj, m_frame6);
    m_mskCgc->setObjectName(QStringLiteral("msk_CGC"));
    FonteNormal(m_mskCgc);
    Twips::Posiciona(*m_mskCgc, 120, 345, 1815, 285);

    // Sits at the same corner as the CNPJ box. MostraEstado decides which of the two is visible,
    // and sets the caption of the frame around them.
    m_mskCpf = new CampoMascarado(Mascaras::MascaraCpf, m_frame6);
    m_mskCpf->setObjectName(QStringLiteral("msk_CPF"));
    FonteNormal(m_mskCpf);
    Twips::Posiciona(*m_mskCpf, 120, 345, 1455, 285);

    m_frameBotoes = new QGroupBox(this);
    m_frameBotoes->setObjectName(QStringLiteral("Frame_Botoes"));
    // The lower row is joined edge to edge: the document frame ends at 2970 + 2055 = 5025, where
    // this one starts, and this one ends at 5025 + 3210 = 8235, in line with the name frame (45 +
    // 8190). Widening one means moving the others.
    Twips::Posiciona(*m_frameBotoes, 5025, 900, 3210, 795);

    const int icone = Twips::Pixels(450, this);
    m_cmdConfirma = new QPushButton(m_frameBotoes);
    m_cmdConfirma->setObjectName(QStringLiteral("Cmd_Confirma"));
    m_cmdConfirma->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_cmdConfirma->setIconSize(QSize(icone, icone));
    m_cmdConfirma->setToolTip(T::DicaConfirma.toString());
    // Enter on a focused button presses that button; Enter anywhere else confirms.
    m_cmdConfirma->setAutoDefault(true);
    m_cmdConfirma->setDefault(true);
    Twips::Posiciona(*m_cmdConfirma, 885, 165, 645, 555);

    m_rotuloConfirma = new QLabel(T::RotuloConfirma.toString(), m_frameBotoes);
    m_rotuloConfirma->setObjectName(QStringLiteral("Label_Iniciar"));
    m_rotuloConfirma->setFont(FonteDestaque(12));
    m_rotuloConfirma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Twips::Posiciona(*m_rotuloConfirma, 45, 165, 795, 555);
    Fontes::AjustaALargura(*m_rotuloConfirma);

    m_cmdSair = new QPushButton(m_frameBotoes);
    m_cmdSair->setObjectName(QStringLiteral("Cmd_Sair"));
    m_cmdSair->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    m_cmdSair->setIconSize(QSize(icone, icone));
    m_cmdSair->setToolTip(T::DicaSair.toString());
    // Outside a QDialog a button is not auto-default by itself. Without this, Enter on the focused
    // exit button would go unused up to keyPressEvent and confirm instead of leaving.
    m_cmdSair->setAutoDefault(true);
    Twips::Posiciona(*m_cmdSair, 2520, 165, 645, 555);

    m_rotuloSair = new QLabel(T::RotuloSair.toString(), m_frameBotoes);
    m_rotuloSair->setObjectName(QStringLiteral("Label_Desistir"));
    m_rotuloSair->setFont(FonteDestaque(12));
    m_rotuloSair->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Twips::Posiciona(*m_rotuloSair, 1560, 165, 915, 555);
    Fontes::AjustaALargura(*m_rotuloSair);

    // Both masked boxes are in the chain, but Tab skips hidden widgets, so only the one on show is
    // visited.
    setTabOrder(m_text1, m_optJuridica);
    setTabOrder(m_optJuridica, m_optFisica);
    setTabOrder(m_optFisica, m_mskCgc);
    setTabOrder(m_mskCgc, m_mskCpf);
    setTabOrder(m_mskCpf, m_cmdConfirma);
    setTabOrder(m_cmdConfirma, m_cmdSair);

    // textEdited comes only from the person's typing, not from setText, so the model is not told
    // of what it supplied itself.
    connect(m_text1, &QLineEdit::textEdited, this, [this](const QString& t) { m_tela.DefineNome(t); });
    connect(m_mskCgc, &CampoMascarado::textoExibidoEditado, this,
            [this](const QString& t) { m_tela.DefineTextoCgc(t); });
    connect(m_mskCpf, &CampoMascarado::textoExibidoEditado, this,
            [this](const QString& t) { m_tela.DefineTextoCpf(t); });
    // Choosing one option makes both buttons emit `toggled`, as the other is unchecked. Only the
    // newly checked one acts, so the model hears of each choice once.
    connect(m_optJuridica, &QRadioButton::toggled, this, [this](bool marcado) {
        if (!marcado) return;
        m_tela.EscolheJuridica();
        MostraEstado();
    });
    connect(m_optFisica, &QRadioButton::toggled, this, [this](bool marcado) {
        if (!marcado) return;
        m_tela.EscolheFisica();
        MostraEstado();
    });
    connect(m_cmdConfirma, &QPushButton::clicked, this, &FrmExercicio::Confirma);
    // Leaving is only announced here: the form does not close itself, and what follows is up to
    // whoever receives the signal.
    connect(m_cmdSair, &QPushButton::clicked, this, &FrmExercicio::saidaPedida);

    // The same seven controls appear here, in WidgetDoCampo and in the loop of eventFilter. A new
    // field must be added to all three, or the model will not learn that it has the focus.
    for (QWidget* w : {static_cast<QWidget*>(m_text1), static_cast<QWidget*>(m_optJuridica),
                       static_cast<QWidget*>(m_optFisica), static_cast<QWidget*>(m_mskCgc),
                       static_cast<QWidget*>(m_mskCpf), static_cast<QWidget*>(m_cmdConfirma),
                       static_cast<QWidget*>(m_cmdSair)})
        w->installEventFilter(this);
}

// Fills the form from an earlier identification without confirming it. The calls change only the
// model, so MostraEstado must come last for the person to see them.
void FrmExercicio::OfereceIdentificacao(const IdentificacaoFornecedor& ultima)
{
    // Only "1" means CNPJ; any other value, an empty one included, selects the natural person and
    // the CPF box.
    const bool cnpj = ultima.TipoDocumento == QLatin1String("1");
    if (cnpj)
        m_tela.EscolheJuridica();
    else
        m_tela.EscolheFisica();
    m_tela.DefineNome(ultima.NomeFornecedor);
    // The stored document is put into the form the masked box displays, the same form the model
    // receives when the person types.
    if (cnpj)
        m_tela.DefineTextoCgc(Mascaras::TextoExibido(Mascaras::MascaraCnpj, ultima.DocumentoFormatado));
    else
        m_tela.DefineTextoCpf(Mascaras::TextoExibido(Mascaras::MascaraCpf, ultima.DocumentoFormatado));
    MostraEstado();
}

QPoint FrmExercicio::PosicaoInicial() const
{
    return QPoint(Twips::Pixels(3000, this), Twips::Pixels(2500, this));
}

void FrmExercicio::MostraEstado()
{
    // The blockers last until the method returns. Without them setChecked would emit `toggled`,
    // whose handler makes the choice in the model again and calls this method from within itself.
    const QSignalBlocker b1(m_text1), b2(m_optJuridica), b3(m_optFisica), b4(m_mskCgc), b5(m_mskCpf);
    // Written only when different, because setText moves the cursor to the end, which would
    // disturb someone in the middle of the name.
    if (m_text1->text() != m_tela.Nome()) m_text1->setText(m_tela.Nome());
    const bool juridica = m_tela.OpcaoEscolhida() == TelaExercicio::Opcao::Juridica;
    // The buttons exclude each other, and Qt ignores unchecking the one that is checked. Going
    // from Jurídica to Física, this call does nothing and the next one, by checking opt_Fisica,
    // clears it.
    m_optJuridica->setChecked(juridica);
    m_optFisica->setChecked(!juridica);
    if (m_mskCgc->TextoExibido() != m_tela.TextoCgc()) m_mskCgc->DefineTextoExibido(m_tela.TextoCgc());
    if (m_mskCpf->TextoExibido() != m_tela.TextoCpf()) m_mskCpf->DefineTextoExibido(m_tela.TextoCpf());
    m_mskCgc->setVisible(m_tela.CgcVisivel());
    m_mskCpf->setVisible(m_tela.CpfVisivel());
    m_frame6->setTitle(m_tela.LegendaFrame6());
}

QWidget* FrmExercicio::WidgetDoCampo(Campo campo) const
{
    switch (campo) {
    case Campo::Text1:
        return m_text1;
    case Campo::opt_Juridica:
        return m_optJuridica;
    case Campo::opt_Fisica:
        return m_optFisica;
    case Campo::msk_CGC:
        return m_mskCgc;
    case Campo::msk_CPF:
        return m_mskCpf;
    case Campo::Cmd_Confirma:
        return m_cmdConfirma;
    case Campo::Cmd_Sair:
        return m_cmdSair;
    }
    // Reached only by a value outside the enumeration; the name box is the fallback, so the result
    // is not null once the controls are built.
    return m_text1;
}

void FrmExercicio::AplicaFoco()
{
    if (QWidget* w = WidgetDoCampo(m_tela.Foco())) w->setFocus(Qt::OtherFocusReason);
}

void FrmExercicio::Confirma()
{
    // The model already has every edit; the name's focus loss is the only one that matters
    // here, and a click on the button has brought it before.
    if (m_tela.Confirma() == TelaExercicio::Resultado::AbreProposta) {
        // Emitted before closing, so that directly connected receivers run while the form is still
        // open.
        emit identificado();
        // In an MDI area the window the person sees is the QMdiSubWindow around this form, so that
        // is what must close; on its own, the form closes itself.
        if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget()))
            janela->close();
        else
            close();
        return;
    }
    // The model may have changed its state while refusing, so the widgets are refreshed before the
    // focus moves: the field it names may be in a box that only now becomes visible.
    MostraEstado();
    AplicaFoco();
}

bool FrmExercicio::eventFilter(QObject* objeto, QEvent* evento)
{
    // Keeps the model's idea of the focused field in step with the screen, whether the focus came
    // by mouse, Tab or AplicaFoco.
    if (evento->type() == QEvent::FocusIn) {
        for (Campo c : {Campo::Text1, Campo::opt_Juridica, Campo::opt_Fisica, Campo::msk_CGC, Campo::msk_CPF,
                        Campo::Cmd_Confirma, Campo::Cmd_Sair})
            if (WidgetDoCampo(c) == objeto) m_tela.DefineFoco(c);
    } else if (evento->type() == QEvent::FocusOut && objeto == m_text1) {
        // A message box or another window taking the activation is no loss of focus to a field.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            m_tela.NomePerdeFoco();
            // Shows at once whatever the model made of the name when the field was left.
            MostraEstado();
        }
    }
    // The filter only watches: the event is not consumed, and the control still handles its own
    // focus change.
    return QWidget::eventFilter(objeto, evento);
}

void FrmExercicio::keyPressEvent(QKeyEvent* evento)
{
    // Arrives here when the focused control leaves the key unused, as a line edit or radio button
    // does with Enter. Key_Return is the main key and Key_Enter the one on the keypad; both
    // confirm.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        Confirma();
        return;
    }
    QWidget::keyPressEvent(evento);
}
