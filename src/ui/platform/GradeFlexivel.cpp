/*
 * A read-only table view over a TabelaTexto, reached through its ModeloGrade. The table counts its
 * header as row 0, so item row r of the view is table row r + 1, and each crossing between the two
 * adds or takes one. The current cell is kept equal on both sides: currentChanged writes the
 * person's moves to the table, and the table's signal comes back through CelulaAtualDaTabela, with
 * m_sincronizando stopping the echo. Keys are announced as signals, and only movement and copying
 * are handled here.
 */
#include "ui/platform/GradeFlexivel.h"

#include "ui/platform/CodigoTecla.h"
#include "ui/platform/ModeloGrade.h"
#include "ui/platform/Twips.h"
#include "core/common/TabelaTexto.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <utility>

GradeFlexivel::GradeFlexivel(QWidget* parent) : QTableView(parent), m_modelo(new ModeloGrade(this))
{
    // Must come before the connections below: setModel gives the view a new selection model, and
    // connects the view's own reset handling first, so the lambda for modelReset runs after the
    // view has dropped its old current cell.
    setModel(m_modelo);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(false);

    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        AplicaColunas();
        // New contents start at their first column, whatever the last ones were scrolled to.
        horizontalScrollBar()->setValue(0);
        MostraCelulaAtual();
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit duploClique(i.row() + 1, i.column()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit selecaoMudou(); });
}

void GradeFlexivel::DefineTabela(TabelaTexto* tabela)
{
    // Without this the grid would go on following the current cell of a table it no longer shows.
    if (TabelaTexto* antiga = m_modelo->Tabela()) disconnect(antiga, nullptr, this, nullptr);
    m_modelo->DefineTabela(tabela);
    if (tabela) connect(tabela, &TabelaTexto::celulaAtualMudou, this, &GradeFlexivel::CelulaAtualDaTabela);
    AplicaColunas();
    MostraCelulaAtual();
}

TabelaTexto* GradeFlexivel::Tabela() const { return m_modelo->Tabela(); }

void GradeFlexivel::DefineNegrito(bool negrito)
{
    QFont f = font();
    f.setBold(negrito);
    setFont(f);
    // The header keeps a font of its own, so it is set along with the cells.
    horizontalHeader()->setFont(f);
}

bool GradeFlexivel::Negrito() const { return font().bold(); }

void GradeFlexivel::DefineCorTexto(int linha, int coluna, const QColor& cor)
{
    m_modelo->DefineCorTexto(linha, coluna, cor);
}

QColor GradeFlexivel::CorTexto(int linha, int coluna) const { return m_modelo->CorTexto(linha, coluna); }

void GradeFlexivel::LimpaCoresTexto() { m_modelo->LimpaCoresTexto(); }

void GradeFlexivel::DefineSelecaoPorLinha(bool porLinha)
{
    setSelectionBehavior(porLinha ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void GradeFlexivel::DefineSelecaoEmBloco(bool emBloco)
{
    setSelectionMode(emBloco ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
}

QString GradeFlexivel::TextoSelecionado() const
{
    // Copies the rectangle that encloses the whole selection, rows split by line breaks and cells
    // by tabs.
    const TabelaTexto* tabela = Tabela();
    if (!tabela) return {};
    // Starting values no real cell can have: the first range replaces all four, and a `base` still
    // at -1 means nothing was selected.
    int topo = INT_MAX, base = -1, esquerda = INT_MAX, direita = -1;
    for (const QItemSelectionRange& faixa : selectionModel()->selection()) {
        topo = std::min(topo, faixa.top());
        base = std::max(base, faixa.bottom());
        esquerda = std::min(esquerda, faixa.left());
        direita = std::max(direita, faixa.right());
    }
    if (base < 0) {
        // With no selection the current cell alone is the block.
        const QModelIndex atual = currentIndex();
        if (!atual.isValid()) return {};
        topo = base = atual.row();
        esquerda = direita = atual.column();
    }
    QString texto;
    for (int r = topo; r <= base; ++r) {
        if (r > topo) texto.append(u'\n');
        bool primeira = true;
        for (int c = esquerda; c <= direita; ++c) {
            // A hidden column shows nothing, so it copies nothing either.
            if (isColumnHidden(c)) continue;
            // `primeira` and not the column number decides the tab, since the leftmost columns may
            // be hidden. With the first of three hidden, the row is "b", a tab, "c".
            if (!std::exchange(primeira, false)) texto.append(u'\t');
            // A tab or a line break inside a cell would split it in the spreadsheet that
            // takes the block; trailing blanks are not seen in the cell.
            QString celula = tabela->Texto(r + 1, c);
            for (QChar& ch : celula)
                if (ch == u'\t' || ch == u'\n' || ch == u'\r') ch = u' ';
            while (!celula.isEmpty() && celula.back() == u' ') celula.chop(1);
            texto.append(celula);
        }
    }
    return texto;
}

void GradeFlexivel::CopiaSelecao() const
{
    // Without a table the clipboard keeps what it had, instead of being overwritten with an empty
    // text.
    if (!Tabela()) return;
    QGuiApplication::clipboard()->setText(TextoSelecionado());
}

bool GradeFlexivel::DesceUmaLinha()
{
    const QModelIndex atual = currentIndex();
    if (!atual.isValid() || atual.row() + 1 >= m_modelo->rowCount()) return false;
    // Adds two: one to turn the item row into a table row, one to go down. From item row 0, which
    // is table row 1, it goes to table row 2.
    VaiPara(atual.row() + 2, atual.column());
    return true;
}

void GradeFlexivel::VaiPara(int linha, int coluna)
{
    const QModelIndex alvo = m_modelo->index(linha - 1, coluna);
    // The header row, or a cell outside the table, gives an invalid index, and the current cell
    // stays where it is.
    if (!alvo.isValid()) return;
    setCurrentIndex(alvo);
    scrollTo(alvo);
}

void GradeFlexivel::AplicaColunas()
{
    const TabelaTexto* tabela = Tabela();
    if (!tabela) return;
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        const int largura = tabela->Coluna(c).largura;
        // A column without a width is hidden. The hiding is set on every pass, so a column comes
        // back when its width does.
        setColumnHidden(c, largura <= 0);
        if (largura > 0) setColumnWidth(c, Twips::Pixels(largura, this));
    }
}

void GradeFlexivel::MostraCelulaAtual()
{
    const TabelaTexto* tabela = Tabela();
    if (!tabela) return;
    const QModelIndex alvo = m_modelo->index(tabela->LinhaAtual() - 1, tabela->ColunaAtual());
    // When the person moves, the view is already on the cell the table reports. Stopping here
    // keeps a block being selected from shrinking to that one cell.
    if (alvo == currentIndex()) return;
    // While this is set, currentChanged does not write the cell back to the table it has just come
    // from.
    m_sincronizando = true;
    if (alvo.isValid()) {
        const auto comoSelecionar = selectionBehavior() == QAbstractItemView::SelectRows
                                        ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                        : QItemSelectionModel::ClearAndSelect;
        // The Rows flag is needed because the selection model does not know the view's behaviour:
        // without it only one cell of the row would be selected.
        selectionModel()->setCurrentIndex(alvo, comoSelecionar);
    } else {
        // The header row is current: no item cell is.
        selectionModel()->clear();
    }
    m_sincronizando = false;
}

void GradeFlexivel::CelulaAtualDaTabela(int linha, int coluna)
{
    MostraCelulaAtual();
    // Emitted after the view has moved, so a listener finds currentIndex already on the new cell.
    emit celulaAtualMudou(linha, coluna);
}

void GradeFlexivel::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    QTableView::currentChanged(atual, anterior);
    // An invalid index comes when the view is reset or cleared, and must not change the table's
    // current cell.
    if (m_sincronizando || !atual.isValid()) return;
    if (TabelaTexto* tabela = Tabela()) tabela->DefineCelulaAtual(atual.row() + 1, atual.column());
}

void GradeFlexivel::keyPressEvent(QKeyEvent* evento)
{
    // Comes before everything else, so listeners hear of each key, the ones handled below
    // included.
    emit teclaAbaixada(evento->key(), evento->modifiers());
    // Copying is the grid's own: nothing is typed into the cell.
    if (evento->matches(QKeySequence::Copy)) {
        // Tested before CodigoTecla, which would turn Ctrl+C into 3 and announce it as typed.
        CopiaSelecao();
        evento->accept();
        return;
    }
    // A key that types something stops here, so Qt's own search for a row by typed letters does
    // not move the current cell.
    if (const int codigo = CodigoTecla(*evento)) {
        emit teclaDigitada(codigo);
        evento->accept();
        return;
    }
    switch (evento->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        QTableView::keyPressEvent(evento);
        return;
    default:
        // The other keys are left unaccepted, so they go on to the parent widget.
        evento->ignore();
    }
}

void GradeFlexivel::focusOutEvent(QFocusEvent* evento)
{
    QTableView::focusOutEvent(evento);
    // Going to another window or opening a popup menu does not count as leaving the grid, since
    // the focus is expected back.
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        emit focoPerdido();
}
