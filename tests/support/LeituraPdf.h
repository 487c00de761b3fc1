#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// PDFs read back as a supplier's own tools read them: poppler's pdfinfo and pdftotext.
namespace LeituraPdf {

// The page count pdfinfo reports; 0 when it cannot open the file (or is missing).
int Paginas(const QString& pdf);
// The text of one page (1-based), or of every page when `pagina` is 0, in reading layout.
QString Texto(const QString& pdf, int pagina = 0);

// The names of the fonts the PDF embeds, as pdffonts lists them.
QStringList Fontes(const QString& pdf);

struct Saida {
    int status = -1;
    QString saida, erro;
};
// Runs a program to its end (bounded, so a stuck run fails instead of hanging), in this
// process's environment or in `ambiente` when given.
Saida Executa(const QString& programa, const QStringList& argumentos, int limiteMs = 240000,
              const QProcessEnvironment* ambiente = nullptr);

} // namespace LeituraPdf
