// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace vcl {

// Whether a window can be shown here, read as Qt reads it: the platforms Qt
// will try, in its order, and for Wayland and X11 whether the display is
// there. The X connection stays open until the Qt application has its own:
// an X server with no client left resets, and a connection opened during the
// reset fails.
class DesktopProbe {
public:
    DesktopProbe();
    ~DesktopProbe();
    DesktopProbe(const DesktopProbe&) = delete;
    DesktopProbe& operator=(const DesktopProbe&) = delete;

    bool Available() const { return why_.empty(); }
    const std::string& Why() const { return why_; }  // for the user

private:
    bool ProbeX11(std::string& why);

    void* connection_ = nullptr;
    std::string why_;
};

// The platform names Qt tries, in order, lower case and without their
// arguments: QT_QPA_PLATFORM's list ("wayland;xcb", "XCB", "xcb:arguments")
// when it is set, else Wayland first in a Wayland session and X11 after it.
std::vector<std::string> PlatformsQtTries(const std::string& qpaPlatform, bool waylandSession);

}  // namespace vcl
