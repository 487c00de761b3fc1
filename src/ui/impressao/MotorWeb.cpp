#include "MotorWeb.h"

#include <QCoreApplication>

void PreparaMotorWeb() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }
