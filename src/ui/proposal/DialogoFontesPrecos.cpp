/*
 * Builds the list of sources that prices can be taken from and hands it back as an
 * EscolhaFontesPrecos. Each button opens a file dialog, remembers the folder it was left in and
 * passes the result to Acrescenta, the one place where rows are made and duplicates refused. A row
 * carries its path and kind as item data, and Escolha rebuilds the answer from those alone. Any
 * change of rows or selection must end in AtualizaBotoes, which keeps the buttons in step with the
 * list.
 */
#include "ui/proposal/DialogoFontesPrecos.h"

#include "core/proposal/TextosReaproveitamento.h"
#include "ui/platform/InteracaoQt.h"
#include "ui/platform/Preferencias.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace R = TextosReaproveitamento;

namespace {

// The path and the Fonte value (as an int) behind each row. The visible text is for display and is
// never parsed back.
constexpr int kPapelCaminho = Qt::UserRole;
constexpr int kPapelFonte = Qt::UserRole + 1;

QPushButton* Botao(const QString& texto, const char* nome, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // In a QDialog an auto-default button takes over Enter when it has the focus. Switching that
    // off leaves Enter to the accept button made default in the constructor.
    b->setAutoDefault(false);
    return b;
}

PedidoArquivo PedidoDe(const QString& titulo, const QString& pasta, const QList<QPair<QString, QString>>& filtros = {})
{
    PedidoArquivo pedido;
    pedido.titulo = titulo;
    pedido.pastaInicial = pasta;
    pedido.filtros = filtros;
    return pedido;
}

} // namespace

const QString DialogoFontesPrecos::DialogoPropostas = QStringLiteral("propostas anteriores");
const QString DialogoFontesPrecos::DialogoListaPrecos = QStringLiteral("lista de precos");

// The request is copied, but the preferences are only pointed to: they may be null, which turns
// the folder memory off, and otherwise must outlive the dialog.
DialogoFontesPrecos::DialogoFontesPrecos(const PedidoFontesPrecos& pedido, Preferencias* preferencias, QWidget* parent)
    : QDialog(parent), m_pedido(pedido), m_preferencias(preferencias), m_lista(new QListWidget(this))
{
    setObjectName(QStringLiteral("DialogoFontesPrecos"));
    setWindowTitle(pedido.titulo);

    auto* explicacao = new QLabel(R::Explicacao, this);
    explicacao->setWordWrap(true);
    auto* rotulo = new QLabel(R::RotuloFontes, this);
    rotulo->setBuddy(m_lista);
    m_lista->setObjectName(QStringLiteral("Lst_FontesPrecos"));
    m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lista->setMinimumWidth(m_lista->fontMetrics().averageCharWidth() * 70);
    m_lista->setMinimumHeight(m_lista->fontMetrics().height() * 8);

    QPushButton* arquivos = Botao(R::BotaoArquivos, "Cmd_AdicionarArquivos", this);
    QPushButton* pasta = Botao(R::BotaoPasta, "Cmd_AdicionarPasta", this);
    QPushButton* lista = Botao(R::BotaoLista, "Cmd_ListaPrecos", this);
    m_remover = Botao(R::BotaoRemover, "Cmd_RemoverFonte", this);
    connect(arquivos, &QPushButton::clicked, this, &DialogoFontesPrecos::EscolheArquivos);
    connect(pasta, &QPushButton::clicked, this, &DialogoFontesPrecos::EscolhePasta);
    connect(lista, &QPushButton::clicked, this, &DialogoFontesPrecos::EscolheLista);
    connect(m_remover, &QPushButton::clicked, this, &DialogoFontesPrecos::RemoveSelecionados);
    connect(m_lista, &QListWidget::itemSelectionChanged, this, &DialogoFontesPrecos::AtualizaBotoes);
    // Delete in the list takes out what is selected there, as the button does.
    m_lista->installEventFilter(this);

    auto* lado = new QVBoxLayout;
    for (QPushButton* b : {arquivos, pasta, lista, m_remover}) lado->addWidget(b);
    lado->addStretch();
    auto* meio = new QHBoxLayout;
    meio->addWidget(m_lista, 1);
    meio->addLayout(lado);

    auto* botoes = new QDialogButtonBox(this);
    m_reaproveitar = botoes->addButton(R::BotaoReaproveitar, QDialogButtonBox::AcceptRole);
    m_reaproveitar->setObjectName(QStringLiteral("Cmd_Reaproveitar"));
    m_reaproveitar->setDefault(true);
    QPushButton* cancelar = botoes->addButton(R::BotaoCancelar, QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("Cmd_CancelarReaproveitar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explicacao);
    layout->addWidget(rotulo);
    layout->addLayout(meio, 1);
    layout->addWidget(botoes);

    // The proposals this screen wrote are the first place to look.
    if (!pedido.pastaPropostas.isEmpty() && QFileInfo(pedido.pastaPropostas).isDir())
        AcrescentaPasta(pedido.pastaPropostas);
    // Needed even when no folder was added above: Acrescenta has not run then, and both buttons
    // would stay enabled over an empty list.
    AtualizaBotoes();
}

std::optional<EscolhaFontesPrecos> DialogoFontesPrecos::Escolhe(const PedidoFontesPrecos& pedido, QWidget* janela,
                                                                Preferencias* preferencias)
{
    DialogoFontesPrecos dialogo(pedido, preferencias, janela);
    // exec blocks until the dialog closes. The rows still exist afterwards, so Escolha can read
    // them before the local dialog is destroyed.
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return dialogo.Escolha();
}

// Files and folders go into caminhos together, in row order and with no mark of which is which.
// Without a price list row, listaPrecos keeps its initial value.
EscolhaFontesPrecos DialogoFontesPrecos::Escolha() const
{
    EscolhaFontesPrecos e;
    for (int i = 0; i < m_lista->count(); ++i) {
        const QListWidgetItem* item = m_lista->item(i);
        const QString caminho = item->data(kPapelCaminho).toString();
        if (Fonte(item->data(kPapelFonte).toInt()) == Fonte::Lista)
            e.listaPrecos = caminho;
        else
            e.caminhos.append(caminho);
    }
    return e;
}

// Paths are compared after cleanPath, so "/p/a/" and "/p/a" are one source. Files and folders are
// checked against each other, while the price list is a separate class: the same file may be
// listed once as a proposal and once as the price list.
void DialogoFontesPrecos::Acrescenta(Fonte fonte, const QString& caminho)
{
    if (caminho.isEmpty()) return;
    const QString limpo = QDir::cleanPath(caminho);
    // Runs from the end so that taking a row out does not shift the ones still to be visited.
    for (int i = m_lista->count() - 1; i >= 0; --i) {
        const QListWidgetItem* item = m_lista->item(i);
        const Fonte outra = Fonte(item->data(kPapelFonte).toInt());
        if (fonte == Fonte::Lista && outra == Fonte::Lista) {
            // takeItem only detaches the row and passes its ownership to the caller, so it has to
            // be deleted here. The old price list goes even if the new path is the same; the new
            // row is then added at the end.
            delete m_lista->takeItem(i);
            continue;
        }
        if ((fonte == Fonte::Lista) == (outra == Fonte::Lista) && item->data(kPapelCaminho).toString() == limpo) return;
    }
    const QString modelo = fonte == Fonte::Arquivo ? R::ItemArquivo : fonte == Fonte::Pasta ? R::ItemPasta : R::ItemLista;
    auto* item = new QListWidgetItem(modelo.arg(QDir::toNativeSeparators(limpo)));
    // The stored path keeps '/' separators, the form the duplicate check compares; native
    // separators are used only in the text and the tooltip.
    item->setData(kPapelCaminho, limpo);
    item->setData(kPapelFonte, int(fonte));
    item->setToolTip(QDir::toNativeSeparators(limpo));
    m_lista->addItem(item);
    AtualizaBotoes();
}

void DialogoFontesPrecos::AcrescentaArquivos(const QStringList& caminhos)
{
    for (const QString& c : caminhos) Acrescenta(Fonte::Arquivo, c);
}

void DialogoFontesPrecos::AcrescentaPasta(const QString& pasta) { Acrescenta(Fonte::Pasta, pasta); }

void DialogoFontesPrecos::DefineListaPrecos(const QString& caminho) { Acrescenta(Fonte::Lista, caminho); }

void DialogoFontesPrecos::RemoveSelecionados()
{
    // selectedItems returns a list of its own, so rows can be deleted while looping over it.
    // Deleting an item also removes it from its list widget.
    for (QListWidgetItem* item : m_lista->selectedItems()) delete item;
    AtualizaBotoes();
}

bool DialogoFontesPrecos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_lista && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        RemoveSelecionados();
        // Returning true ends the handling of the key here, so the list itself never sees Delete;
        // other events take the normal path.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void DialogoFontesPrecos::AtualizaBotoes()
{
    m_remover->setEnabled(!m_lista->selectedItems().isEmpty());
    m_reaproveitar->setEnabled(m_lista->count() > 0);
}

// The remembered folder wins. Without preferences, or when PastaDialogo gives an empty string, the
// start is the proposals folder.
QString DialogoFontesPrecos::PastaInicial(const QString& tipo) const
{
    if (m_preferencias)
        if (const QString lembrada = m_preferencias->PastaDialogo(tipo, m_pedido.pastaPropostas); !lembrada.isEmpty())
            return lembrada;
    return m_pedido.pastaPropostas;
}

void DialogoFontesPrecos::LembraPasta(const QString& tipo, const QString& pasta)
{
    // The second argument must be the same folder that PastaInicial passes, for price lists too,
    // or the remembered folder would not be given back.
    if (m_preferencias && !pasta.isEmpty()) m_preferencias->DefinePastaDialogo(tipo, m_pedido.pastaPropostas, pasta);
}

// Giving up returns before LembraPasta, so neither the list nor the remembered folder changes. The
// folder of the first chosen file is the one kept.
void DialogoFontesPrecos::EscolheArquivos()
{
    QFileDialog dialogo(this);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    InteracaoQt::PreparaDialogo(dialogo, PedidoDe(R::TituloArquivos, PastaInicial(DialogoPropostas), m_pedido.filtrosPropostas));
    if (dialogo.exec() != QDialog::Accepted) return;
    const QStringList escolhidos = dialogo.selectedFiles();
    if (escolhidos.isEmpty()) return;
    LembraPasta(DialogoPropostas, QFileInfo(escolhidos.first()).absolutePath());
    AcrescentaArquivos(escolhidos);
}

// Shares its folder memory with EscolheArquivos, so each button moves the other's start. Choosing
// "/p/antigas" lists that folder but remembers "/p".
void DialogoFontesPrecos::EscolhePasta()
{
    QFileDialog dialogo(this);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    InteracaoQt::PreparaDialogo(dialogo, PedidoDe(R::TituloPasta, PastaInicial(DialogoPropostas)));
    if (dialogo.exec() != QDialog::Accepted) return;
    const QString pasta = dialogo.selectedFiles().value(0);
    if (pasta.isEmpty()) return;
    // The next look starts beside it, where the other folders of proposals would be.
    LembraPasta(DialogoPropostas, QFileInfo(pasta).absolutePath());
    AcrescentaPasta(pasta);
}

void DialogoFontesPrecos::EscolheLista()
{
    QFileDialog dialogo(this);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    InteracaoQt::PreparaDialogo(dialogo, PedidoDe(R::TituloLista, PastaInicial(DialogoListaPrecos), m_pedido.filtrosLista));
    if (dialogo.exec() != QDialog::Accepted) return;
    // value(0) gives an empty string for an empty selection, where first() would need a non-empty
    // list.
    const QString escolhido = dialogo.selectedFiles().value(0);
    if (escolhido.isEmpty()) return;
    LembraPasta(DialogoListaPrecos, QFileInfo(escolhido).absolutePath());
    DefineListaPrecos(escolhido);
}
