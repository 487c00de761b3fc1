/*
 * Serves a text table to Qt views, shifting rows by one because table row 0 is the header. Cell
 * text is read from the table at each request; the model itself holds only the row and column
 * counts last announced to the views and the colours by cell. The table's signals are turned into
 * the matching model notifications, and the counts change only between a begin and an end call, so
 * views never see a size they were not told of.
 */
#include "ui/platform/ModeloGrade.h"

#include "core/common/TabelaTexto.h"

ModeloGrade::ModeloGrade(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloGrade::DefineTabela(TabelaTexto* tabela)
{
    if (m_tabela == tabela) return;
    // Without this the former table would go on driving the model through its signals.
    if (m_tabela) disconnect(m_tabela, nullptr, this, nullptr);
    beginResetModel();
    m_tabela = tabela;
    m_cores.clear();
    m_linhas = tabela ? tabela->LinhasItens() : 0;
    m_colunas = tabela ? tabela->Colunas() : 0;
    endResetModel();
    if (!tabela) return;
    connect(tabela, &TabelaTexto::celulaMudou, this, &ModeloGrade::CelulaMudou);
    connect(tabela, &TabelaTexto::linhasAdicionadas, this, &ModeloGrade::LinhasAdicionadas);
    connect(tabela, &TabelaTexto::estruturaMudou, this, &ModeloGrade::EstruturaMudou);
    // The QPointer is already null when destroyed is emitted, so the table is not touched here;
    // the counts drop to zero so that views stop asking for its cells.
    connect(tabela, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_linhas = m_colunas = 0;
        m_cores.clear();
        endResetModel();
    });
}

void ModeloGrade::DefineCorTexto(int linha, int coluna, const QColor& cor)
{
    // Row 0 is refused: the header takes no colour from here.
    if (linha < 1 || linha > m_linhas || coluna < 0 || coluna >= m_colunas) return;
    // An invalid QColor removes the entry, which gives the cell back the view's default colour.
    if (cor.isValid())
        m_cores.insert(Chave(linha, coluna), cor);
    else
        m_cores.remove(Chave(linha, coluna));
    const QModelIndex i = index(linha - 1, coluna);
    emit dataChanged(i, i, {Qt::ForegroundRole});
}

QColor ModeloGrade::CorTexto(int linha, int coluna) const
{
    return m_cores.value(Chave(linha, coluna));
}

void ModeloGrade::LimpaCoresTexto()
{
    if (m_cores.isEmpty()) return;
    m_cores.clear();
    // With no rows or columns the corner indexes would be invalid, so nothing is emitted.
    if (m_linhas > 0 && m_colunas > 0)
        emit dataChanged(index(0, 0), index(m_linhas - 1, m_colunas - 1), {Qt::ForegroundRole});
}

int ModeloGrade::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : m_linhas; }

int ModeloGrade::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : m_colunas; }

QVariant ModeloGrade::data(const QModelIndex& indice, int papel) const
{
    if (!m_tabela || !indice.isValid()) return {};
    const int linha = indice.row() + 1;
    switch (papel) {
    case Qt::DisplayRole:
        return m_tabela->Texto(linha, indice.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlinhamentoDaColuna(indice.column()));
    case Qt::ForegroundRole: {
        const auto cor = m_cores.constFind(Chave(linha, indice.column()));
        if (cor != m_cores.constEnd()) return *cor;
        return {};
    }
    default:
        return {};
    }
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (!m_tabela || orientacao != Qt::Horizontal || secao < 0 || secao >= m_colunas) return {};
    if (papel == Qt::DisplayRole) return m_tabela->Texto(0, secao);
    if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(AlinhamentoDaColuna(secao));
    return {};
}

Qt::ItemFlags ModeloGrade::flags(const QModelIndex& indice) const
{
    // Never editable: keys go to the screen model, which writes the cell.
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

Qt::Alignment ModeloGrade::AlinhamentoDaColuna(int coluna) const
{
    // Reads the table unguarded: data() and headerData() check m_tabela before calling.
    switch (m_tabela->Coluna(coluna).alinhamento) {
    case Alinhamento::Centro:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alinhamento::Direita:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alinhamento::Esquerda:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void ModeloGrade::CelulaMudou(int linha, int coluna)
{
    if (linha == 0) {
        emit headerDataChanged(Qt::Horizontal, coluna, coluna);
        return;
    }
    // A cell outside the announced size has no valid index, so the whole size is read again with a
    // reset.
    if (linha > m_linhas || coluna >= m_colunas) return EstruturaMudou();
    const QModelIndex i = index(linha - 1, coluna);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void ModeloGrade::LinhasAdicionadas()
{
    // Only growth at the end can be told as an insertion; other changes of size need a reset.
    if (m_tabela->Colunas() != m_colunas || m_tabela->LinhasItens() < m_linhas) return EstruturaMudou();
    if (m_tabela->LinhasItens() == m_linhas) return;
    // With 3 rows announced and 5 in the table, view rows 3 to 4 are inserted. m_linhas must still
    // be 3 here and become 5 before endInsertRows.
    beginInsertRows(QModelIndex(), m_linhas, m_tabela->LinhasItens() - 1);
    m_linhas = m_tabela->LinhasItens();
    endInsertRows();
}

void ModeloGrade::EstruturaMudou()
{
    beginResetModel();
    m_linhas = m_tabela->LinhasItens();
    m_colunas = m_tabela->Colunas();
    // Colours belong to positions, not to contents. With 4 rows left, a colour on table row 4
    // stays and one on row 5 goes, since table rows count from 1 while columns count from 0.
    for (auto c = m_cores.begin(); c != m_cores.end();) {
        const int linha = int(c.key() >> 32);
        const int coluna = int(c.key() & 0xffffffffu);
        if (linha > m_linhas || coluna >= m_colunas)
            c = m_cores.erase(c);
        else
            ++c;
    }
    endResetModel();
}
