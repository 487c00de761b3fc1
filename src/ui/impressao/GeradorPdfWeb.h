#pragma once

#include "document/GeradorPdf.h"

// The PDF through the web engine, for work without a window: the platform must already be
// up (offscreen is enough).
class GeradorPdfWeb final : public GeradorPdf {
public:
    bool GravaPdf(const QByteArray& documento, const QString& destino, QString& erro) override;
};

// Writes PDF bytes to `destino` the way every file of ours is written; false, with `erro`,
// when it could not.
bool GravaBytesPdf(const QByteArray& pdf, const QString& destino, QString& erro);
