// SPDX-License-Identifier: MIT
#include "offscreen_widgets.h"

#include "offscreen_qt.h"
#include "vcl/forms/application.h"

// Starts the offscreen application, then applies the classic style before the caller takes
// ownership of it.
std::unique_ptr<QApplication> StartOffscreenWidgets(const char* name)
{
    auto application = StartOffscreen<QApplication>(name);
    vcl::UseClassicStyle();
    return application;
}
