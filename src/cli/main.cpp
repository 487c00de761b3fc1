#include "app/MeroLct.h"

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
    const int status = MeroLct::Executa(app.arguments().mid(1), saida, erro, QCoreApplication::applicationDirPath());
    saida.flush();
    erro.flush();
    return status;
}
