#pragma once

#include <cstdlib>

// Makes the Qt application a fuzz target needs, on the offscreen platform at
// a device pixel ratio of 1. It is kept to the end of the process: Qt is not
// to be torn down from exit handlers.
template <typename Application> Application* StartQtForFuzzing()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = { name, nullptr };
    return new Application(argc, argv);
}
