#pragma once

#include "core/exchange/CampoItem.h"

#include <QByteArray>
#include <QString>

// What a quotation file was when it was read whole: its length, its modification time and a
// digest of its first and last records, in the layout the reading found. A later command
// that finds the same takes the file for the one it loaded and skips the layout detection,
// which reads every record; a file cut, grown, replaced or written again differs in one of
// them.
struct ImpressaoCotacao {
    bool valida = false; // false: nothing is known, the file must be detected again
    LayoutItem layout = LayoutItem::Atual;
    qint64 tamanho = 0;
    qint64 modificacao = 0; // milliseconds since the epoch, as the system keeps it
    QByteArray resumo;

    friend bool operator==(const ImpressaoCotacao&, const ImpressaoCotacao&) = default;
};

// The file as it is now, read in `layout`; not valid when it cannot be opened or is empty.
// `ultimo`, when given, receives the last record (blank-padded when the data cut it short).
ImpressaoCotacao TiraImpressao(const QString& caminho, LayoutItem layout, QByteArray* ultimo = nullptr);

// Whether the file still is the one `impressao` was taken of (false for an invalid one).
bool MesmaCotacao(const QString& caminho, const ImpressaoCotacao& impressao, QByteArray* ultimo = nullptr);
