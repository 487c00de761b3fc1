#pragma once

#include <QByteArray>
#include <QString>

// Turns the printed copy of the proposal (the document of DocumentoImpressao, in the code
// page) into a PDF file. The engine lives outside the core, which links no browser; the
// command-line companion is handed one by its executable.
class GeradorPdf {
public:
    virtual ~GeradorPdf() = default;
    // Writes the PDF to `destino` through a temporary file renamed over it; false, with
    // `erro` saying what happened in Portuguese, when it could not.
    virtual bool GravaPdf(const QByteArray& documento, const QString& destino, QString& erro) = 0;
};
