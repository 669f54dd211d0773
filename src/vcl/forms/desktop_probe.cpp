#include "vcl/forms/desktop_probe.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace vcl {

// Qt ends a program that cannot reach its display with an abort; here the
// user is told plainly instead. Platforms other than X11 are left to Qt.
DesktopProbe::DesktopProbe()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0)
        return;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        why_ = "kestrin2009: no desktop to show the window on (DISPLAY is not set).\n"
               "Start the program from a graphical session.";
        return;
    }
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        why_ = std::string("kestrin2009: cannot reach the display \"") + display
            + "\". Start the program from a graphical session.";
        return;
    }
    connection_ = connection;
}

DesktopProbe::~DesktopProbe()
{
    if (connection_)
        xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
}

}  // namespace vcl
