// SPDX-License-Identifier: MIT
#pragma once

class QMenu;

namespace vcl {

// Keeps a menu that a right press opened from closing at that same press.
// Qt takes a press that comes soon after the last one, at the same spot, for
// the second of a double click: it opens the menu as any right press does,
// and then hands the double click to what has the mouse by then, the menu
// just opened, which takes it for a press at its corner (or outside it) and
// closes. So a double click that reaches the menu before any press of its
// own is the press that opened it, and is dropped.
void KeepOpenPastItsOpeningPress(QMenu* menu);

}  // namespace vcl
