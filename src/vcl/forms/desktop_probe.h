// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vcl {

// Whether a window can be shown here: a Wayland compositor Qt can run on, or
// an X server. The X connection stays open until the Qt application has its
// own: an X server with no client left resets, and a connection opened during
// the reset fails.
class DesktopProbe {
public:
    DesktopProbe();
    ~DesktopProbe();
    DesktopProbe(const DesktopProbe&) = delete;
    DesktopProbe& operator=(const DesktopProbe&) = delete;

    bool Available() const { return why_.empty(); }
    const std::string& Why() const { return why_; }  // for the user

private:
    void ProbeX11();

    void* connection_ = nullptr;
    std::string why_;
};

}  // namespace vcl
