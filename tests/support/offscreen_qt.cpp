// SPDX-License-Identifier: MIT
#include "offscreen_qt.h"

#include <QByteArray>
#include <QtGlobal>

void PinOffscreenQt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The offscreen platform reads font files from one folder, by default one
    // in Qt's own tree that holds none, and then draws every character as a
    // box: on Windows it reads the system's fonts, those the program draws
    // with.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
#endif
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
