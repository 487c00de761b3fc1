#pragma once

#include "core/common/TabelaTexto.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPointer>

// Shows a core TabelaTexto to a view: the table's row 0 is the header, so view row r is
// table row r + 1. Text is read from the table on demand and never copied, and the table's
// signals reach the view as narrowly as they were given (one cell, appended rows, or one
// reset), so a 10,000-row table costs no more than the rows on screen.
class ModeloGrade final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeloGrade)
public:
    explicit ModeloGrade(QObject* parent = nullptr);

    void DefineTabela(TabelaTexto* tabela);
    TabelaTexto* Tabela() const { return m_tabela; }

    // Cell text colour, by table row and column. Kept until LimpaCoresTexto or until the
    // row is gone from the table.
    void DefineCorTexto(int linha, int coluna, const QColor& cor);
    QColor CorTexto(int linha, int coluna) const;
    void LimpaCoresTexto();

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    void CelulaMudou(int linha, int coluna);
    void LinhasAdicionadas();
    void EstruturaMudou();
    Qt::Alignment AlinhamentoDaColuna(int coluna) const;
    static quint64 Chave(int linha, int coluna) { return (quint64(quint32(linha)) << 32) | quint32(coluna); }

    QPointer<TabelaTexto> m_tabela;
    // What the view has been told; the table has moved on by the time its signal arrives.
    int m_linhas = 0;
    int m_colunas = 0;
    QHash<quint64, QColor> m_cores;
};
