// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <optional>

class QByteArray;
class QWidget;

namespace vcl {

// The frame a window manager draws around a top-level window, in the
// screen's pixels, as the window manager itself tells it. On X11 that is the
// window's _NET_FRAME_EXTENTS read from the server: Qt keeps the extents it
// read at the window's last configure event and is not told when the window
// manager sets them, so its frame geometry can lag behind a newly framed
// window. Empty while a window manager that tells its frames has not told
// this window's yet; with none that tells, and off X11, Qt's own idea of it.
std::optional<QMargins> WindowFrame(QWidget& window);

// The frame a window not yet shown will have, so that it can be shown at its
// outer bounds from the start. On X11 the window manager is asked and its
// answer waited for (a round trip to it); empty where it cannot tell in
// advance or does not answer, and with no window manager. Elsewhere Qt's.
std::optional<QMargins> AskWindowFrame(QWidget& window);

// Whether a native event of a window says that the window manager has set or
// changed its frame (Qt tells no such thing).
bool TellsFrameChange(const QByteArray& eventType, void* message);

// Whether the window manager has given the window a size of its own:
// maximized (either way) or full screen. On X11 its _NET_WM_STATE read from
// the server, which Qt may hear of only after the new size; elsewhere Qt's
// window state.
bool SizedByWindowManager(QWidget& window);

}  // namespace vcl
