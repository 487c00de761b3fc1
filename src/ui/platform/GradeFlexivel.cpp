#include "ui/platform/GradeFlexivel.h"

#include "ui/platform/CodigoTecla.h"
#include "ui/platform/ModeloGrade.h"
#include "ui/platform/Twips.h"
#include "core/common/TabelaTexto.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

GradeFlexivel::GradeFlexivel(QWidget* parent) : QTableView(parent), m_modelo(new ModeloGrade(this))
{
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

void GradeFlexivel::AplicaColunas()
{
    const TabelaTexto* tabela = Tabela();
    if (!tabela) return;
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        const int largura = tabela->Coluna(c).largura;
        setColumnHidden(c, largura <= 0);
        if (largura > 0) setColumnWidth(c, Twips::Pixels(largura, this));
    }
}

void GradeFlexivel::MostraCelulaAtual()
{
    const TabelaTexto* tabela = Tabela();
    if (!tabela) return;
    const QModelIndex alvo = m_modelo->index(tabela->LinhaAtual() - 1, tabela->ColunaAtual());
    if (alvo == currentIndex()) return;
    m_sincronizando = true;
    if (alvo.isValid()) {
        const auto comoSelecionar = selectionBehavior() == QAbstractItemView::SelectRows
                                        ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                        : QItemSelectionModel::ClearAndSelect;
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
    emit celulaAtualMudou(linha, coluna);
}

void GradeFlexivel::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    QTableView::currentChanged(atual, anterior);
    if (m_sincronizando || !atual.isValid()) return;
    if (TabelaTexto* tabela = Tabela()) tabela->DefineCelulaAtual(atual.row() + 1, atual.column());
}

void GradeFlexivel::keyPressEvent(QKeyEvent* evento)
{
    emit teclaAbaixada(evento->key(), evento->modifiers());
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
        evento->ignore();
    }
}

void GradeFlexivel::focusOutEvent(QFocusEvent* evento)
{
    QTableView::focusOutEvent(evento);
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        emit focoPerdido();
}
