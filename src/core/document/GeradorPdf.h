#pragma once

#include "core/document/PapelProposta.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Turns the proposal's paper into the bytes of a PDF. The renderer lives outside the core,
// which links no Qt Gui; the command-line companion is handed one by its executable.
class GeradorPdf {
public:
    virtual ~GeradorPdf() = default;
    // Nothing, with `erro` saying what happened in Portuguese, when it could not.
    virtual std::optional<QByteArray> Pdf(const PapelProposta& papel, QString& erro) = 0;
};
