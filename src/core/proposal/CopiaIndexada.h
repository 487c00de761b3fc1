#pragma once

#include "common/TabelaTexto.h"

#include <QHash>
#include <QString>

// Finds an item row's working-copy row by lot number and record number without scanning
// the copy per row. The first matching row wins, as a scan from the top would find it.
// The lot and record columns of the copy never change after loading, so the index stays
// valid until the copy is filled again.
class CopiaIndexada final {
public:
    explicit CopiaIndexada(const TabelaTexto& copia);
    // 0 when no row matches.
    int Linha(qint64 lote, const QString& seq) const;

private:
    QHash<QPair<qint64, QString>, int> m_linhas;
};
