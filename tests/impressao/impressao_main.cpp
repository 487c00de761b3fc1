#include "impressao/MotorWeb.h"
#include "impressao/OpcoesSanitizador.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

// The printed-copy tests start the web engine, here and in the mero-lct they run: offscreen,
// and as root (a container, CI) with the engine's sandbox off, which refuses to start there.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (geteuid() == 0 && qgetenv("QTWEBENGINE_DISABLE_SANDBOX").isEmpty()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ::testing::InitGoogleTest(&argc, argv);
    PreparaMotorWeb();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
