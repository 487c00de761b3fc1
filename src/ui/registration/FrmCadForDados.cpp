/*
 * Builds the supplier registration window and ties it to its model, TelaCadastro. The Monta
 * methods create the widgets and register them in m_espelho; what the person does goes through
 * Encaminha to the model, whose mudou signal brings MostraEstado to copy the model's state back
 * onto the widgets. m_mostrando and m_fechando keep the signals widgets emit while being filled or
 * destroyed from counting as the person's actions. After construction, Abre loads the data. The
 * event filter adds the keyboard and focus rules, and AjustaAArea scales the screen to the main
 * window's area.
 */
#include "ui/registration/FrmCadForDados.h"

#include "core/common/Mascaras.h"
#include "ui/platform/AcaoMenu.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/CodigoTecla.h"
#include "ui/platform/Fontes.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/ListaSuspensa.h"
#include "ui/platform/PainelDiretorio.h"
#include "ui/platform/Twips.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace ControlesCadastro;
namespace T = TextosCadastro;

namespace {

// The design size in twips, 1440 to the inch. At 96 dpi and full scale 15 twips make a pixel, so
// the screen measures 921 by 579 pixels.
constexpr int kLargura = 13815;
constexpr int kAltura = 8685;
// What the child window's frame takes around the screen, as the proposal screen leaves it.
constexpr int kMargemLargura = 400;
// The margins count only when the scale is worked out in AjustaAArea, which fits 14215 by 9985
// twips into the area; the screen itself keeps the design size.
constexpr int kMargemAltura = 1300;
// A one-line box, a list box, and the caption above them.
constexpr int kAlturaCampo = 285;
// A list is 15 twips taller than a text box. That is why several lists further down are placed at
// "caixa(k) - 15": their lower edge then meets that of the boxes beside them.
constexpr int kAlturaLista = 300;
constexpr int kAlturaRotulo = 210;

// The selectors name QGroupBox, so the labels and fields inside a frame keep their own look, while
// a group box nested in it takes the style over.
const QString kAzul = QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox::title { color: rgb(0, 0, 192); }");

QToolButton* BotaoFigura(QStyle::StandardPixmap figura, QWidget* pai, const QString& dica)
{
    auto* botao = new QToolButton(pai);
    botao->setIcon(pai->style()->standardIcon(figura));
    botao->setToolTip(dica);
    // A tool button by default takes the focus by Tab but not by a click. With this a click moves
    // the focus first, so the field being left gets its focus-out handling before the button's
    // command runs.
    botao->setFocusPolicy(Qt::StrongFocus);
    return botao;
}

// Rows as low as the text allows, so the lists show many at once.
void LinhasBaixas(GradeFlexivel& grade)
{
    // Depends on the grid's font at the moment of the call: a font 13 pixels high gives rows of
    // 19. AjustaAArea calls it again when the scale changes the fonts.
    grade.verticalHeader()->setDefaultSectionSize(grade.fontMetrics().height() + 6);
}

} // namespace

// Drops the action silently while the state is being shown or the window is being destroyed. A
// caller that expects a result from the action must therefore give its variable a sensible value
// beforehand, as closeEvent does. It does not refresh the widgets itself; that follows from the
// model's mudou signal.
template <typename Acao> void FrmCadForDados::Encaminha(Acao acao)
{
    if (m_mostrando || m_fechando) return;
    acao();
}

// The order of the body matters: the tab order looks up widgets the Monta methods have registered,
// mudou is connected when the widgets and the menu that MostraEstado touches exist, and
// AjustaAArea works on both grids.
FrmCadForDados::FrmCadForDados(QMdiArea& area, IdentificacaoFornecedor& identificacao, Interacao& interacao,
                               const QString& pastaPrograma, const QString& pastaExecutavel, QWidget* parent)
    : QWidget(parent),
      m_area(area),
      m_pessoa(interacao),
      m_tela(identificacao, m_pessoa, pastaPrograma)
{
    // Runs before a message, question or dialog. The former value of m_mostrando is put back
    // instead of false, so a box opened while the state is already being shown does not lift the
    // outer guard too early. Focus and menu are left to MostraEstado.
    m_pessoa.AntesDeFalar([this] {
        const bool antes = std::exchange(m_mostrando, true);
        m_espelho.Aplica(m_tela.Controles());
        m_mostrando = antes;
    });
    setObjectName(QStringLiteral("frm_cad_for_dados"));
    setWindowTitle(T::Titulo);
    setFixedSize(Twips::Pixels(kLargura, this), Twips::Pixels(kAltura, this));

    MontaEmpresa();
    MontaTipoPessoa();
    MontaArquivos();
    MontaAbas();
    MontaDiretorio();
    MontaLegenda();
    MontaMenu();
    DefineOrdemTab();

    connect(&m_tela, &TelaCadastro::mudou, this, &FrmCadForDados::MostraEstado);
    connect(&m_tela, &TelaCadastro::fornecedorLido, this, &FrmCadForDados::fornecedorLido);
    connect(&m_area, &QMdiArea::subWindowActivated, this, &FrmCadForDados::JanelaAtivada);
    AjustaAArea();
    // The area is watched for its Resize events, which lead to AjustaAArea.
    m_area.installEventFilter(this);
    installEventFilter(this);
    // Covers the widgets that exist at this point, at any depth. One created later would escape
    // the keyboard and focus rules of eventFilter unless the filter is installed on it too.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    m_tela.DefinePastaExecutavel(pastaExecutavel);
}

// To be called once the window is built. The model loads first, because the icon and the current
// folder are read from it right after.
void FrmCadForDados::Abre()
{
    m_tela.Carrega();
    if (!m_tela.Icone().isEmpty()) setWindowIcon(QIcon(m_tela.Icone()));
    m_diretorio->DefinePasta(m_tela.PastaAtual());
    // Called outright, so the screen is filled whether or not the loading announced a change.
    MostraEstado();
}

void FrmCadForDados::LeArquivo(const QString& caminho)
{
    Encaminha([&] { m_tela.LeArquivoEscolhido(caminho); });
}

// Takes the window apart while the members still exist. Left to QWidget's destructor, the children
// would be deleted after m_tela and m_espelho were gone, although the grids point at tables inside
// m_tela.
FrmCadForDados::~FrmCadForDados()
{
    // Set before anything else, so that focus changes and signals of dying widgets are neither
    // filtered nor forwarded to the model.
    m_fechando = true;
    disconnect(&m_area, nullptr, this, nullptr);
    disconnect(&m_tela, nullptr, this, nullptr);
    // Direct children alone: each deletes its own descendants, and a list of all levels would
    // delete those twice.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// --- building ---

QWidget* FrmCadForDados::Registra(QWidget* widget)
{
    // Registered without a control number, so Widget() cannot find it; this is for frames the
    // model has no control for.
    m_espelho.Registra(widget);
    return widget;
}

// The control number is the key under which Widget() finds the widget again and m_espelho matches
// it with the model's state. The object name comes from the same control, so the two cannot drift
// apart.
QWidget* FrmCadForDados::Registra(QWidget* widget, ControleCadastro controle)
{
    widget->setObjectName(Nome(controle));
    m_espelho.Registra(widget, int(controle));
    return widget;
}

// Callers that get the control from the model, such as MostraEstado and TeclaEnter, allow for a
// null result.
QWidget* FrmCadForDados::Widget(ControleCadastro controle) const { return m_espelho.Widget(int(controle)); }

QGroupBox* FrmCadForDados::Quadro(const QString& nome, const QString& titulo, QWidget* pai, int esquerda, int topo,
                                  int largura, int altura)
{
    auto* quadro = new QGroupBox(titulo, pai);
    quadro->setObjectName(nome);
    quadro->setStyleSheet(kAzul);
    Twips::Posiciona(*quadro, esquerda, topo, largura, altura);
    Registra(quadro);
    return quadro;
}

// For a frame the model itself controls: being registered under a control, it can be changed as a
// whole together with what it contains.
QGroupBox* FrmCadForDados::Quadro(ControleCadastro controle, const QString& titulo, QWidget* pai, int esquerda, int topo,
                                  int largura, int altura)
{
    auto* quadro = new QGroupBox(titulo, pai);
    quadro->setStyleSheet(kAzul);
    Twips::Posiciona(*quadro, esquerda, topo, largura, altura);
    Registra(quadro, controle);
    return quadro;
}

QLabel* FrmCadForDados::Rotulo(const QString& texto, QWidget* pai, int esquerda, int topo, int largura,
                               std::optional<ControleCadastro> nome)
{
    auto* rotulo = new QLabel(texto, pai);
    Twips::Posiciona(*rotulo, esquerda, topo, largura, kAlturaRotulo);
    // Comes after Posiciona, which sets the width the caption has to fit.
    Fontes::AjustaALargura(*rotulo);
    // A label without a control is a fixed caption that stays out of m_espelho; those the model
    // may change are passed with their name.
    if (nome) Registra(rotulo, *nome);
    return rotulo;
}

QLineEdit* FrmCadForDados::Texto(ControleCadastro nome, QWidget* pai, int esquerda, int topo, int largura)
{
    auto* campo = new QLineEdit(pai);
    campo->setMaxLength(Limite(nome));
    Twips::Posiciona(*campo, esquerda, topo, largura, kAlturaCampo);
    // textEdited is emitted for the person's typing and not for setText, so filling the box from
    // the model sends nothing back.
    connect(campo, &QLineEdit::textEdited, this,
            [this, nome](const QString& t) { Encaminha([&] { m_tela.DefineTexto(nome, t); }); });
    Registra(campo, nome);
    return campo;
}

// Works like Texto, but what goes to the model is the text as the mask displays it, and the length
// comes from the mask instead of Limite.
CampoMascarado* FrmCadForDados::Mascara(ControleCadastro nome, QStringView mascara, QWidget* pai, int esquerda, int topo,
                                        int largura)
{
    auto* campo = new CampoMascarado(mascara, pai);
    Twips::Posiciona(*campo, esquerda, topo, largura, kAlturaCampo);
    connect(campo, &CampoMascarado::textoExibidoEditado, this,
            [this, nome](const QString& t) { Encaminha([&] { m_tela.DefineTexto(nome, t); }); });
    Registra(campo, nome);
    return campo;
}

ListaSuspensa* FrmCadForDados::Lista(ControleCadastro nome, QWidget* pai, int esquerda, int topo, int largura)
{
    auto* lista = new ListaSuspensa(pai);
    Twips::Posiciona(*lista, esquerda, topo, largura, kAlturaLista);
    // The model hears of the opening through AbreLista, so it can deal with the list before an
    // item is chosen.
    connect(lista, &ListaSuspensa::abrindo, this, [this, nome] { Encaminha([&] { m_tela.AbreLista(nome); }); });
    // activated reports the person's choice, even of the item already current, and is silent when
    // code changes the index. The model receives the item's text, so it does not depend on
    // positions in the list.
    connect(lista, &QComboBox::activated, this, [this, nome, lista](int indice) {
        Encaminha([&] { m_tela.EscolheLista(nome, lista->itemText(indice)); });
    });
    Registra(lista, nome);
    return lista;
}

void FrmCadForDados::MontaEmpresa()
{
    auto* empresa = Quadro(QStringLiteral("Frame_Empresa"), QString(), this, 60, 0, 7050, 1575);
    Rotulo(T::RazaoSocial, empresa, 120, 150, 3000);
    Texto(Txt_RazaoSocial, empresa, 120, 360, 6810);
    Rotulo(T::NomeFantasia, empresa, 120, 750, 3000);
    Texto(Txt_NomeFantasia, empresa, 120, 960, 3000);
    auto* estrangeira = new QCheckBox(T::EmpresaEstrangeira, empresa);
    estrangeira->setToolTip(T::DicaEmpresaEstrangeira);
    Twips::Posiciona(*estrangeira, 3240, 960, 2200, kAlturaCampo);
    Registra(estrangeira, Chk_EmpresaEstrangeira);
    // clicked carries the new state and comes from the person alone; a setChecked made while
    // showing the state does not emit it, unlike toggled.
    connect(estrangeira, &QCheckBox::clicked, this,
            [this](bool marcado) { Encaminha([&] { m_tela.ClicaChk_EmpresaEstrangeira(marcado); }); });
    Rotulo(T::Documento, empresa, 5520, 750, 1410, Lbl_DocumentoEstrangeiro);
    Texto(Txt_DocEstrangeiro, empresa, 5520, 960, 1410);
}

// The two radio buttons exclude each other because they share the frame as parent. CPF and CNPJ
// have separate places here, side by side, unlike the owner's documents on the second tab.
void FrmCadForDados::MontaTipoPessoa()
{
    auto* tipo = Quadro(QStringLiteral("Frame_TipoPessoa"), T::TipoPessoa, this, 7170, 0, 4000, 1575);
    auto* fisica = new QRadioButton(T::Fisica, tipo);
    Twips::Posiciona(*fisica, 120, 240, 1000, kAlturaCampo);
    Registra(fisica, Opt_PessoaFisica);
    auto* juridica = new QRadioButton(T::Juridica, tipo);
    Twips::Posiciona(*juridica, 1920, 240, 1200, kAlturaCampo);
    Registra(juridica, Opt_PessoaJuridica);
    connect(fisica, &QRadioButton::clicked, this, [this] { Encaminha([this] { m_tela.ClicaOpt_PessoaFisica(); }); });
    connect(juridica, &QRadioButton::clicked, this,
            [this] { Encaminha([this] { m_tela.ClicaOpt_PessoaJuridica(); }); });
    Rotulo(T::Cpf, tipo, 120, 570, 1700, Lbl_CPF);
    Mascara(Msk_CpfFornecedor, Mascaras::MascaraCpf, tipo, 120, 780, 1700);
    Rotulo(T::Cnpj, tipo, 1920, 570, 1950, Lbl_Cnpj);
    Mascara(Msk_CnpjFornecedor, Mascaras::MascaraCnpj, tipo, 1920, 780, 1950);
    Rotulo(T::InscricaoEstadual, tipo, 120, 1155, 1080, Lbl_InscricaoEstadual);
    Lista(Cmb_UfInsc, tipo, 1260, 1110, 720);
    auto* inscricao = Texto(Txt_InscricaoEstadual, tipo, 2040, 1110, 1830);
    inscricao->setAlignment(Qt::AlignCenter);
}

void FrmCadForDados::MontaArquivos()
{
    auto* arquivos = Quadro(QStringLiteral("Frame_Arquivos"), T::Arquivos, this, 11230, 0, 2525, 1575);
    const QFont negrito = Fontes::Tamanho(QApplication::font().pointSizeF(), true);
    struct Comando {
        ControleCadastro nome;
        const QString& rotulo;
        const QString& dica;
        QStyle::StandardPixmap figura;
        int topo;
    };
    const Comando comandos[] = {
        {Cmd_LocalizarArq, T::LocalizarArquivo, T::DicaLocalizarArquivo, QStyle::SP_DialogOpenButton, 240},
        {Cmd_GerarArq, T::GerarArquivo, T::DicaGerarArquivo, QStyle::SP_DialogSaveButton, 870},
    };
    for (const Comando& c : comandos) {
        auto* rotulo = new QLabel(c.rotulo, arquivos);
        rotulo->setFont(negrito);
        rotulo->setWordWrap(true);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Twips::Posiciona(*rotulo, 90, c.topo, 1590, 555);
        auto* botao = BotaoFigura(c.figura, arquivos, c.dica);
        Twips::DefineIcone(*botao, 390);
        Twips::Posiciona(*botao, 1770, c.topo, 600, 555);
        // Makes the label speak for the button: a shortcut letter in the caption, if there is one,
        // leads to it.
        rotulo->setBuddy(botao);
        Registra(botao, c.nome);
    }
    // The buttons are looked up again by control, so the connections must come after the loop that
    // registers them.
    connect(qobject_cast<QToolButton*>(Widget(Cmd_LocalizarArq)), &QToolButton::clicked, this,
            [this] { Encaminha([this] { m_tela.ClicaCmd_LocalizarArq(); }); });
    connect(qobject_cast<QToolButton*>(Widget(Cmd_GerarArq)), &QToolButton::clicked, this,
            [this] { Encaminha([this] { m_tela.ClicaCmd_GerarArq(); }); });
}

void FrmCadForDados::MontaAbas()
{
    m_abas = new QTabWidget(this);
    Twips::Posiciona(*m_abas, 60, 1635, 13695, 6690);
    auto* dados = new QWidget;
    dados->setObjectName(QStringLiteral("Aba_DadosCadastrais"));
    auto* complementares = new QWidget;
    complementares->setObjectName(QStringLiteral("Aba_InformacoesComplementares"));
    m_abas->addTab(dados, T::AbaDadosCadastrais);
    m_abas->addTab(complementares, T::AbaInformacoesComplementares);
    Registra(m_abas, Tab_Cadastro);
    MontaDadosCadastrais(dados);
    MontaInformacoesComplementares(complementares);
    // Connected last on purpose of order: adding the first page already emits currentChanged,
    // which must not reach the model as a choice of tab. The page index is cast straight to
    // TelaCadastro::Aba, so the addTab calls must keep the order of that enumeration.
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int aba) {
        Encaminha([&] { m_tela.MostraAba(TelaCadastro::Aba(aba)); });
    });
}

void FrmCadForDados::MontaDadosCadastrais(QWidget* pagina)
{
    auto* objeto = Quadro(QStringLiteral("Frame_ObjetoSocial"), T::ObjetoSocial, pagina, 60, 60, 8400, 1380);
    m_objSocial = new QPlainTextEdit(objeto);
    m_objSocial->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of typing a tab character, as the tab order of the screen needs.
    m_objSocial->setTabChangesFocus(true);
    QFont fixa(QStringLiteral("Courier New"), 8);
    // Where Courier New is not installed, the hint asks for another typewriter font.
    fixa.setStyleHint(QFont::TypeWriter);
    // The constructor takes whole points; the fractional size has to be set separately.
    fixa.setPointSizeF(8.25);
    m_objSocial->setFont(fixa);
    Twips::Posiciona(*m_objSocial, 120, 240, 8160, 1020);
    Registra(m_objSocial, Txt_ObjSocial);
    // Unlike textEdited, textChanged is also emitted when code sets the text, hence the test of
    // m_mostrando before anything is read or sent.
    connect(m_objSocial, &QPlainTextEdit::textChanged, this, [this] {
        if (m_mostrando) return;
        // The box takes as much as the record's field holds.
        const int limite = Limite(Txt_ObjSocial);
        QString texto = m_objSocial->toPlainText();
        if (texto.size() > limite) {
            // A plain text box has no maximum length of its own, so the excess is cut off after
            // the change. With a limit of 100, a paste that brings the text to 120 characters
            // leaves the first 100.
            texto.truncate(limite);
            // setPlainText emits textChanged again; the guard makes that nested call return at
            // once. It is lifted again before Encaminha, which would otherwise drop the shortened
            // text.
            const bool antes = std::exchange(m_mostrando, true);
            m_objSocial->setPlainText(texto);
            // setPlainText puts the cursor at the start; the person goes on at the end of the
            // text.
            m_objSocial->moveCursor(QTextCursor::End);
            m_mostrando = antes;
        }
        Encaminha([&] { m_tela.DefineTexto(Txt_ObjSocial, texto); });
    });

    auto* endereco = Quadro(QStringLiteral("Frame_Endereco"), T::EnderecoCompleto, pagina, 60, 1500, 8400, 4620);
    // Row k has its caption at linha(k) and its box 210 twips lower. Row 6 starts at 3840, its box
    // at 4050 and ends at 4335, inside the frame's 4620.
    const auto linha = [](int k) { return 240 + k * 600; };
    const auto caixa = [&](int k) { return linha(k) + 210; };
    Rotulo(T::Logradouro, endereco, 120, linha(0), 1700);
    Lista(Cmb_TipLgrFrn, endereco, 120, caixa(0), 1700)->setToolTip(T::DicaTipoLogradouro);
    Texto(Txt_DesLogradouroFrn, endereco, 1880, caixa(0), 4700);
    Rotulo(T::Numero, endereco, 6640, linha(0), 1000);
    Texto(txt_NumeroEndFrn, endereco, 6640, caixa(0), 1000);
    Rotulo(T::Complemento, endereco, 120, linha(1), 3500);
    Texto(txt_ComplementoFrn, endereco, 120, caixa(1), 3500);
    Rotulo(T::Bairro, endereco, 3680, linha(1), 3200);
    Texto(Txt_BairroFrn, endereco, 3680, caixa(1), 3200);
    Rotulo(T::Cep, endereco, 6940, linha(1), 1300);
    Mascara(Msk_CepEndFrn, Mascaras::MascaraCep, endereco, 6940, caixa(1), 1300);
    Rotulo(T::Cidade, endereco, 120, linha(2), 3500);
    Texto(Txt_CidadeFrn, endereco, 120, caixa(2), 3500);
    Rotulo(T::Uf, endereco, 3680, linha(2), 800);
    Lista(Cmb_UfFRN, endereco, 3680, caixa(2), 800);
    // One caption spans both telephone boxes: 1500 + 60 + 1500 makes its width of 3060.
    Rotulo(T::Telefones, endereco, 4540, linha(2), 3060);
    Texto(txt_Fone1Frn, endereco, 4540, caixa(2), 1500);
    Texto(txt_Fone2Frn, endereco, 6100, caixa(2), 1500);
    Rotulo(T::Fax, endereco, 120, linha(3), 1500);
    Texto(Txt_FaxFrn, endereco, 120, caixa(3), 1500);
    Rotulo(T::Contato, endereco, 1680, linha(3), 4000);
    Texto(txt_ContatoFrn, endereco, 1680, caixa(3), 4000);
    Rotulo(T::Email, endereco, 120, linha(4), 3000);
    Texto(Txt_EmailFrn, endereco, 120, caixa(4), 8040);
    Rotulo(T::HomePage, endereco, 120, linha(5), 3000);
    Texto(Txt_HomePageFrn, endereco, 120, caixa(5), 8040);
    Rotulo(T::Observacao, endereco, 120, linha(6), 3000);
    Texto(Txt_ObsFrn, endereco, 120, caixa(6), 8040);

    auto* ramos = Quadro(QStringLiteral("Frame_Atividades"), T::RamosAtividade, pagina, 8520, 60, 5040, 6060);
    Rotulo(T::Atividade, ramos, 120, 240, 3000);
    Texto(Txt_Atividade, ramos, 120, 450, 4140);
    auto* adiciona = BotaoFigura(QStyle::SP_ArrowDown, ramos, T::DicaAddAtividade);
    Twips::Posiciona(*adiciona, 4320, 390, 600, 405);
    Registra(adiciona, Cmd_AddAtividade);
    connect(adiciona, &QToolButton::clicked, this, [this] { Encaminha([this] { m_tela.ClicaCmd_AddAtividade(); }); });
    m_gridAtividade = new GradeFlexivel(ramos);
    // The grid shows the model's own table, not a copy, so it must be destroyed before m_tela; the
    // destructor sees to that.
    m_gridAtividade->DefineTabela(&m_tela.Grid_Atividade());
    m_gridAtividade->DefineSelecaoPorLinha(true);
    LinhasBaixas(*m_gridAtividade);
    Twips::Posiciona(*m_gridAtividade, 120, 900, 4800, 4440);
    Registra(m_gridAtividade, Grid_Atividade);
    // No row is passed along: the model has to know the row from its own table.
    connect(m_gridAtividade, &GradeFlexivel::duploClique, this,
            [this] { Encaminha([this] { m_tela.DblClickGrid_Atividade(); }); });
    auto* dica = new QLabel(T::DicaRemoverAtividade, ramos);
    dica->setWordWrap(true);
    Twips::Posiciona(*dica, 120, 5400, 4800, 540);
}

// Builds the second tab from top to bottom: the registration frame, the securities commission
// frame beside it, and then the owners through MontaProprietario.
void FrmCadForDados::MontaInformacoesComplementares(QWidget* pagina)
{
    auto* registro = Quadro(QStringLiteral("Frame_Registro"), T::RegistroOrgao, pagina, 60, 60, 8400, 1140);
    Rotulo(T::TipoRegistro, registro, 120, 240, 3600);
    Lista(Cmb_Registro, registro, 120, 435, 3600)->DefineLarguraLista(ListasCadastro::LarguraListaRegistro);
    Rotulo(T::Numero, registro, 3840, 240, 2200);
    Texto(Txt_NumeroRegistro, registro, 3840, 435, 2200);
    Rotulo(T::DataRegistro, registro, 6160, 240, 1500);
    Mascara(Msk_DataRegistro, Mascaras::MascaraData, registro, 6160, 435, 1300);
    auto* micro = new QCheckBox(T::MicroEmpresa, registro);
    Twips::Posiciona(*micro, 120, 810, 5200, 255);
    Registra(micro, Chk_MicroEmpresa);
    connect(micro, &QCheckBox::clicked, this,
            [this](bool marcado) { Encaminha([&] { m_tela.ClicaChk_MicroEmpresa(marcado); }); });
    auto* aberta = new QCheckBox(T::CompanhiaAberta, registro);
    aberta->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Twips::Posiciona(*aberta, 5880, 810, 2000, 255);
    Registra(aberta, Chk_CompanhiaAberta);
    connect(aberta, &QCheckBox::clicked, this,
            [this](bool marcado) { Encaminha([&] { m_tela.ClicaChk_CompanhiaAberta(marcado); }); });

    // Registered under a control of its own, so the model can change the frame with its number and
    // date in one go.
    auto* cvm = Quadro(Frame_ComissaoMobil, T::ComissaoMobil, pagina, 8520, 60, 5040, 1140);
    Rotulo(T::Numero, cvm, 120, 240, 2400);
    Texto(Txt_NumeroCVM, cvm, 120, 435, 2400);
    Rotulo(T::DataRegistro, cvm, 2640, 240, 1500);
    Mascara(Msk_DataCVM, Mascaras::MascaraData, cvm, 2640, 435, 1300);

    MontaProprietario(pagina);
}

void FrmCadForDados::MontaProprietario(QWidget* pagina)
{
    auto* entrada = Quadro(QStringLiteral("Frame_CadastroSocio"), T::CadastroSocio, pagina, 60, 1260, 13500, 2520);
    // Rows are 570 twips apart here, tighter than on the first tab. The last, row 3, has its
    // caption at 1950 and its box from 2145 to 2430, which just fits the frame's 2520.
    const auto linha = [](int k) { return 240 + k * 570; };
    const auto caixa = [&](int k) { return linha(k) + 195; };

    // Needs no style sheet of its own, since the one on the surrounding frame reaches it. As the
    // parent of the two radio buttons it also makes them exclude each other.
    auto* tipo = new QGroupBox(T::TipoPessoa, entrada);
    tipo->setObjectName(QStringLiteral("Frame_TipoPessoaProp"));
    Twips::Posiciona(*tipo, 120, 150, 2400, 630);
    auto* fisica = new QRadioButton(T::Fisica, tipo);
    Twips::Posiciona(*fisica, 120, 300, 1000, 255);
    Registra(fisica, Opt_PessoaFisicaProp);
    auto* juridica = new QRadioButton(T::Juridica, tipo);
    Twips::Posiciona(*juridica, 1200, 300, 1100, 255);
    Registra(juridica, Opt_PessoaJuridicaProp);
    connect(fisica, &QRadioButton::clicked, this,
            [this] { Encaminha([this] { m_tela.ClicaOpt_PessoaFisicaProp(); }); });
    connect(juridica, &QRadioButton::clicked, this,
            [this] { Encaminha([this] { m_tela.ClicaOpt_PessoaJuridicaProp(); }); });

    // The two documents share one place; the person type shows one of them.
    Rotulo(T::CpfProp, entrada, 2640, linha(0), 1950, Lbl_cpfProp);
    Mascara(Msk_CpfProp, Mascaras::MascaraCpf, entrada, 2640, caixa(0), 1700);
    Rotulo(T::CnpjProp, entrada, 2640, linha(0), 1950, Lbl_CnpjProp);
    Mascara(Msk_CnpjProp, Mascaras::MascaraCnpj, entrada, 2640, caixa(0), 1950);
    Rotulo(T::Nome, entrada, 4680, linha(0), 5080);
    Texto(Txt_NomeProprietario, entrada, 4680, caixa(0), 5080);
    Rotulo(T::Nacionalidade, entrada, 9840, linha(0), 3500);
    Texto(Txt_NacionalidadePro, entrada, 9840, caixa(0), 3500);

    // A bare container for the fields of a natural person, registered so that the model can show
    // or hide the three together. Positions inside it count from its own corner: x 3600 lies at
    // 3720 in the frame.
    auto* pessoaFisica = new QWidget(entrada);
    Twips::Posiciona(*pessoaFisica, 120, linha(1), 6000, 510);
    Registra(pessoaFisica, Frame_PessFisicaPro);
    Rotulo(T::Rg, pessoaFisica, 0, 0, 1700);
    Texto(Txt_RgProprietario, pessoaFisica, 0, 195, 1700);
    Rotulo(T::OrgExp, pessoaFisica, 1800, 0, 1700);
    Texto(Txt_OrgExpProp, pessoaFisica, 1800, 195, 1700);
    Rotulo(T::EstadoCivil, pessoaFisica, 3600, 0, 1900);
    Lista(Cmb_EstadoCivil, pessoaFisica, 3600, 180, 1900);

    Rotulo(T::Logradouro, entrada, 6240, linha(1), 1600);
    // Row 1 has its boxes at 1005. The list starts at 990 and, being 300 high, ends at 1290, level
    // with a box that ends at 1005 + 285.
    Lista(Cmb_TipoLogradouroProp, entrada, 6240, caixa(1) - 15, 1600)->setToolTip(T::DicaTipoLogradouro);
    Texto(Txt_LogradouroProprietario, entrada, 7920, caixa(1), 4200);
    Rotulo(T::Numero, entrada, 12200, linha(1), 1140);
    Texto(TxT_NroEndPrp, entrada, 12200, caixa(1), 1140);

    Rotulo(T::Bairro, entrada, 120, linha(2), 3000);
    Texto(Txt_BairroProprietario, entrada, 120, caixa(2), 3000);
    Rotulo(T::Cidade, entrada, 3240, linha(2), 3000);
    Texto(Txt_CidadeSocio, entrada, 3240, caixa(2), 3000);
    Rotulo(T::Uf, entrada, 6360, linha(2), 800);
    Lista(Cmb_UfProprietario, entrada, 6360, caixa(2) - 15, 800);
    Rotulo(T::Complemento, entrada, 7280, linha(2), 3800);
    Texto(Txt_ComplementoPrp, entrada, 7280, caixa(2), 3800);
    Rotulo(T::Cep, entrada, 11200, linha(2), 1300);
    Mascara(Msk_CepProprietario, Mascaras::MascaraCep, entrada, 11200, caixa(2), 1300);

    Rotulo(T::TipoParticipacao, entrada, 120, linha(3), 4200);
    Lista(Cmb_tipoParticipacao, entrada, 120, caixa(3) - 15, 4200);
    auto* insere = BotaoFigura(QStyle::SP_ArrowDown, entrada, T::DicaInserirSocio);
    Twips::Posiciona(*insere, 9000, linha(3), 600, 480);
    Registra(insere, Cmd_InserePrp);
    auto* rotuloInsere = new QLabel(T::InserirSocio, entrada);
    rotuloInsere->setFont(Fontes::Tamanho(QApplication::font().pointSizeF(), true));
    Twips::Posiciona(*rotuloInsere, 9660, linha(3) + 120, 3700, 255);
    Fontes::AjustaALargura(*rotuloInsere);
    rotuloInsere->setBuddy(insere);
    connect(insere, &QToolButton::clicked, this, [this] { Encaminha([this] { m_tela.ClicaCmd_InserePrp(); }); });
    // Enabled while an owner taken back from the list is being edited.
    auto* remove = new QPushButton(T::RemoverDaLista, entrada);
    remove->setToolTip(T::DicaRemoverDaLista);
    Twips::Posiciona(*remove, 4560, caixa(3) - 45, 2000, 360);
    // Registered like the other controls, so its enabled state follows the model and is not set
    // here.
    Registra(remove, Cmd_RemoverPrp);
    connect(remove, &QPushButton::clicked, this, [this] { Encaminha([this] { m_tela.ClicaCmd_RemoverPrp(); }); });

    auto* lista = Quadro(QStringLiteral("Frame_Proprietarios"), T::Proprietarios, pagina, 60, 3840, 13500, 2400);
    m_gridProprietario = new GradeFlexivel(lista);
    m_gridProprietario->DefineTabela(&m_tela.Grid_Proprietario());
    m_gridProprietario->DefineSelecaoPorLinha(true);
    LinhasBaixas(*m_gridProprietario);
    Twips::Posiciona(*m_gridProprietario, 120, 240, 13260, 1800);
    Registra(m_gridProprietario, Grid_Proprietario);
    connect(m_gridProprietario, &GradeFlexivel::duploClique, this,
            [this] { Encaminha([this] { m_tela.DblClickGrid_Proprietario(); }); });
    auto* dica = new QLabel(T::DicaRemoverSocio, lista);
    Twips::Posiciona(*dica, 120, 2070, 13260, 255);
}

void FrmCadForDados::MontaDiretorio()
{
    // Over the person-type and files frames when the generation asks where to write.
    auto* painel = Quadro(Frame_Diretorio, T::FrameDiretorio, this, 7170, 15, 6585, 3300);
    // A child widget is transparent by default; without a filled background the frames beneath
    // would show through the panel.
    painel->setAutoFillBackground(true);
    // The panel speaks through m_pessoa and not through the Interacao given to the constructor, so
    // its messages too come after the screen has been brought up to date.
    m_diretorio = new PainelDiretorio(m_pessoa, painel);
    m_diretorio->setObjectName(QStringLiteral("PainelDiretorio"));
    m_diretorio->DefineNomes(QStringLiteral("Drive_Arquivo"), QStringLiteral("Dir_Arquivo"));
    Twips::Posiciona(*m_diretorio, 105, 240, 4200, 2940);
    auto* rotulo = new QLabel(T::ConfirmarLocal, painel);
    rotulo->setFont(Fontes::Tamanho(QApplication::font().pointSizeF(), true));
    // The caption ends in "-->>", pointing at the button: all of it shows.
    Twips::Posiciona(*rotulo, 4380, 1380, 1420, 255);
    Fontes::AjustaALargura(*rotulo);
    auto* confirmar = BotaoFigura(QStyle::SP_DialogApplyButton, painel, T::DicaConfirmarLocal);
    Twips::Posiciona(*confirmar, 5820, 1230, 600, 555);
    Registra(confirmar, Cmd_ConfirmarDiretorio);
    // The chosen folder travels from the panel to the model here; in the other direction Abre sets
    // the panel's starting folder.
    connect(m_diretorio, &PainelDiretorio::pastaMudou, this,
            [this](const QString& pasta) { Encaminha([&] { m_tela.DefinePastaDiretorio(pasta); }); });
    connect(confirmar, &QToolButton::clicked, this,
            [this] { Encaminha([this] { m_tela.ClicaCmd_ConfirmarDiretorio(); }); });
}

void FrmCadForDados::MontaLegenda()
{
    auto* amostra = new QFrame(this);
    amostra->setObjectName(QStringLiteral("Lbl_LegendaDestaque"));
    amostra->setFrameShape(QFrame::Box);
    // Without this the frame would not paint the Window colour set below. The colour is the
    // constant from Destaques, so the sample follows it if it is changed.
    amostra->setAutoFillBackground(true);
    QPalette cores = amostra->palette();
    cores.setColor(QPalette::Window, QColor::fromRgba(Destaques::Amarelo));
    amostra->setPalette(cores);
    Twips::Posiciona(*amostra, 11160, 8400, 360, 210);
    auto* rotulo = new QLabel(T::CamposObrigatorios, this);
    Twips::Posiciona(*rotulo, 11580, 8385, 2160, 240);
}

void FrmCadForDados::MontaMenu()
{
    m_menu = new QMenu(T::MenuArquivos, this);
    m_menu->setObjectName(QStringLiteral("mnu_Arquivos"));
    const auto item = [this](const char* nome, const QString& texto, const QKeySequence& atalho) {
        return AcrescentaAcaoMenu(*this, *m_menu, nome, texto, atalho);
    };
    // Kept as a member because MostraEstado enables and disables it.
    m_salvar = item("mnu_Salvar", T::MenuSalvar, Qt::Key_F2);
    connect(m_salvar, &QAction::triggered, this,
            [this] { Encaminha([this] { m_tela.Salvar(); }); });
    connect(item("mnu_Cancelar", T::MenuCancelar, Qt::Key_F4), &QAction::triggered, this,
            [this] { Encaminha([this] { m_tela.ClicaMnu_Cancelar(); }); });
    m_menu->addSeparator();
    // Goes straight to Sai and not through Encaminha; the question about leaving is asked in
    // closeEvent.
    connect(item("mnu_MenuPrincipal", T::MenuPrincipal, Qt::Key_F5), &QAction::triggered, this, &FrmCadForDados::Sai);
}

void FrmCadForDados::DefineOrdemTab()
{
    // One chain through the whole screen, with the first tab's controls before the second's. A new
    // control has to be entered here at its place, and eventFilter relies on Grid_Atividade being
    // the last of the first tab.
    const ControleCadastro ordem[] = {
        Txt_RazaoSocial, Txt_NomeFantasia, Chk_EmpresaEstrangeira, Txt_DocEstrangeiro, Opt_PessoaFisica,
        Opt_PessoaJuridica, Msk_CpfFornecedor, Msk_CnpjFornecedor, Cmb_UfInsc, Txt_InscricaoEstadual,
        Cmd_LocalizarArq, Cmd_GerarArq,
        // Tab 0.
        Txt_ObjSocial, Cmb_TipLgrFrn, Txt_DesLogradouroFrn, txt_NumeroEndFrn, txt_ComplementoFrn, Txt_BairroFrn,
        Msk_CepEndFrn, Txt_CidadeFrn, Cmb_UfFRN, txt_Fone1Frn, txt_Fone2Frn, Txt_FaxFrn, txt_ContatoFrn,
        Txt_EmailFrn, Txt_HomePageFrn, Txt_ObsFrn, Txt_Atividade, Cmd_AddAtividade, Grid_Atividade,
        // Tab 1.
        Cmb_Registro, Txt_NumeroRegistro, Msk_DataRegistro, Chk_MicroEmpresa, Chk_CompanhiaAberta,
        Txt_NumeroCVM, Msk_DataCVM, Opt_PessoaFisicaProp, Opt_PessoaJuridicaProp, Msk_CpfProp, Msk_CnpjProp,
        Txt_NomeProprietario, Txt_NacionalidadePro, Txt_RgProprietario, Txt_OrgExpProp, Cmb_EstadoCivil,
        Cmb_TipoLogradouroProp, Txt_LogradouroProprietario, TxT_NroEndPrp, Txt_BairroProprietario,
        Txt_CidadeSocio, Cmb_UfProprietario, Txt_ComplementoPrp, Msk_CepProprietario, Cmb_tipoParticipacao,
        Cmd_InserePrp, Cmd_RemoverPrp, Grid_Proprietario,
    };
    QWidget* anterior = nullptr;
    for (const ControleCadastro controle : ordem) {
        QWidget* w = Widget(controle);
        Q_ASSERT(w);
        // setTabOrder links pairs, so the list is walked forwards: A to B, then B to C. The first
        // control has no predecessor to link.
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    }
}

// --- events ---

void FrmCadForDados::MostraEstado()
{
    // The former value is kept and put back at the end, so a nested call does not clear the guard
    // of the one around it.
    const bool antes = std::exchange(m_mostrando, true);
    // Applied before the focus is set, because a hidden or disabled widget cannot take it.
    m_espelho.Aplica(m_tela.Controles());
    // "&Salvar" is the generate button's; the folder panel, when the model shows it, lies
    // over the frames beneath it.
    m_salvar->setEnabled(m_tela.Controles().Controle(Cmd_GerarArq).habilitado);
    if (m_tela.Controles().Controle(Frame_Diretorio).visivel) Widget(Frame_Diretorio)->raise();
    // No value leaves the focus where it is. As m_mostrando is still set, eventFilter does not
    // treat this move of focus as the person entering or leaving a field.
    if (const std::optional<ControleCadastro> foco = m_tela.Foco()) {
        if (QWidget* alvo = Widget(*foco)) alvo->setFocus(Qt::OtherFocusReason);
    }
    m_mostrando = antes;
}

// Tells the model once for each time the screen becomes the active one. Activating this screen
// calls Ativa; a repeated signal for it finds m_ativa true and does nothing; another screen clears
// the flag, so that coming back calls Ativa again.
void FrmCadForDados::JanelaAtivada(QMdiSubWindow* janela)
{
    // A message box takes the activation away without another screen becoming active:
    // coming back from it is no new activation.
    if (!janela) return;
    if (janela->widget() != this) {
        m_ativa = false;
        return;
    }
    if (std::exchange(m_ativa, true)) return;
    Encaminha([this] { m_tela.Ativa(); });
}

// A spontaneous event comes from the window system, as when a minimised window is restored; the
// focus then stays where the person left it.
void FrmCadForDados::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The screen opens with the focus on the corporate name.
    if (!evento->spontaneous()) Widget(Txt_RazaoSocial)->setFocus(Qt::OtherFocusReason);
}

// Gives Enter to the default button the model names. True means the key is used up; false, without
// a default button or inside a multi-line box where Enter is a line break, lets the key take its
// normal course.
bool FrmCadForDados::TeclaEnter()
{
    const std::optional<ControleCadastro> padrao = m_tela.BotaoPadrao();
    QWidget* botao = padrao ? Widget(*padrao) : nullptr;
    if (!botao) return false;
    QWidget* foco = focusWidget();
    if (qobject_cast<QPlainTextEdit*>(foco)) return false;
    // A focused button answers Enter itself.
    if (auto* focado = qobject_cast<QAbstractButton*>(foco);
        focado && !qobject_cast<QCheckBox*>(foco) && !qobject_cast<QRadioButton*>(foco)) {
        // Check boxes and radio buttons are left out of this branch: Enter on them goes on to the
        // default button.
        focado->click();
        return true;
    }
    // A disabled default button is not clicked, yet the key still counts as used.
    if (auto* padrao = qobject_cast<QAbstractButton*>(botao); padrao && padrao->isEnabled()) padrao->click();
    return true;
}

// Sees the events of this window, its widgets and the area before they do. Returning true swallows
// an event; the other paths let it go on to its receiver. While the state is being shown or the
// window destroyed, none of the rules below apply.
bool FrmCadForDados::eventFilter(QObject* objeto, QEvent* evento)
{
    if (m_fechando || m_mostrando) return QWidget::eventFilter(objeto, evento);
    if (objeto == &m_area) {
        if (evento->type() == QEvent::Resize) AjustaAArea();
        return false;
    }
    auto* w = qobject_cast<QWidget*>(objeto);
    // Leaves out widgets that live in another top-level window, such as an opened drop-down list
    // or a dialog.
    if (!w || w->window() != window()) return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusOut: {
        // The reason tells a real departure from the field from a mere switch of window or the
        // opening of a popup, after which the focus returns to it.
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        if (w == Widget(Txt_RazaoSocial) && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            Encaminha([this] { m_tela.PerdeFocoTxt_RazaoSocial(); });
        break;
    }
    case QEvent::FocusIn:
        // Entering the first control of the second tab is reported to the model, the same handler
        // that Tab on the last grid of the first tab calls below.
        if (w == Widget(Cmb_Registro)) Encaminha([this] { m_tela.FocoCmb_Registro(); });
        break;
    case QEvent::KeyPress: {
        // A key its receiver ignores travels up through the parents, and the filter sees it at
        // each of them. Only the focused widget's turn counts, so one key press is not handled
        // several times.
        if (w != focusWidget()) break;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // The first tab's last control leads into the second tab: one tab order runs
        // through both, as a page that does not show cannot take the focus by itself.
        if (tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
            && w == Widget(Grid_Atividade)) {
            Encaminha([this] { m_tela.FocoCmb_Registro(); });
            // Swallowed, so that Qt does not move the focus a second time.
            return true;
        }
        if (w == Widget(Txt_NumeroCVM)) {
            // Esc is the form's, not a key typed into the box.
            int codigo = CodigoTecla(*tecla);
            // The model is asked directly because its answer decides: false swallows the key. Code
            // 0 passes without asking, as Esc does.
            if (codigo != 0 && codigo != 27 && !m_tela.TeclaTxt_NumeroCVM(codigo)) return true;
        }
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && w == Widget(Txt_Atividade)) {
            // Stands before the general Enter rule, so Enter in this box goes to the model as code
            // 13 and does not click the default button.
            Encaminha([this] { m_tela.TeclaTxt_Atividade(13); });
            return true;
        }
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && TeclaEnter()) return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmCadForDados::AjustaAArea()
{
    // A main window too small for the design size draws the whole screen smaller; the frame
    // of its child window is left around it.
    const double escala = Twips::EscalaParaCaber(QSize(kLargura + kMargemLargura, kAltura + kMargemAltura),
                                                 m_area.size(), this);
    // An unchanged scale ends the work here, so the many Resize events of a dragged window cost
    // little and the sizes below are set again only when there is a reason.
    if (escala == Twips::Escala(this)) return;
    Twips::DefineEscala(*this, escala);
    // Everything below depends on the new scale and so follows DefineEscala: the captions first,
    // then the rows and columns of the grids, and the fixed size in pixels last.
    Fontes::ReajustaRotulos(*this);
    for (GradeFlexivel* grade : {m_gridAtividade, m_gridProprietario}) {
        LinhasBaixas(*grade);
        grade->AplicaColunas();
    }
    setFixedSize(Twips::Pixels(kLargura, this), Twips::Pixels(kAltura, this));
    // Before the screen has been put into a child window there is no frame to resize, and this
    // part is skipped.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The child window was fixed to its old size by an earlier pass; both limits are opened
        // first, or adjustSize could not change it. Afterwards it is fixed again at the new size.
        janela->setMinimumSize(0, 0);
        janela->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        janela->adjustSize();
        janela->setFixedSize(janela->size());
    }
}

// Inside the area the surrounding child window is closed, which in turn closes this widget and so
// still passes through closeEvent; closing the widget alone would leave the frame behind.
void FrmCadForDados::Sai()
{
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget()))
        janela->close();
    else
        close();
}

void FrmCadForDados::closeEvent(QCloseEvent* evento)
{
    // Leaving with typing not yet written asks first; "Não" keeps the screen.
    bool sai = true;
    // If Encaminha drops the call, sai keeps its true and the window closes without a question.
    Encaminha([&] { sai = m_tela.ConfirmaSaida(); });
    if (!sai) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
    // fechada is emitted for a close that was accepted, so listeners can take the screen as gone.
    if (!evento->isAccepted()) return;
    emit fechada();
}
