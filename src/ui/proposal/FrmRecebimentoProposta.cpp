#include "ui/proposal/FrmRecebimentoProposta.h"

#include "ui/proposal/DialogoLocalizar.h"
#include "ui/proposal/JanelaVisualizacao.h"
#include "ui/proposal/RotulosTelaProposta.h"
#include "core/document/TextosImpressao.h"
#include "core/common/Mascaras.h"
#include "ui/platform/AcaoMenu.h"
#include "ui/platform/CampoMascarado.h"
#include "ui/platform/Fontes.h"
#include "ui/platform/GradeFlexivel.h"
#include "ui/platform/PainelDiretorio.h"
#include "ui/platform/Twips.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/ControlesProposta.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TextosReaproveitamento.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <utility>

namespace R = RotulosTelaProposta;
namespace C = ControlesProposta;

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kDelete = 46;
constexpr int kCtrlV = 22;

// The height of a one-line field and of the caption beside it.
constexpr int kAlturaCampo = 285;
constexpr int kAlturaRotulo = 225;
constexpr int kLadoIcone = 390;

// The resize rule leaves the main window's frame around the screen.
constexpr int kMargemLargura = 400;
constexpr int kMargemAltura = 1300;

const QString kVermelho = QStringLiteral("color: rgb(255, 0, 0);");

void Destaca(QLabel* rotulo)
{
    rotulo->setFont(Fontes::Tamanho(12, true));
    rotulo->setStyleSheet(kVermelho);
}

QToolButton* BotaoFigura(ControleProposta nome, QStyle::StandardPixmap figura, QWidget* pai)
{
    auto* botao = new QToolButton(pai);
    botao->setObjectName(ControlesProposta::Nome(nome));
    botao->setIcon(pai->style()->standardIcon(figura));
    botao->setAutoRaise(false);
    // A click takes the focus, as the screen's buttons always did: the grid's loss of the
    // focus recomputes the totals before the button acts.
    botao->setFocusPolicy(Qt::StrongFocus);
    return botao;
}

// A button that fills a low frame below its caption, which it must not cover: the caption's
// height is the font's, whatever the screen's DPI.
void AbaixoDoTitulo(const QGroupBox& quadro, QPushButton& botao)
{
    const int topo = quadro.fontMetrics().height() + 1;
    botao.setGeometry(Twips::Pixels(120, &quadro), topo, Twips::Pixels(2760, &quadro), quadro.height() - topo - 2);
}

// Rows as low as the text allows, so a long quotation shows many at once; a cell's text
// is cut at its border, as the lot number kept with its trailing blanks must be.
void PreparaLinhas(GradeFlexivel& grade)
{
    grade.verticalHeader()->setDefaultSectionSize(grade.fontMetrics().height() + 6);
    grade.setTextElideMode(Qt::ElideNone);
}

} // namespace

template <typename Acao> void FrmRecebimentoProposta::Encaminha(Acao acao)
{
    ++m_chamadas;
    acao();
    --m_chamadas;
}

FrmRecebimentoProposta::FrmRecebimentoProposta(QWidget& area, IdentificacaoFornecedor& identificacao,
                                               Interacao& interacao, const QString& pastaPrograma, QWidget* parent)
    : QWidget(parent),
      m_area(area),
      m_pessoa(interacao),
      m_tela(identificacao, m_pessoa, pastaPrograma)
{
    m_pessoa.AntesDeFalar([this] { MostraControles(); });
    setObjectName(QStringLiteral("frm_Recebimento_Proposta"));
    setWindowTitle(TextosProposta::Titulo);

    const TelaProposta::Dimensoes d = DimensoesDaArea();

    MontaCabecalho();
    MontaComandos();

    auto* frameDiretorio = Quadro(C::Frame_Diretorio, R::FrameDiretorio, this, 11190, 0, 3645, 2685);
    m_diretorio = new PainelDiretorio(interacao, frameDiretorio);
    m_diretorio->setObjectName(C::Nome(C::PainelDiretorio));
    m_diretorio->DefineNomes(C::Nome(C::Drive1), C::Nome(C::Dir1));
    Twips::Posiciona(*m_diretorio, 105, 240, 3120, 2340);
    auto* fecharDiretorio = new QPushButton(R::FecharDiretorio, frameDiretorio);
    fecharDiretorio->setToolTip(R::DicaFecharDiretorio);
    Twips::Posiciona(*fecharDiretorio, 3270, 240, 285, 285);
    Registra(fecharDiretorio, C::Cmd_FecharDiretorio);

    MontaFornecedor();
    MontaGrades(d);
    MontaOcupado();
    MontaDadosPessoais();
    MontaDescricao(d);
    MontaMenu();
    LigaEventos();
    PreparaTeclas();
    AjustaAArea();
    // The resize rule holds for the main window as it is now, not only as it was at the start.
    m_area.installEventFilter(this);

    Encaminha([this] { m_tela.Carrega(); });
    m_diretorio->DefinePasta(m_tela.PastaDestino());
}

FrmRecebimentoProposta::~FrmRecebimentoProposta()
{
    // The controls go while the model they speak to is still here: a control that loses
    // the focus as it goes still calls it.
    disconnect(&m_tela, nullptr, this, nullptr);
    m_gridDadosArq = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// --- building ---

QWidget* FrmRecebimentoProposta::Registra(QWidget* widget, ControleProposta controle)
{
    widget->setObjectName(C::Nome(controle));
    m_espelho.Registra(widget, int(controle));
    return widget;
}

QGroupBox* FrmRecebimentoProposta::Quadro(ControleProposta nome, const QString& titulo, QWidget* pai, int esquerda,
                                          int topo, int largura, int altura)
{
    auto* quadro = new QGroupBox(titulo, pai);
    Twips::Posiciona(*quadro, esquerda, topo, largura, altura);
    Registra(quadro, nome);
    return quadro;
}

QLabel* FrmRecebimentoProposta::Rotulo(const QString& texto, QWidget* pai, int esquerda, int topo, int largura,
                                       int altura)
{
    auto* rotulo = new QLabel(texto, pai);
    Twips::Posiciona(*rotulo, esquerda, topo, largura, altura);
    Fontes::AjustaALargura(*rotulo);
    return rotulo;
}

QLineEdit* FrmRecebimentoProposta::Texto(ControleProposta nome, QWidget* pai, int esquerda, int topo, int largura,
                                         int limite)
{
    auto* campo = new QLineEdit(pai);
    if (limite > 0) campo->setMaxLength(limite);
    Twips::Posiciona(*campo, esquerda, topo, largura, kAlturaCampo);
    connect(campo, &QLineEdit::textEdited, this,
            [this, nome](const QString& t) { Encaminha([&] { m_tela.DefineTextoCampo(nome, t); }); });
    Registra(campo, nome);
    return campo;
}

CampoMascarado* FrmRecebimentoProposta::Mascara(ControleProposta nome, QStringView mascara, QWidget* pai, int esquerda,
                                                int topo, int largura)
{
    auto* campo = new CampoMascarado(mascara, pai);
    Twips::Posiciona(*campo, esquerda, topo, largura, kAlturaCampo);
    connect(campo, &CampoMascarado::textoExibidoEditado, this,
            [this, nome](const QString& t) { Encaminha([&] { m_tela.DefineTextoCampo(nome, t); }); });
    Registra(campo, nome);
    return campo;
}

void FrmRecebimentoProposta::MontaCabecalho()
{
    auto* frame4 = Quadro(C::Frame4, QString(), this, 30, 0, 8085, 2040);

    auto* frame5 = Quadro(C::Frame5, R::Frame5, frame4, 90, 45, 7905, 660);
    auto* razao = new QLabel(frame5);
    Destaca(razao);
    Twips::Posiciona(*razao, 120, 255, 7665, 345);
    Registra(razao, C::Label_RazaoSocial);

    auto* frame2 = Quadro(C::Frame2, R::Frame2, frame4, 90, 735, 7905, 1245);
    Rotulo(R::CnpjCliente, frame2, 120, 300, 1185, kAlturaRotulo);
    Mascara(C::Msk_CnpjCliente, Mascaras::MascaraCnpj, frame2, 1350, 270, 1815);
    Rotulo(R::ProcessoAno, frame2, 3300, 300, 1005, kAlturaRotulo);
    Texto(C::Txt_PrsLct, frame2, 4365, 270, 1215, 11);
    Rotulo(R::Data, frame2, 5730, 300, 405, kAlturaRotulo);
    Mascara(C::Msk_DatMovimento, Mascaras::MascaraData, frame2, 6165, 270, 1215);
    Rotulo(R::ValidadeProposta, frame2, 120, 765, 1575, kAlturaRotulo);
    Mascara(C::Msk_VldProp, Mascaras::MascaraData, frame2, 1740, 735, 1215);

    const QFont negrito = Fontes::Tamanho(QApplication::font().pointSizeF() + 1, true);
    auto* label28 = new QLabel(frame2);
    label28->setFont(negrito);
    Twips::Posiciona(*label28, 3300, 735, 600, kAlturaCampo);
    Registra(label28, C::Label28);
    auto* label29 = new QLabel(frame2);
    label29->setFont(negrito);
    Twips::Posiciona(*label29, 3915, 735, 1500, kAlturaCampo);
    Registra(label29, C::Label29);

    auto* frameNome = Quadro(C::Frame_Nome, QString(), this, 75, 2040, 8010, 615);
    Rotulo(R::Cliente, frameNome, 120, 270, 600, kAlturaRotulo);
    Texto(C::Txt_Nome, frameNome, 780, 225, 7110, 0);
}

void FrmRecebimentoProposta::MontaComandos()
{
    const QFont negrito = Fontes::Tamanho(QApplication::font().pointSizeF(), true);

    auto* frame1 = Quadro(C::Frame1, R::Frame1, this, 8145, 0, 3000, 1485);
    struct Comando {
        ControleProposta nome;
        const QString& rotulo;
        QStyle::StandardPixmap figura;
        int topo;
    };
    const Comando comandos[] = {
        {C::Cmd_LocalizarArq, R::LocalizarArquivo, QStyle::SP_DialogOpenButton, 240},
        {C::Cmd_GerarArq, R::GerarArquivo, QStyle::SP_DialogSaveButton, 825},
    };
    for (const Comando& c : comandos) {
        auto* rotulo = new QLabel(c.rotulo, frame1);
        rotulo->setFont(negrito);
        rotulo->setWordWrap(true);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Twips::Posiciona(*rotulo, 90, c.topo, 2070, 555);
        auto* botao = BotaoFigura(c.nome, c.figura, frame1);
        Twips::DefineIcone(*botao, kLadoIcone);
        botao->setToolTip(c.rotulo);
        Twips::Posiciona(*botao, 2235, c.topo, 600, 555);
        rotulo->setBuddy(botao);
        Registra(botao, c.nome);
    }

    auto* frame11 = Quadro(C::Frame11, R::Frame11, this, 8160, 1500, 3000, 555);
    auto* cadastro = new QPushButton(R::CompletarCadastro, frame11);
    AbaixoDoTitulo(*frame11, *cadastro);
    Registra(cadastro, C::Cmd_CadastroFornecedor);

    auto* frame7 = Quadro(C::Frame7, R::Frame7, this, 8160, 2085, 3000, 555);
    auto* dados = new QPushButton(R::InformarDados, frame7);
    AbaixoDoTitulo(*frame7, *dados);
    Registra(dados, C::Cmd_CadDados);
}

void FrmRecebimentoProposta::MontaFornecedor()
{
    auto* frame3 = Quadro(C::Frame3, R::Frame3, this, 14850, 0, 3645, 1575);
    auto* cnpj = new QRadioButton(R::PessoaJuridica, frame3);
    Twips::Posiciona(*cnpj, 120, 270, 1650, kAlturaCampo);
    Registra(cnpj, C::Opt_Cnpj);
    auto* cpf = new QRadioButton(R::PessoaFisica, frame3);
    Twips::Posiciona(*cpf, 1830, 270, 1650, kAlturaCampo);
    Registra(cpf, C::Opt_Cpf);
    Mascara(C::Msk_CnpjFrn, Mascaras::MascaraCnpj, frame3, 120, 660, 1815);
    Mascara(C::Msk_CpfFrn, Mascaras::MascaraCpf, frame3, 120, 1080, 1455);
    connect(cnpj, &QRadioButton::clicked, this, [this] { Encaminha([this] { m_tela.ClicaOpt_Cnpj(); }); });
    connect(cpf, &QRadioButton::clicked, this, [this] { Encaminha([this] { m_tela.ClicaOpt_Cpf(); }); });
}

void FrmRecebimentoProposta::MontaGrades(const TelaProposta::Dimensoes& d)
{
    auto* frame6 = Quadro(C::Frame6, R::Frame6, this, 60, 2700, d.larguraFrame6, d.alturaFrame6);
    m_gridDadosArq = new GradeFlexivel(frame6);
    m_gridDadosArq->DefineTabela(&m_tela.Grid_DadosArq());
    m_gridDadosArq->DefineNegrito(true);
    m_gridDadosArq->DefineSelecaoEmBloco(true);
    PreparaLinhas(*m_gridDadosArq);
    m_visorGrade = m_gridDadosArq->viewport();
    Registra(m_gridDadosArq, C::Grid_DadosArq);
    auto* label3 = new QLabel(frame6);
    label3->setFont(Fontes::Tamanho(QApplication::font().pointSizeF() + 1, true));
    label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Registra(label3, C::Label3);
    auto* total = new QLabel(frame6);
    Destaca(total);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Registra(total, C::Label_Total);

    auto* frmLote = Quadro(C::Frm_lote, R::FrmLote, this, 60, 2670, 3375, 5145);
    m_gridAtualizacao = new GradeFlexivel(frmLote);
    m_gridAtualizacao->DefineTabela(&m_tela.Grid_Atualizacao());
    PreparaLinhas(*m_gridAtualizacao);
    Twips::Posiciona(*m_gridAtualizacao, 120, 240, 3135, 3960);
    Registra(m_gridAtualizacao, C::Grid_Atualizacao);
    auto* dica = new QLabel(TextosProposta::DicaLotes, frmLote);
    dica->setWordWrap(true);
    dica->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::Posiciona(*dica, 120, 4260, 3135, 780);

    auto* frame8 = Quadro(C::Frame8, R::Frame8, this, 16830, 1830, 2115, 855);
    auto* voltar = BotaoFigura(C::Cmd_Voltar, QStyle::SP_ArrowBack, frame8);
    voltar->setToolTip(R::DicaVoltar);
    Twips::DefineIcone(*voltar, kLadoIcone);
    Twips::Posiciona(*voltar, 757, 225, 600, 555);
    Registra(voltar, C::Cmd_Voltar);

    // The working copy of a quotation in lots: never shown, kept as a grid all the same.
    auto* frame9 = Quadro(C::Frame9, R::Frame6, this, 11190, 6780, 3600, 1125);
    m_gasparzinho = new GradeFlexivel(frame9);
    m_gasparzinho->DefineTabela(&m_tela.Gasparzinho());
    m_gasparzinho->DefineNegrito(true);
    Twips::Posiciona(*m_gasparzinho, 60, 240, 3480, 555);
    Registra(m_gasparzinho, C::Gasparzinho);
    auto* label32 = new QLabel(frame9);
    Twips::Posiciona(*label32, 60, 810, 2200, 255);
    Registra(label32, C::Label32);
    auto* totalCopia = new QLabel(frame9);
    Twips::Posiciona(*totalCopia, 2280, 810, 1260, 255);
    Registra(totalCopia, C::Label_Total_Gasparzinho);
}

void FrmRecebimentoProposta::MontaOcupado()
{
    auto* frame10 = new QFrame(this);
    frame10->setFrameShape(QFrame::Panel);
    frame10->setFrameShadow(QFrame::Raised);
    frame10->setLineWidth(2);
    frame10->setAutoFillBackground(true);
    Twips::Posiciona(*frame10, 14880, 900, 5265, 855);
    Registra(frame10, C::Frame10);
    m_frame10 = frame10;
    auto* label31 = new QLabel(frame10);
    label31->setFont(Fontes::Tamanho(QApplication::font().pointSizeF() + 1, true));
    Twips::Posiciona(*label31, 120, 240, 5025, 375);
    Registra(label31, C::Label31);
}

void FrmRecebimentoProposta::MontaDadosPessoais()
{
    // Shown over Frame4, where the panel always opens.
    auto* painel = Quadro(C::Frame_Dados, R::FrameDados, this, 30, 0, 11130, 4245);
    painel->setAutoFillBackground(true);
    painel->setStyleSheet(QStringLiteral("QGroupBox#Frame_Dados::title { color: rgb(255, 0, 0); }"));

    struct Campo {
        const char* rotulo;
        ControleProposta nome;
        int limite;             // characters; 0 for a masked field
        QStringView mascara;
        int largura;
    };
    constexpr int kPasso = 330;
    const auto monta = [&](const Campo* campos, int quantos, int esquerda, int larguraRotulo, int topo) {
        for (int i = 0; i < quantos; ++i) {
            const Campo& c = campos[i];
            const int y = topo + i * kPasso;
            Rotulo(QString::fromUtf8(c.rotulo), painel, esquerda, y + 30, larguraRotulo, kAlturaRotulo);
            const int x = esquerda + larguraRotulo + 30;
            if (c.limite > 0)
                Texto(c.nome, painel, x, y, c.largura, c.limite);
            else if (c.mascara == Mascaras::MascaraTelefone)
                Mascara(c.nome, c.mascara, painel, x, y, c.largura)->DefineTelefone();
            else
                Mascara(c.nome, c.mascara, painel, x, y, c.largura);
        }
    };
    const Campo fornecedor[] = {
        {"Insc. Estadual:", C::Txt_IncEstadual, 25, {}, 3900}, {"Endereço:", C::Txt_Endereco, 60, {}, 3900},
        {"Cidade:", C::Txt_CidFrn, 60, {}, 3900},               {"Estado:", C::Txt_Estado, 36, {}, 3900},
        {"Telefone 1:", C::Msk_TelFrn, 0, Mascaras::MascaraTelefone, 1700},
        {"Telenone 2:", C::Msk_FaxFrn, 0, Mascaras::MascaraTelefone, 1700},
        {"e - mail:", C::Txt_Email, 36, {}, 3900},
    };
    const Campo pagamento[] = {
        {"Banco:", C::Txt_Banco, 26, {}, 3900},
        {"Agência:", C::Txt_Agencia, 26, {}, 3900},
        {"Conta:", C::Txt_Conta, 26, {}, 3900},
    };
    const Campo representante[] = {
        {"Nome:", C::Txt_NomRep, 60, {}, 3900},
        {"Identidade:", C::Txt_RgRep, 60, {}, 3900},
        {"Orgão Expedidor:", C::Txt_OrgaoExp, 23, {}, 3900},
        {"Estado Civil", C::Txt_EstadoCivil, 60, {}, 3900},
        {"Nacionalidade:", C::Txt_Nacionalidade, 26, {}, 3900},
        {"CPF:", C::Msk_CpfRep, 0, Mascaras::MascaraCpf, 1455},
        {"e-mail:", C::Txt_EmailRep, 36, {}, 3900},
    };
    const QFont negrito = Fontes::Tamanho(QApplication::font().pointSizeF(), true);
    monta(fornecedor, int(std::size(fornecedor)), 120, 1290, 300);
    auto* pagamentos = Rotulo(R::TituloPagamentos, painel, 120, 2655, 5220, 255);
    pagamentos->setFont(negrito);
    Fontes::AjustaALargura(*pagamentos);
    monta(pagamento, int(std::size(pagamento)), 120, 1290, 2940);

    auto* representa = Rotulo(R::TituloRepresentante, painel, 5520, 300, 5490, 255);
    representa->setFont(negrito);
    Fontes::AjustaALargura(*representa);
    monta(representante, int(std::size(representante)), 5520, 1500, 630);

    Rotulo(R::DicaFecharDados, painel, 5520, 3060, 3900, 255);
    auto* fechar = new QPushButton(R::Fechar, painel);
    Twips::Posiciona(*fechar, 9630, 3540, 1320, 420);
    Registra(fechar, C::Command2);
}

void FrmRecebimentoProposta::MontaDescricao(const TelaProposta::Dimensoes&)
{
    // Opens over the whole screen, at its top left (sized with the screen).
    auto* visor = new QFrame(this);
    visor->setFrameShape(QFrame::Panel);
    visor->setFrameShadow(QFrame::Raised);
    visor->setAutoFillBackground(true);
    Registra(visor, C::FrameDescricao);

    auto* titulo = new QLabel(visor);
    titulo->setFont(Fontes::Tamanho(12, true));
    Registra(titulo, C::Label6);

    auto* fechar = new QPushButton(R::Fechar, visor);
    Registra(fechar, C::Cmd_FecharDescricao);

    m_textDescricao = new QPlainTextEdit(visor);
    m_textDescricao->setReadOnly(true);
    m_textDescricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textDescricao->setFont(Fontes::Tamanho(12, false));
    QPalette cores = m_textDescricao->palette();
    cores.setColor(QPalette::Base, QColor(0, 0, 64));
    cores.setColor(QPalette::Text, QColor(255, 255, 0));
    m_textDescricao->setPalette(cores);
    Registra(m_textDescricao, C::TextDescricao);
}

TelaProposta::Dimensoes FrmRecebimentoProposta::DimensoesDaArea() const
{
    const QSize area = m_area.size();
    return TelaProposta::CalculaDimensoes(Twips::DePixels(area.width(), this), Twips::DePixels(area.height(), this));
}

void FrmRecebimentoProposta::AplicaDimensoes(const TelaProposta::Dimensoes& d)
{
    setFixedSize(Twips::Pixels(d.larguraTela, this), Twips::Pixels(d.alturaTela, this));

    // The grid leaves a row of the frame for the total below it.
    constexpr int kLinhaTotal = 420;
    Twips::Posiciona(*W(C::Frame6), 60, 2700, d.larguraFrame6, d.alturaFrame6);
    Twips::Posiciona(*m_gridDadosArq, 120, 240, d.larguraGrade, d.alturaGrade - kLinhaTotal);
    const int topoTotal = 240 + d.alturaGrade - kLinhaTotal + 30;
    const int larguraTotal = 3000;
    const int esquerdaTotal = d.larguraFrame6 - 120 - larguraTotal;
    Twips::Posiciona(*W(C::Label3), esquerdaTotal - 4260, topoTotal, 4200, 330);
    Twips::Posiciona(*W(C::Label_Total), esquerdaTotal, topoTotal, larguraTotal, 330);

    const int largura = d.larguraTela - 100;
    const int altura = d.alturaTela - 500;
    Twips::Posiciona(*W(C::FrameDescricao), 5, 0, largura, altura);
    Twips::Posiciona(*W(C::Label6), 60, 60, largura - 1500, 360);
    Twips::Posiciona(*W(C::Cmd_FecharDescricao), largura - 1380, 45, 1320, 375);
    Twips::Posiciona(*m_textDescricao, 50, 450, largura - 100, altura - 500);

    // The child window around the screen follows its size.
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        janela->setMinimumSize(0, 0);
        janela->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        janela->adjustSize();
        janela->setFixedSize(janela->size());
    }
}

void FrmRecebimentoProposta::AjustaAArea()
{
    // The design size with the frame the resize rule leaves around it: a smaller area draws
    // the whole screen smaller, and the rule then sees an area just that large, so the grid
    // takes the screen's whole width.
    const TelaProposta::Dimensoes desenho = TelaProposta::CalculaDimensoes(0, 0);
    const double escala = Twips::EscalaParaCaber(
        QSize(desenho.larguraTela + kMargemLargura, desenho.alturaTela + kMargemAltura), m_area.size(), this);
    if (escala != Twips::Escala(this)) {
        Twips::DefineEscala(*this, escala);
        Fontes::ReajustaRotulos(*this);
        for (const auto& [quadro, botao] :
             {std::pair{C::Frame11, C::Cmd_CadastroFornecedor}, std::pair{C::Frame7, C::Cmd_CadDados}})
            AbaixoDoTitulo(*qobject_cast<QGroupBox*>(W(quadro)), *qobject_cast<QPushButton*>(W(botao)));
        for (GradeFlexivel* grade : {m_gridDadosArq, m_gridAtualizacao, m_gasparzinho}) {
            PreparaLinhas(*grade);
            grade->AplicaColunas();
        }
    }
    AplicaDimensoes(DimensoesDaArea());
}

QWidget* FrmRecebimentoProposta::W(ControleProposta controle) const
{
    return m_espelho.Widget(int(controle));
}

void FrmRecebimentoProposta::MontaMenu()
{
    m_menu = new QMenu(R::MenuArquivo, this);
    m_menu->setObjectName(QStringLiteral("mnu_Arquivo"));
    const auto item = [this](const char* nome, const QString& texto, const QKeySequence& atalho) {
        return AcrescentaAcaoMenu(*this, *m_menu, nome, texto, atalho);
    };
    // "Localizar Arquivo" from the keyboard; the recent quotations follow it.
    connect(item("mnu_LocalizarArq", R::MenuLocalizarArquivo, QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered,
            this, [this] { Encaminha([this] { m_tela.ClicaCmd_LocalizarArq(); }); });
    connect(item("mnu_Salvar", R::MenuSalvar, Qt::Key_F2), &QAction::triggered, this,
            [this] { ComandoComPapel(&TelaProposta::Salvar); });
    QAction* excluir = item("mnu_Excluir", R::MenuExcluir, Qt::Key_F3);
    excluir->setVisible(false);
    excluir->setEnabled(false);
    connect(item("mnu_Cancelar", R::MenuCancelar, Qt::Key_F4), &QAction::triggered, this,
            [this] { Encaminha([this] { m_tela.Cancelar(); }); });
    connect(item("mnu_Imprimir", R::MenuImprimir, QKeySequence(Qt::CTRL | Qt::Key_P)), &QAction::triggered, this,
            [this] { ComandoComPapel(&TelaProposta::Imprimir); });
    connect(item("mnu_VisualizarProposta", TextosImpressao::MenuVisualizar, {}), &QAction::triggered, this,
            &FrmRecebimentoProposta::Visualiza);
    connect(item("mnu_ExportarPlanilha", TextosProposta::MenuExportar, {}), &QAction::triggered, this,
            [this] { Encaminha([this] { m_tela.ExportarPlanilha(); }); });
    connect(item("mnu_ImportarPlanilha", TextosProposta::MenuImportar, {}), &QAction::triggered, this,
            [this] { Encaminha([this] { m_tela.ImportarPlanilha(); }); });
    m_reaproveitar = item("mnu_ReaproveitarPrecos", TextosReaproveitamento::Menu, {});
    m_reaproveitar->setEnabled(false);
    connect(m_reaproveitar, &QAction::triggered, this, [this] { Encaminha([this] { m_tela.ReaproveitarPrecos(); }); });
    // "Voltar" sits among the upper frames: a key and the menu reach it from the grid too.
    m_confirmarLote = item("mnu_ConfirmarLote", R::MenuConfirmarLote, Qt::Key_F6);
    m_confirmarLote->setEnabled(false);
    connect(m_confirmarLote, &QAction::triggered, this, [this] {
        Encaminha([this] {
            // The button takes the focus when clicked, and the grid's loss of it totals the
            // value still being typed; the key and the menu leave the focus where it is.
            if (m_gridDadosArq->hasFocus()) m_tela.LostFocusGrid_DadosArq();
            m_tela.ClicaCmd_Voltar();
        });
    });
    m_menu->addSeparator();
    connect(item("mnu_Desfazer", R::MenuDesfazer, QKeySequence(Qt::CTRL | Qt::Key_Z)), &QAction::triggered, this,
            [this] { DesfazOuRefaz(true); });
    connect(item("mnu_Refazer", R::MenuRefazer, QKeySequence(Qt::CTRL | Qt::Key_Y)), &QAction::triggered, this,
            [this] { DesfazOuRefaz(false); });
    connect(item("mnu_Copiar", R::MenuCopiar, QKeySequence(Qt::CTRL | Qt::Key_C)), &QAction::triggered, this,
            &FrmRecebimentoProposta::Copia);
    connect(item("mnu_Localizar", R::MenuLocalizar, QKeySequence(Qt::CTRL | Qt::Key_F)), &QAction::triggered, this,
            &FrmRecebimentoProposta::Localiza);
    connect(item("mnu_LocalizarProximo", R::MenuLocalizarProximo, QKeySequence(Qt::CTRL | Qt::Key_G)),
            &QAction::triggered, this, &FrmRecebimentoProposta::LocalizaProximo);
    connect(item("mnu_ProximoSemValor", R::MenuProximoSemValor, QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, &FrmRecebimentoProposta::ProximoSemValor);
    m_menu->addSeparator();
    connect(item("mnu_Sair", R::MenuSair, Qt::Key_F5), &QAction::triggered, this, &FrmRecebimentoProposta::Sai);
}

// The preview writes the pages as Imprimir does and shows them in a window of its own, one
// at a time: a new preview replaces the last one.
void FrmRecebimentoProposta::Visualiza()
{
    std::optional<PropostaImpressa> proposta;
    Encaminha([&] { proposta = m_tela.VisualizarProposta(); });
    m_pessoa.TomaPaginasMostradas();
    if (proposta) MostraVisualizacao(std::move(*proposta));
}

// "Gerar arquivo para enviar", Salvar and Imprimir write the pages as before; where the
// pages went to a browser window, the preview of the real sheets opens, once the command
// is over and only when it wrote its files (Imprimir writes only the pages).
void FrmRecebimentoProposta::ComandoComPapel(ResultadoComando (TelaProposta::*comando)())
{
    m_pessoa.TomaPaginasMostradas();
    ResultadoComando resultado;
    Encaminha([&] { resultado = (m_tela.*comando)(); });
    const bool mostrou = !m_pessoa.TomaPaginasMostradas().isEmpty();
    if (mostrou && resultado.Ok() && m_tela.UltimaProposta()) MostraVisualizacao(*m_tela.UltimaProposta());
}

void FrmRecebimentoProposta::MostraVisualizacao(PropostaImpressa proposta)
{
    delete m_visualizacao.data();
    auto* janela = new JanelaVisualizacao(std::move(proposta), m_pessoa.Pessoa(), this);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    m_visualizacao = janela;
    if (!janela->Abre()) {
        delete janela;
        return;
    }
    janela->show();
}

void FrmRecebimentoProposta::LigaEventos()
{
    connect(&m_tela, &TelaProposta::mudou, this, &FrmRecebimentoProposta::MostraEstado);
    connect(&m_tela, &TelaProposta::ocupado, this, &FrmRecebimentoProposta::MostraOcupado);

    const auto clique = [this](ControleProposta nome, auto acao) {
        auto* botao = qobject_cast<QAbstractButton*>(W(nome));
        connect(botao, &QAbstractButton::clicked, this, [this, acao] { Encaminha([this, acao] { (m_tela.*acao)(); }); });
    };
    clique(C::Cmd_LocalizarArq, &TelaProposta::ClicaCmd_LocalizarArq);
    connect(qobject_cast<QAbstractButton*>(W(C::Cmd_GerarArq)), &QAbstractButton::clicked, this,
            [this] { ComandoComPapel(&TelaProposta::ClicaCmd_GerarArq); });
    clique(C::Cmd_CadDados, &TelaProposta::ClicaCmd_CadDados);
    clique(C::Command2, &TelaProposta::ClicaCommand2);
    clique(C::Cmd_FecharDiretorio, &TelaProposta::ClicaCmd_FecharDiretorio);
    clique(C::Cmd_Voltar, &TelaProposta::ClicaCmd_Voltar);
    clique(C::Cmd_FecharDescricao, &TelaProposta::ClicaCmd_FecharDescricao);
    connect(qobject_cast<QAbstractButton*>(W(C::Cmd_CadastroFornecedor)), &QAbstractButton::clicked, this,
            &FrmRecebimentoProposta::AbreCadastro);

    connect(m_diretorio, &PainelDiretorio::pastaMudou, this,
            [this](const QString& pasta) { Encaminha([&] { m_tela.DefinePastaDestino(pasta); }); });

    connect(m_gridDadosArq, &GradeFlexivel::teclaDigitada, this, [this](int codigo) {
        if (codigo == kCtrlV) {
            const QString colado = QGuiApplication::clipboard()->text();
            Encaminha([&] { m_tela.ColaGrid_DadosArq(colado); });
            return;
        }
        if (codigo == kEnter) return EnterGrid_DadosArq();
        Encaminha([&] { m_tela.TeclaGrid_DadosArq(codigo); });
    });
    connect(m_gridDadosArq, &GradeFlexivel::teclaAbaixada, this, [this](int tecla, Qt::KeyboardModifiers) {
        if (tecla == Qt::Key_Delete) Encaminha([this] { m_tela.TeclaBaixoGrid_DadosArq(kDelete); });
    });
    connect(m_gridDadosArq, &GradeFlexivel::celulaAtualMudou, this, &FrmRecebimentoProposta::CelulaDadosArqMudou);
    connect(m_gridDadosArq, &GradeFlexivel::focoPerdido, this, [this] {
        if (m_chamadas == 0) Encaminha([this] { m_tela.LostFocusGrid_DadosArq(); });
    });
    connect(m_gridDadosArq, &GradeFlexivel::duploClique, this,
            [this] { Encaminha([this] { m_tela.DblClickGrid_DadosArq(); }); });

    connect(m_gridAtualizacao, &GradeFlexivel::celulaAtualMudou, this, [this] {
        if (m_chamadas == 0) Encaminha([this] { m_tela.RowColChangeGrid_Atualizacao(); });
    });
    connect(m_gridAtualizacao, &GradeFlexivel::duploClique, this,
            [this] { Encaminha([this] { m_tela.DblClickGrid_Atualizacao(); }); });
    // Enter opens the lot of the current row as a double click does, so a quotation in lots
    // is priced from the keyboard alone.
    connect(m_gridAtualizacao, &GradeFlexivel::teclaDigitada, this, [this](int codigo) {
        if (codigo == kEnter) Encaminha([this] { m_tela.DblClickGrid_Atualizacao(); });
    });
}

void FrmRecebimentoProposta::PreparaTeclas()
{
    // The screen sees every key before its controls do.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// --- events ---

void FrmRecebimentoProposta::CelulaDadosArqMudou()
{
    // A move the model made itself (the header row left for the first item, the zero
    // value pointed at) is part of the handler that made it.
    if (m_chamadas > 0) return;
    if (std::exchange(m_gradeEntrando, false)) return;
    Encaminha([this] {
        m_tela.RowColChangeGrid_DadosArq();
        m_tela.SelChangeGrid_DadosArq();
    });
}

bool FrmRecebimentoProposta::eventFilter(QObject* objeto, QEvent* evento)
{
    // Going away: the controls' last events are no one's.
    if (!m_gridDadosArq) return false;
    if (objeto == &m_area) {
        if (evento->type() == QEvent::Resize) AjustaAArea();
        return false;
    }
    if (objeto == m_gridDadosArq && evento->type() == QEvent::FocusIn) m_gradeEntrando = true;
    if ((objeto == m_gridDadosArq || objeto == m_visorGrade)
        && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::MouseButtonPress
            || evento->type() == QEvent::MouseButtonDblClick))
        m_gradeEntrando = false;
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        // A key a control leaves alone climbs to its frames and to the screen: it is seen once,
        // where it was typed (the control that has the focus, or the screen itself when none
        // of its controls has it), or Esc would go back from a lot right after closing a panel.
        auto* w = qobject_cast<QWidget*>(objeto);
        QWidget* foco = QApplication::focusWidget();
        const bool digitadaAqui = w && (w == foco || (w == this && (!foco || !isAncestorOf(foco))));
        if (digitadaAqui) Encaminha([this] { m_tela.TeclaFormulario(kEsc); });
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmRecebimentoProposta::MostraEstado()
{
    // The model has finished its work: what happens while its state is shown (a focus
    // moved, a grid's current cell set by Qt) are events of their own.
    const int chamadas = std::exchange(m_chamadas, 0);
    MostraControles();
    if (m_tela.Foco()) {
        if (QWidget* alvo = W(*m_tela.Foco())) alvo->setFocus(Qt::OtherFocusReason);
    }
    m_chamadas = chamadas;
}

void FrmRecebimentoProposta::MostraControles()
{
    m_espelho.Aplica(m_tela.Controles().Tipado());
    if (m_confirmarLote) m_confirmarLote->setEnabled(m_tela.Vista() == VistaProposta::LoteAberto);
    if (m_reaproveitar) m_reaproveitar->setEnabled(m_tela.PodeReaproveitarPrecos());
    for (ControleProposta sobre : {C::Frame_Dados, C::FrameDescricao, C::Frame10}) {
        QWidget* w = W(sobre);
        if (w && !w->isHidden()) w->raise();
    }
}

void FrmRecebimentoProposta::MostraOcupado(bool)
{
    MostraControles();
    // The copy runs before the event loop gets back: the indicator must be painted now.
    m_frame10->repaint();
}

void FrmRecebimentoProposta::AbreCadastro()
{
    emit cadastroPedido();
}

void FrmRecebimentoProposta::Sai()
{
    if (auto* janela = qobject_cast<QMdiSubWindow*>(parentWidget()))
        janela->close();
    else
        close();
}

void FrmRecebimentoProposta::CarregaArquivo(const QString& caminho)
{
    Encaminha([this, &caminho] { m_tela.CarregaArquivoDe(caminho); });
}

void FrmRecebimentoProposta::closeEvent(QCloseEvent* evento)
{
    bool sai = true;
    Encaminha([&] { sai = m_tela.ConfirmaSaida(); });
    if (!sai) {
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
    if (evento->isAccepted()) emit fechada();
}

void FrmRecebimentoProposta::changeEvent(QEvent* evento)
{
    // While the screen waits, its menu waits too.
    if (evento->type() == QEvent::EnabledChange && m_menu) m_menu->menuAction()->setEnabled(isEnabled());
    QWidget::changeEvent(evento);
}

// --- the grid as a spreadsheet ---

// Enter reaches the screen's key rules as every key does, and then moves down the column as
// the down arrow does, which commits the cell left. The last row has nowhere to go: what
// leaving the grid does commits it there.
void FrmRecebimentoProposta::EnterGrid_DadosArq()
{
    const bool noCabecalho = m_tela.Grid_DadosArq().LinhaAtual() == 0;
    Encaminha([this] { m_tela.TeclaGrid_DadosArq(kEnter); });
    // From the header row the key itself has made the first row current: the person lands there.
    if (noCabecalho) return;
    if (!m_gridDadosArq->DesceUmaLinha()) Encaminha([this] { m_tela.LostFocusGrid_DadosArq(); });
}

// The menu's key works wherever the focus is on the screen: a box or the description copies
// its own selected text, a grid its selected cells.
void FrmRecebimentoProposta::Copia()
{
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !isAncestorOf(foco)) return;
    if (auto* grade = qobject_cast<GradeFlexivel*>(foco)) {
        grade->CopiaSelecao();
        return;
    }
    if (foco->metaObject()->indexOfSlot("copy()") >= 0) QMetaObject::invokeMethod(foco, "copy");
}

// A box being typed in undoes its own text; anywhere else it is the prices in the grid.
void FrmRecebimentoProposta::DesfazOuRefaz(bool desfaz)
{
    QWidget* foco = QApplication::focusWidget();
    if (foco && isAncestorOf(foco) && !qobject_cast<GradeFlexivel*>(foco)
        && foco->metaObject()->indexOfSlot(desfaz ? "undo()" : "redo()") >= 0) {
        QMetaObject::invokeMethod(foco, desfaz ? "undo" : "redo");
        return;
    }
    Encaminha([this, desfaz] { desfaz ? m_tela.Desfazer() : m_tela.Refazer(); });
}

void FrmRecebimentoProposta::Localiza()
{
    if (!m_localizar) {
        m_localizar = new DialogoLocalizar(this);
        // Not every platform hands the activation back to the screen when the box goes.
        connect(m_localizar, &QDialog::finished, this, [this] { window()->activateWindow(); });
        connect(m_localizar, &QDialog::accepted, this, [this] {
            m_textoLocalizado = m_localizar->Texto();
            if (!m_textoLocalizado.isEmpty()) LocalizaProximo();
        });
    }
    m_localizar->Abre();
}

// From the row after the current one: repeating it visits every match in turn. The lot list
// looks through the items of every lot and stops on the lot that holds one.
void FrmRecebimentoProposta::LocalizaProximo()
{
    if (m_textoLocalizado.isEmpty()) return Localiza();
    FechaDescricao();
    const BuscaGrade::Procura procura(m_textoLocalizado);
    if (m_tela.Vista() == VistaProposta::ListaLotes) {
        const TabelaTexto& lotes = m_tela.Grid_Atualizacao();
        const auto achado = BuscaGrade::ProximoLote(lotes, ColLotes::Numero, m_tela.Gasparzinho(), ColCopia::Lote,
                                                    {ColCopia::Codigo, ColCopia::Descricao}, procura,
                                                    lotes.LinhaAtual());
        MostraAchado(*m_gridAtualizacao, achado, ColLotes::Numero, R::LoteNaoEncontrado.arg(m_textoLocalizado));
        return;
    }
    const TabelaTexto& itens = m_tela.Grid_DadosArq();
    if (itens.LinhasItens() == 0)
        return m_pessoa.Mensagem(R::SemItensParaProcurar, TextosProposta::Atencao, Icone::Informacao);
    ConfirmaCelulaDigitada();
    const auto achado = BuscaGrade::ProximaLinha(itens, {ColItens::Codigo, ColItens::Descricao}, procura,
                                                 itens.LinhaAtual());
    MostraAchado(*m_gridDadosArq, achado, ColItens::Valor, R::ItemNaoEncontrado.arg(m_textoLocalizado));
}

void FrmRecebimentoProposta::ProximoSemValor()
{
    FechaDescricao();
    if (m_tela.Vista() == VistaProposta::ListaLotes) {
        const TabelaTexto& lotes = m_tela.Grid_Atualizacao();
        MostraAchado(*m_gridAtualizacao, BuscaGrade::ProximaSemValor(lotes, ColLotes::Valor, lotes.LinhaAtual()),
                     ColLotes::Numero, R::TodosLotesComValor);
        return;
    }
    const TabelaTexto& itens = m_tela.Grid_DadosArq();
    if (itens.LinhasItens() == 0)
        return m_pessoa.Mensagem(R::SemItensParaProcurar, TextosProposta::Atencao, Icone::Informacao);
    ConfirmaCelulaDigitada();
    MostraAchado(*m_gridDadosArq, BuscaGrade::ProximaSemValor(itens, ColItens::Valor, itens.LinhaAtual()),
                 ColItens::Valor, R::TodosItensComValor);
}

// The row a search stops on must be seen: the description viewer over the screen closes
// first, as its own button closes it.
void FrmRecebimentoProposta::FechaDescricao()
{
    if (m_tela.Visivel(ControlesProposta::FrameDescricao))
        Encaminha([this] { m_tela.ClicaCmd_FecharDescricao(); });
}

// A jump leaves the cell being typed in as leaving the grid does: its value is formatted and
// the totals follow, whatever row the jump lands on.
void FrmRecebimentoProposta::ConfirmaCelulaDigitada()
{
    Encaminha([this] { m_tela.LostFocusGrid_DadosArq(); });
}

// The row found becomes current as a click on it would make it, in the column where the
// person goes on typing; the notice of a search gone round shows over it.
void FrmRecebimentoProposta::MostraAchado(GradeFlexivel& grade, BuscaGrade::Achado achado, int coluna,
                                          const QString& semAchado)
{
    if (achado.linha == 0) {
        m_pessoa.Mensagem(semAchado, TextosProposta::Atencao, Icone::Informacao);
        return;
    }
    if (!grade.hasFocus()) grade.setFocus(Qt::OtherFocusReason);
    // The move is the person's, even when the grid has only just taken the focus.
    m_gradeEntrando = false;
    grade.VaiPara(achado.linha, coluna);
    if (achado.deuVolta) m_pessoa.Mensagem(R::BuscaDeuVolta, TextosProposta::Atencao, Icone::Informacao);
}
