// SPDX-License-Identifier: MIT
#include "vcl/forms/desktop_probe.h"

#include <QCoreApplication>
#include <QDir>
#if KESTRIN_X11
#include <xcb/xcb.h>
#endif

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace vcl {
namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Qt's Wayland platform is a plugin of its own (Debian: qt6-wayland). Qt
// looks for platform plugins in QT_QPA_PLATFORM_PLUGIN_PATH and in the
// "platforms" folder of each of its library paths (QT_PLUGIN_PATH's folders,
// then its own).
bool HaveWaylandPlatform()
{
    QStringList folders;
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty())
        folders << own;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    return std::any_of(folders.cbegin(), folders.cend(), [](const QString& folder) {
        return !QDir(folder)
                    .entryList({ QStringLiteral("libqwayland*.so") }, QDir::Files)
                    .isEmpty();
    });
}

// A socket the compositor handed over in WAYLAND_SOCKET is taken by
// libwayland before anything else, and only once: it is left to Qt, and only
// looked at here. libwayland reads the number whole, in decimal, and then
// looks no further, so a number that is no open socket is no display.
bool IsHandedOverSocket(const std::string& number)
{
    errno = 0;
    char* end = nullptr;
    const long descriptor = std::strtol(number.c_str(), &end, 10);
    if (errno != 0 || end == number.c_str() || *end != '\0' || descriptor < 0
        || descriptor > INT_MAX)
        return false;
    struct stat status;
    return fstat(int(descriptor), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Else libwayland itself connects (WAYLAND_DISPLAY, a name in the runtime
// folder or a path, "wayland-0" by default), from the library Qt's platform
// uses.
bool CanReachWayland()
{
    if (std::getenv("WAYLAND_SOCKET"))
        return IsHandedOverSocket(Environment("WAYLAND_SOCKET"));
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    using Connect = void* (*)(const char*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(library, "wl_display_connect"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "wl_display_disconnect"));
    void* display = connect && disconnect ? connect(nullptr) : nullptr;
    if (display)
        disconnect(display);
    // The library stays loaded: Qt's Wayland platform loads it next.
    return display != nullptr;
}

std::string ProbeWayland()
{
    if (!HaveWaylandPlatform())
        return "kestrin2009: Qt's Wayland platform is not installed (Debian: qt6-wayland).\n"
               "Install it, or start the program from an X11 session.";
    if (CanReachWayland())
        return {};
    if (std::getenv("WAYLAND_SOCKET"))
        return "kestrin2009: the Wayland connection handed over in WAYLAND_SOCKET (\""
            + Environment("WAYLAND_SOCKET")
            + "\") is no open socket. Start the program from a graphical session.";
    const std::string display = Environment("WAYLAND_DISPLAY");
    return "kestrin2009: cannot reach the Wayland display \""
        + (display.empty() ? std::string("wayland-0") : display)
        + "\". Start the program from a graphical session.";
}

}  // namespace

// Qt ends a program that cannot reach its display with an abort; here the
// user is told plainly instead, with the reason the first platform Qt would
// try gave. Platforms other than Wayland and X11 are left to Qt.
DesktopProbe::DesktopProbe()
{
    const bool waylandSession
        = !Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland";
    const auto platforms = PlatformsQtTries(Environment("QT_QPA_PLATFORM"), waylandSession);
    std::string first;
    for (const std::string& platform : platforms) {
        std::string why;
        if (platform == "xcb") {
            if (ProbeX11(why))
                return;
        } else if (StartsWith(platform, "wayland")) {
            why = ProbeWayland();
            if (why.empty())
                return;
        } else {
            return;
        }
        if (first.empty())
            first = why;
    }
    if (Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty()
        && Environment("WAYLAND_SOCKET").empty())
        why_ = "kestrin2009: no desktop to show the window on (DISPLAY is not set, nor "
               "WAYLAND_DISPLAY).\nStart the program from a graphical session.";
    else
        why_ = first;
}

bool DesktopProbe::ProbeX11(std::string& why)
{
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        why = "kestrin2009: no X display to show the window on (DISPLAY is not set).\nStart "
              "the program from a graphical session.";
        return false;
    }
#if KESTRIN_X11
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        why = "kestrin2009: cannot reach the display \"" + display
            + "\". Start the program from a graphical session.";
        return false;
    }
    connection_ = connection;
#endif  // without Qt's X11 platform, a display is Qt's to try
    return true;
}

DesktopProbe::~DesktopProbe()
{
#if KESTRIN_X11
    if (connection_)
        xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
#endif
}

}  // namespace vcl
