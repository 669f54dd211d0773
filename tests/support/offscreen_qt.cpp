// SPDX-License-Identifier: MIT
#include "offscreen_qt.h"

#include <QByteArray>
#include <QtGlobal>

void PinOffscreenQt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

QtArguments& ArgumentsNamed(const char* name)
{
    static QByteArray program(name);
    static char* argv[] = { program.data(), nullptr };
    static QtArguments arguments { 1, argv };
    return arguments;
}
