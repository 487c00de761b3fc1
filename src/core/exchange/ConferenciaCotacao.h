#pragma once

#include "core/exchange/CampoItem.h"
#include "core/exchange/ImpressaoCotacao.h"

#include "core/common/Aviso.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Whether the quotation file still is what the screen loaded from it, as a writer asks
// before it writes the proposal from the grid: the layout detection is run again, through
// one reader, and must give the record length loaded (a file that no length fits any more
// is no quotation), with at least as many records as the grid holds items. Otherwise the
// file changed on disk since it was opened (cut shorter, replaced, deleted) and what the
// writer would repeat from it is no longer the quotation the supplier priced.
struct ConferenciaCotacao {
    bool confere = false;
    QString motivo;            // when it does not: what changed, in Portuguese
    LayoutItem layout = LayoutItem::Atual;
    QByteArray ultimoRegistro; // the last record, read by the detection in the layout found
    // A failure to read during the detection carries the common error box, as the detection
    // always does, for the caller to show before it says why it refuses; a file that cannot
    // even be opened carries none (the motive says why).
    std::optional<Aviso> aviso;
};

// `carga`, when given, is the file as it was loaded: while the file is still that one (its
// length, time and first and last records), it is the quotation loaded, and neither the
// detection nor any other record is read.
ConferenciaCotacao ConfereCotacao(const QString& caminho, LayoutItem carregado, qint64 itensNaGrade,
                                  const ImpressaoCotacao* carga = nullptr);

// Larger quotation files are refused before any reading: some 111,000 items, far beyond
// any public body's quotation, and the most the screen's grids are made to hold.
inline constexpr qint64 TamanhoMaximoCotacao = qint64(1) << 30;
