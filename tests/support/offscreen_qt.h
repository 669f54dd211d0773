// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

// The one start-up of Qt for the tests, the benchmarks, the fuzz targets and
// the tools: Qt's offscreen platform unless a display platform was asked for,
// and a device pixel ratio of 1, so that every pixel is where the layout puts
// it on any desktop. The command line is not given to Qt (it would take
// options from it); the application is named `name`.
void PinOffscreenQt();

// Qt keeps references to the argument count and list for its whole life:
// these last as long as the process.
struct QtArguments {
    int argc;
    char** argv;
};
QtArguments& ArgumentsNamed(const char* name);

// Application is QGuiApplication, or QApplication (see offscreen_widgets.h for
// the look a widget program is pinned to).
template <typename Application> std::unique_ptr<Application> StartOffscreen(const char* name)
{
    PinOffscreenQt();
    QtArguments& arguments = ArgumentsNamed(name);
    return std::make_unique<Application>(arguments.argc, arguments.argv);
}
