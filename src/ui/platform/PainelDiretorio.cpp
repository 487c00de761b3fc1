/*
 * A folder chooser made of a drive box above a folder list. The chosen folder and drive live in
 * m_escolha; the widgets are redrawn from it after every change, whether it came from the person
 * or from a caller. Both ways of changing, by drive and by folder, update m_escolha first, then
 * the box and the list, and announce the folder last, so a listener finds the panel already up to
 * date.
 */
#include "ui/platform/PainelDiretorio.h"

#include "core/common/UnidadesDisco.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The item's full path is kept under this role, because its text is indented and holds just the
// folder's name.
constexpr int PapelCaminho = Qt::UserRole + 1;
constexpr int RecuoPorNivel = 2;
} // namespace

PainelDiretorio::PainelDiretorio(Interacao& interacao, QWidget* parent)
    : QWidget(parent), m_escolha(interacao), m_unidades(new QComboBox(this)), m_pastas(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_unidades);
    layout->addWidget(m_pastas, 1);
    m_pastas->setSelectionMode(QAbstractItemView::SingleSelection);

    AtualizaUnidades();
    connect(m_unidades, &QComboBox::activated, this, &PainelDiretorio::UnidadeEscolhida);
    connect(m_pastas, &QListWidget::itemActivated, this, &PainelDiretorio::PastaAtivada);
    // Runs inside the constructor, before a caller can connect to pastaMudou, so this first folder
    // reaches no outside listener.
    DefinePasta(QDir::currentPath());
}

void PainelDiretorio::DefineNomes(const QString& nomeUnidades, const QString& nomePastas)
{
    m_unidades->setObjectName(nomeUnidades);
    m_pastas->setObjectName(nomePastas);
}

void PainelDiretorio::AtualizaUnidades()
{
    // While m_mostrando is set, UnidadeEscolhida ignores the box, so refilling it is not taken for
    // a choice.
    m_mostrando = true;
    m_unidades->clear();
    for (const UnidadeDisco& unidade : UnidadesDisco::Lista()) m_unidades->addItem(unidade.texto, unidade.raiz);
    m_mostrando = false;
    MostraUnidade();
}

int PainelDiretorio::IndiceDaUnidade(const QString& raiz) const
{
    // Finds an entry by its stored root, not by its text; -1 when the drive is not listed.
    return m_unidades->findData(QDir::cleanPath(raiz));
}

void PainelDiretorio::DefinePasta(const QString& pasta)
{
    const QString antes = m_escolha.Pasta();
    m_escolha.DefinePasta(pasta);
    MostraUnidade();
    MostraPasta();
    // Compares what m_escolha holds before and after, not the argument, so choosing the current
    // folder again redraws the list but emits nothing.
    if (m_escolha.Pasta() != antes) emit pastaMudou(m_escolha.Pasta());
}

void PainelDiretorio::EscolheUnidade(const QString& raiz)
{
    const QString antes = m_escolha.Pasta();
    m_escolha.MudaUnidade(raiz);
    MostraUnidade();
    MostraPasta();
    if (m_escolha.Pasta() != antes) emit pastaMudou(m_escolha.Pasta());
}

void PainelDiretorio::UnidadeEscolhida(int indice)
{
    if (m_mostrando || indice < 0) return;
    EscolheUnidade(m_unidades->itemData(indice).toString());
}

void PainelDiretorio::PastaAtivada(QListWidgetItem* item)
{
    if (!item) return;
    // The path is copied out of the item first, since DefinePasta clears the list and deletes the
    // item.
    DefinePasta(item->data(PapelCaminho).toString());
}

void PainelDiretorio::MostraUnidade()
{
    m_mostrando = true;
    int indice = IndiceDaUnidade(m_escolha.Unidade());
    if (indice < 0 && !m_escolha.Unidade().isEmpty()) {
        // A drive not in the list (mounted since, or given by the program): it joins the list.
        m_unidades->addItem(QDir::toNativeSeparators(m_escolha.Unidade()), m_escolha.Unidade());
        indice = m_unidades->count() - 1;
    }
    // With no drive, the index is -1 and the box shows none selected.
    m_unidades->setCurrentIndex(indice);
    m_mostrando = false;
}

void PainelDiretorio::MostraPasta()
{
    m_pastas->clear();
    const QString pasta = m_escolha.Pasta();
    if (pasta.isEmpty()) return;

    // From the drive down to the current folder, each one a level deeper.
    QStringList caminhos;
    // Climbs from the folder to its drive, putting each parent in front: with drive /media/usb,
    // the folder /media/usb/a/b gives /media/usb, /media/usb/a and /media/usb/a/b. A root is its
    // own parent, which ends the climb if the drive is never met.
    for (QString p = pasta;;) {
        caminhos.prepend(p);
        if (QDir::cleanPath(p) == m_escolha.Unidade()) break;
        const QString pai = QFileInfo(p).path();
        if (pai == p) break;
        p = pai;
    }
    const QIcon aberta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon fechada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int nivel = 0;
    QListWidgetItem* atual = nullptr;
    for (const QString& p : caminhos) {
        // A root has no file name, so the first entry shows its whole path.
        const QString nome = (nivel == 0) ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(aberta, QString(nivel * RecuoPorNivel, u' ') + nome, m_pastas);
        item->setData(PapelCaminho, p);
        item->setToolTip(QDir::toNativeSeparators(p));
        atual = item;
        ++nivel;
    }
    const QDir dir(pasta);
    // nivel is now one past the current folder, so the subfolders are indented one step below it.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(fechada, QString(nivel * RecuoPorNivel, u' ') + sub, m_pastas);
        item->setData(PapelCaminho, dir.filePath(sub));
        item->setToolTip(QDir::toNativeSeparators(dir.filePath(sub)));
    }
    // The last folder of the chain is the current one, so it is highlighted rather than a
    // subfolder.
    m_pastas->setCurrentItem(atual);
}
