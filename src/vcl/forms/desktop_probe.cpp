// SPDX-License-Identifier: MIT
#include "vcl/forms/desktop_probe.h"

#include <QDir>
#include <QLibraryInfo>
#if KESTRIN_X11
#include <xcb/xcb.h>
#endif

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace vcl {
namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Where the compositor listens: WAYLAND_DISPLAY as a path, or a name in the
// session's runtime folder.
std::string WaylandSocket()
{
    const std::string display = Environment("WAYLAND_DISPLAY");
    if (display.empty() || display.front() == '/')
        return display;
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return runtime.empty() ? std::string() : runtime + "/" + display;
}

bool CanConnect(const std::string& path)
{
    sockaddr_un address {};
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool connected
        = connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(s);
    return connected;
}

// Qt picks its Wayland platform for a Wayland session when the platform is
// installed (Debian: qt6-wayland), and otherwise falls back to X11.
bool HaveWaylandPlatform()
{
    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({ QStringLiteral("libqwayland*.so") }, QDir::Files).isEmpty();
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Qt ends a program that cannot reach its display with an abort; here the
// user is told plainly instead. A Wayland session is taken where Qt will run
// on it; platforms other than Wayland and X11 are left to Qt.
DesktopProbe::DesktopProbe()
{
    const std::string platform = Environment("QT_QPA_PLATFORM");
    const bool anyPlatform = platform.empty();
    if (!anyPlatform && !StartsWith(platform, "xcb") && !StartsWith(platform, "wayland"))
        return;
    const bool wantsWayland = StartsWith(platform, "wayland");
    if (wantsWayland
        || (anyPlatform && !Environment("WAYLAND_DISPLAY").empty() && HaveWaylandPlatform())) {
        if (CanConnect(WaylandSocket()))
            return;
        if (wantsWayland || Environment("DISPLAY").empty()) {
            why_ = "kestrin2009: cannot reach the Wayland display \""
                + Environment("WAYLAND_DISPLAY")
                + "\". Start the program from a graphical session.";
            return;
        }
    }
    ProbeX11();
}

void DesktopProbe::ProbeX11()
{
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        why_ = "kestrin2009: no desktop to show the window on (DISPLAY is not set, nor "
               "WAYLAND_DISPLAY).\nStart the program from a graphical session.";
        return;
    }
#if KESTRIN_X11
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        why_ = "kestrin2009: cannot reach the display \"" + display
            + "\". Start the program from a graphical session.";
        return;
    }
    connection_ = connection;
#endif  // without Qt's X11 platform, a display is Qt's to try
}

DesktopProbe::~DesktopProbe()
{
#if KESTRIN_X11
    if (connection_)
        xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
#endif
}

}  // namespace vcl
