/*
 * Shows the laid-out sheets of a proposal in a preview and sends the same proposal to a printer, a
 * PDF file or the browser. Abre starts the preview, which calls back into Pinta for the sheets and
 * then into MostraFolhas for their count. Preview and printing share PintaEm and get their
 * printers from Impressora, so both start from the same sheet setup; SalvaPdf goes through
 * PdfPapel instead. A proposal without paper is reported by Abre, while painting, printing and
 * saving simply do nothing for it.
 */
#include "ui/proposal/JanelaVisualizacao.h"

#include "core/common/Interacao.h"
#include "core/document/GravacaoPdf.h"
#include "core/document/TextosImpressao.h"
#include "ui/papel/DesenhoPapel.h"
#include "ui/papel/PdfPapel.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace T = TextosImpressao;

namespace {

// The proposal painted on a printer's sheets; false when the printer refused a sheet.
bool PintaEm(const PapelProposta& papel, QPrinter& impressora)
{
    const DesenhoPapel desenho(papel, impressora);
    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    // The callback passes newPage()'s answer back to the drawing, so a sheet the printer refuses
    // can show up in ok.
    const bool ok = desenho.Desenha(pintor, [&] { return impressora.newPage(); });
    // end() stands first so that the painter is closed even after a failed drawing; with ok in
    // front, a false would skip it.
    return pintor.end() && ok;
}

// Returns a new printer on each call: what the person picks in the print dialog changes that job's
// printer and leaves the one behind the preview alone.
std::unique_ptr<QPrinter> Impressora(const QString& nome)
{
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PdfPapel::PreparaFolha(*impressora);
    impressora->setDocName(nome);
    return impressora;
}

} // namespace

// m_folha takes its name from m_proposta, not from the parameter, which has already been moved
// from; m_proposta must therefore stay declared before m_folha. completeBaseName drops just the
// last suffix: "a.b.pdf" names the document "a.b".
JanelaVisualizacao::JanelaVisualizacao(PropostaImpressa proposta, Interacao& interacao, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_proposta(std::move(proposta)),
      m_interacao(interacao),
      m_folha(Impressora(QFileInfo(m_proposta.nomePdf).completeBaseName()))
{
    setObjectName(QStringLiteral("frm_VisualizarProposta"));
    setWindowTitle(T::TituloJanela);

    // The preview does not own a printer handed to it, so m_folha has to live as long as sheets
    // may be painted.
    m_vista = new QPrintPreviewWidget(m_folha.get(), this);
    m_vista->setObjectName(QStringLiteral("VisualizacaoFolhas"));
    m_vista->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(m_vista, &QPrintPreviewWidget::paintRequested, this, &JanelaVisualizacao::Pinta);
    connect(m_vista, &QPrintPreviewWidget::previewChanged, this, &JanelaVisualizacao::MostraFolhas);

    const auto botao = [this](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    m_imprimir = botao(T::BotaoImprimir, "Cmd_Imprimir");
    m_salvar = botao(T::BotaoSalvarPdf, "Cmd_SalvarPdf");
    m_navegador = botao(T::BotaoNavegador, "Cmd_AbrirNavegador");
    auto* menos = botao(T::BotaoReduzir, "Cmd_Reduzir");
    auto* mais = botao(T::BotaoAmpliar, "Cmd_Ampliar");
    auto* largura = botao(T::BotaoLargura, "Cmd_AjustarLargura");
    m_folhas = new QLabel(this);
    m_folhas->setObjectName(QStringLiteral("Lbl_Folhas"));
    connect(m_imprimir, &QPushButton::clicked, this, &JanelaVisualizacao::Imprime);
    connect(m_salvar, &QPushButton::clicked, this, &JanelaVisualizacao::SalvaPdf);
    connect(m_navegador, &QPushButton::clicked, this, &JanelaVisualizacao::AbreNoNavegador);
    connect(menos, &QPushButton::clicked, m_vista, [this] { m_vista->zoomOut(); });
    connect(mais, &QPushButton::clicked, m_vista, [this] { m_vista->zoomIn(); });
    connect(largura, &QPushButton::clicked, m_vista, &QPrintPreviewWidget::fitToWidth);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_folhas);
    botoes->addStretch();
    for (QPushButton* b : {menos, mais, largura}) botoes->addWidget(b);
    botoes->addSpacing(16);
    for (QPushButton* b : {m_imprimir, m_salvar, m_navegador}) botoes->addWidget(b);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(botoes);
    coluna->addWidget(m_vista, 1);
    resize(900, 1000);

    // The default choice of printer: the dialog writes its settings into the printer it is given,
    // the one Imprime then paints on.
    m_escolheImpressora = [this](QPrinter& impressora) {
        QPrintDialog dialogo(&impressora, this);
        // Takes the three dots off the button's caption, so "Imprimir..." gives the title
        // "Imprimir".
        dialogo.setWindowTitle(T::BotaoImprimir.chopped(3));
        return dialogo.exec() == QDialog::Accepted;
    };
}

JanelaVisualizacao::~JanelaVisualizacao() = default;

// Esc closes the preview from wherever the focus is inside it.
void JanelaVisualizacao::keyPressEvent(QKeyEvent* evento)
{
    // A key reaches this window when the focused child has ignored it; Esc together with a
    // modifier is passed on like other keys.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

bool JanelaVisualizacao::Abre()
{
    if (!m_proposta.papel) {
        m_interacao.Mensagem(T::FalhaPreparo, T::TituloAviso, Icone::Erro);
        return false;
    }
    // Generating the preview emits paintRequested, which runs Pinta, and then previewChanged,
    // which writes the count.
    m_vista->updatePreview();
    return true;
}

int JanelaVisualizacao::Folhas() const { return m_vista->pageCount(); }

void JanelaVisualizacao::Pinta(QPrinter* impressora)
{
    if (m_proposta.papel) PintaEm(*m_proposta.papel, *impressora);
}

void JanelaVisualizacao::MostraFolhas() { m_folhas->setText(T::ContaFolhas.arg(m_vista->pageCount())); }

void JanelaVisualizacao::Imprime()
{
    if (!m_proposta.papel) return;
    auto impressora = Impressora(QFileInfo(m_proposta.nomePdf).completeBaseName());
    // Cancelling ends here with no message and no signal: impressaoTerminada tells of a painting
    // that was tried, whether it worked or not.
    if (!m_escolheImpressora(*impressora)) return;
    const bool ok = PintaEm(*m_proposta.papel, *impressora);
    if (!ok) m_interacao.Mensagem(T::ImpressaoFalhou, T::TituloAviso, Icone::Erro);
    emit impressaoTerminada(ok);
}

void JanelaVisualizacao::SalvaPdf()
{
    if (!m_proposta.papel) return;
    // The save dialog and the message belong to the main window, which takes the activation
    // back when they close and would hide the sheets behind it: the preview comes forward
    // again, whatever the outcome.
    const auto naFrente = qScopeGuard([this] {
        raise();
        activateWindow();
    });
    PedidoArquivo pedido;
    pedido.titulo = T::TituloSalvarPdf;
    pedido.pastaInicial = m_proposta.pastaPdf;
    pedido.filtros = {{T::FiltroPdf, T::PadraoPdf}};
    pedido.nomeSugerido = m_proposta.nomePdf;
    QString caminho = m_interacao.EscolheArquivoSalvar(pedido);
    if (caminho.isEmpty()) return;
    // The suffix is compared without regard to case: "proposta.PDF" stays as it is, "proposta"
    // becomes "proposta.pdf" and "proposta.v2" becomes "proposta.v2.pdf".
    if (QFileInfo(caminho).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        caminho += QStringLiteral(".pdf");

    QString erro;
    const auto pdf = PdfPapel::Gera(*m_proposta.papel, erro);
    // The file is written once the whole PDF has been made, so a failed generation does not reach
    // the disk. Both steps leave their reason in erro, which is the message shown.
    if (!pdf || !GravaPdfProposta(*pdf, caminho, erro)) {
        m_interacao.Mensagem(erro, T::TituloAviso, Icone::Erro);
        return;
    }
    m_interacao.Mensagem(T::PdfGravado.arg(QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath())),
                         T::TituloAviso, Icone::Informacao);
}

// The first page written; a proposal cut into several pages has its others beside it.
void JanelaVisualizacao::AbreNoNavegador()
{
    if (m_proposta.paginas.isEmpty()) return;
    if (!m_interacao.AbreNavegador(m_proposta.paginas.first()))
        m_interacao.Mensagem(T::NavegadorNaoAbriu, T::TituloAviso, Icone::Erro);
}
