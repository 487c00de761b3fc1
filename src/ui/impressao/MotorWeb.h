#pragma once

#include <QString>

// What the web engine needs before the application object exists: the shared graphics
// contexts its widgets and pages use. Call first thing in main().
void PreparaMotorWeb();

// The engine refuses to start as root with its sandbox on, and then ends the whole process:
// false, with the reason for the person, when it would.
bool MotorWebPodeIniciar(QString& erro);
