#include "core/app/MeroLct.h"
#include "core/app/SaidaPadrao.h"
#include "core/common/CodigoPagina.h"
#include "core/common/PastasTrabalho.h"
#include "core/document/GeradorPdf.h"
#if MERO_MOTOR_WEB
#include "ui/impressao/GeradorPdfWeb.h"
#include "ui/impressao/MotorWeb.h"
#include "ui/impressao/OpcoesSanitizador.h"
#endif

#include <QCoreApplication>
#if MERO_MOTOR_WEB
#include <QGuiApplication>
#endif
#include <QTextStream>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos.append(QString::fromLocal8Bit(argv[i]));
    // Only a PDF needs the web engine, and the engine a graphics platform: the offscreen
    // one, so the companion never needs a display.
    // Where the engine cannot be built (Windows), there is no PDF: --pdf is refused.
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<GeradorPdf> pdf;
#if MERO_MOTOR_WEB
    if (MeroLct::PedePdf(argumentos)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        PreparaMotorWeb();
        app = std::make_unique<QGuiApplication>(argc, argv);
        pdf = std::make_unique<GeradorPdfWeb>();
    }
#endif
    if (!app) app = std::make_unique<QCoreApplication>(argc, argv);
    SaidaPadrao::EscreveBytesComoSao();
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    saida.setEncoding(QStringConverter::Utf8);
    erro.setEncoding(QStringConverter::Utf8);
    const QString semCodigoPagina = CodigoPagina::Indisponivel();
    if (!semCodigoPagina.isEmpty()) {
        erro << "mero-lct: " << semCodigoPagina << Qt::endl;
        return MeroLct::Recusado;
    }
    // The same folders as the window's: an installed copy keeps them in the person's documents.
    const QString pastaTrabalho = PastasTrabalho::PastaDeTrabalho(QCoreApplication::applicationDirPath(),
                                                                  PastasTrabalho::PastaDocumentosDoUsuario());
    const int status = MeroLct::Executa(QCoreApplication::arguments().mid(1), saida, erro, pastaTrabalho, pdf.get());
    saida.flush();
    erro.flush();
    return status;
}
