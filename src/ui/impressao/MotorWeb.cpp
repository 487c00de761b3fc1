#include "MotorWeb.h"

#include "document/TextosImpressao.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <unistd.h>

void PreparaMotorWeb()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine describes its graphics setup at every start; a supplier has no use for it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\nqt.webenginecontext.debug=false"));
}

bool MotorWebPodeIniciar(QString& erro)
{
    if (geteuid() != 0 || !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) return true;
    erro = TextosImpressao::MotorComoRoot;
    return false;
}
