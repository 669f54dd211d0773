// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// Shift+F10 asks the control with the focus for its context menu, as the
// menu key does. Windows turns both keys into that request itself; Qt on X11
// and Wayland does so only for the menu key, so the application is watched
// for Shift+F10 there, once asked.
void WatchShiftF10();

}  // namespace vcl
