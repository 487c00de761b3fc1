#include "app/MeroLct.h"
#include "common/PastasTrabalho.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    saida.setEncoding(QStringConverter::Utf8);
    erro.setEncoding(QStringConverter::Utf8);
    // The same folders as the window's: an installed copy keeps them in the person's documents.
    const QString pastaTrabalho = PastasTrabalho::PastaDeTrabalho(QCoreApplication::applicationDirPath(),
                                                                  PastasTrabalho::PastaDocumentosDoUsuario());
    const int status = MeroLct::Executa(app.arguments().mid(1), saida, erro, pastaTrabalho);
    saida.flush();
    erro.flush();
    return status;
}
