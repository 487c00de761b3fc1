// The entry points of the paper module, which the command-line companion loads only for a
// PDF (core/app/ModuloPapel). Plain functions, found by name.
#include "core/document/PapelProposta.h"
#include "ui/papel/PdfPapel.h"

#include <QGuiApplication>

extern "C" Q_DECL_EXPORT QCoreApplication* MeroPapelCriaAplicacao(int* argc, char** argv)
{
    // The paper never needs a display: offscreen, as any user, root included.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(*argc, argv);
}

extern "C" Q_DECL_EXPORT bool MeroPapelPdf(const PapelProposta* papel, QByteArray* pdf, QString* erro)
{
    const auto bytes = PdfPapel::Gera(*papel, *erro);
    if (!bytes) return false;
    *pdf = *bytes;
    return true;
}
