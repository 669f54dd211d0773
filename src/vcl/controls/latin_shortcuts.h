// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;
class QObject;

namespace vcl {

// Ctrl and a letter key in a layout without Latin letters (Russian alone:
// the C key gives "с"). Qt on X11 and Wayland matches shortcuts by the
// Latin letter of another layout the desktop lists, and finds none when it
// lists only this one; the classic controls go by the key, whatever it
// types. So such a key press is taken as the Latin letter printed on the key
// (the evdev key codes these platforms share): first offered to the control
// with the focus as Qt offers a shortcut (an entry copies its selection on
// Ctrl+C), then to the form's shortcuts. Watches the application once asked.
void WatchNonLatinShortcuts();

// The Latin letter on the key of an evdev key code ('C' for 54), or 0.
char LatinLetterOfKeyCode(unsigned keyCode);

}  // namespace vcl
