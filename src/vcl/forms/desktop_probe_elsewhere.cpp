// SPDX-License-Identifier: MIT
#include "vcl/forms/desktop_probe.h"

namespace vcl {

// Where there is neither X11 nor Wayland (Windows), the desktop is always
// there for a program that was started: nothing to probe.
DesktopProbe::DesktopProbe() = default;
DesktopProbe::~DesktopProbe() = default;

}  // namespace vcl
