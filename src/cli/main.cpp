#include "HeapComando.h"
#include "core/app/MeroLct.h"
#include "core/app/ModuloPapel.h"
#include "core/app/SaidaPadrao.h"
#include "core/common/CodigoPagina.h"
#include "core/common/PastasTrabalho.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    HeapComando::Prepara();
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos.append(QString::fromLocal8Bit(argv[i]));
    // Only a PDF needs Qt Gui: its module is loaded then, and makes the application object
    // the paper needs (offscreen, so the companion never needs a display). Every other
    // command runs on Qt Core alone.
    std::unique_ptr<ModuloPapel> papel;
    QString semPapel;
    std::unique_ptr<QCoreApplication> app;
    if (MeroLct::PedePdf(argumentos)) {
        papel = ModuloPapel::Carrega(ModuloPapel::Pastas(ModuloPapel::PastaExecutavel(argc > 0 ? argv[0] : nullptr)),
                                     semPapel);
        if (papel) app.reset(papel->CriaAplicacao(argc, argv));
    }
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
    if (MeroLct::PedePdf(argumentos) && !papel) {
        erro << semPapel << Qt::endl;
        return MeroLct::Recusado;
    }
    // The same folders as the window's: an installed copy keeps them in the person's documents.
    const QString pastaTrabalho = PastasTrabalho::PastaDeTrabalho(QCoreApplication::applicationDirPath(),
                                                                  PastasTrabalho::PastaDocumentosDoUsuario());
    const int status = MeroLct::Executa(QCoreApplication::arguments().mid(1), saida, erro, pastaTrabalho, papel.get());
    saida.flush();
    erro.flush();
    return status;
}
