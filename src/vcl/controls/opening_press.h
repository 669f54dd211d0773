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
// It also has the application watched for the request below.
void KeepOpenPastItsOpeningPress(QMenu* menu);

// Sends a right press's request for a menu to the widget under the pointer
// when Qt sends it to a hidden one. From Qt 6.9 or so (seen in 6.11, not in
// 6.8), Qt sends that request to what had the mouse last rather than to what
// the press is on; after a menu closed without the pointer moving, that is
// the menu just closed, which drops it, and the press opened nothing.
void SendMenuRequestsOfClosedMenusOn();

}  // namespace vcl
