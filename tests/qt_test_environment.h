#pragma once

#include <cstdlib>

// Pins what varies from desktop to desktop before any Qt application exists:
// the offscreen platform unless a display platform was asked for, and a
// device pixel ratio of 1 so that every pixel is where the layout puts it.
inline void PinQtEnvironment()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
}
