// SPDX-License-Identifier: MIT
#include "vcl/forms/window_frame.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#if KESTRIN_X11
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>

namespace vcl {
namespace {

// Finds how wide a window's frame is and whether the window is maximized or full screen. With an
// X11 connection the answers come from window properties, read by requests that wait for their
// replies; in other builds, or without that connection, Qt's own margins and window state are
// used. An empty result means that the frame is not known, which is different from margins of
// zero. A caller can then ask the window manager and wait for the answer, or watch native events
// for a change of the property.
bool QtSized(const QWidget& window)
{
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// The frame as Qt has it, in the screen's pixels.
QMargins QtFrame(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    // A widget without a native window yet has zero margins. Qt gives the margins in layout
    // pixels, so a title bar of 30 at a ratio of 1.5 becomes 45.
    return handle ? handle->frameMargins() * window.devicePixelRatioF() : QMargins();
}

}  // namespace

#if KESTRIN_X11
namespace {

// xcb hands out replies that the caller must release with free; a null reply is held without harm.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> Own(Reply* reply) { return Owned<Reply>(reply, &std::free); }

xcb_connection_t* Connection()
{
    // The interface is null when Qt runs on another platform, such as Wayland. The connection
    // stays Qt's and must not be closed here.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window manager's atoms the frame is read with.
struct Atoms {
    xcb_atom_t supported;
    xcb_atom_t frameExtents;
    xcb_atom_t requestFrameExtents;
    xcb_atom_t state;
    xcb_atom_t maximizedVert;
    xcb_atom_t maximizedHorz;
    xcb_atom_t fullscreen;
};

// Interned once for the program's one display connection, all in one round
// trip, rather than at every move and resize that reads the frame.
const Atoms& AtomsOf(xcb_connection_t* c)
{
    // Only the first call uses its connection; later ones get the same atoms whatever they pass.
    static const Atoms atoms = [c] {
        // The order must match the fields of Atoms, which are filled by index: the second name
        // goes to frameExtents.
        const char* names[] = { "_NET_SUPPORTED", "_NET_FRAME_EXTENTS",
            "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
            "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN" };
        constexpr std::size_t count = std::size(names);
        xcb_intern_atom_cookie_t cookies[count];
        for (std::size_t i = 0; i < count; ++i)
            cookies[i] = xcb_intern_atom(
                c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
        xcb_atom_t interned[count];
        for (std::size_t i = 0; i < count; ++i) {
            const auto reply = Own(xcb_intern_atom_reply(c, cookies[i], nullptr));
            // A failed request leaves XCB_ATOM_NONE for the rest of the run, so users of an atom
            // have to allow for it.
            interned[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return Atoms { interned[0], interned[1], interned[2], interned[3], interned[4], interned[5],
            interned[6] };
    }();
    return atoms;
}

// Takes the root from the window's geometry reply, so it is the root of the screen the window is
// on; XCB_WINDOW_NONE if the request fails.
xcb_window_t Root(xcb_connection_t* c, xcb_window_t window)
{
    const auto reply = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the window manager says it supports the hint (it lists it in the
// root window's _NET_SUPPORTED).
bool Supported(xcb_connection_t* c, xcb_window_t window, xcb_atom_t hint)
{
    const auto reply = Own(xcb_get_property_reply(c,
        xcb_get_property(c, 0, Root(c, window), AtomsOf(c).supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    // A property that is not set comes back as a reply with format 0, not as a null one.
    if (!reply || reply->format != 32 || hint == XCB_ATOM_NONE)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, hint) != atoms + count;
}

std::optional<QMargins> Extents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four values of 32 bits make 16 bytes; anything shorter counts as not told.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, hence the swapped indexes: 4, 6, 30, 8 becomes left
    // 4, top 30, right 6, bottom 8.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

}  // namespace

std::optional<QMargins> WindowFrame(QWidget& window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return QtFrame(window);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = AtomsOf(c).frameExtents;
    if (const auto told = Extents(c, id, extents))
        return told;
    // The window manager knows the property but has not set it on this window, so Qt's margins are
    // not passed off as the answer.
    if (Supported(c, id, extents))
        return std::nullopt;
    return QtFrame(window);
}

// Blocks the calling thread until the property can be read, for about two seconds at most. Empty
// if the window manager does not support the request or does not answer in time.
std::optional<QMargins> AskWindowFrame(QWidget& window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return QtFrame(window);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t request = AtomsOf(c).requestFrameExtents;
    if (!Supported(c, id, request))
        return std::nullopt;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The event goes to the root window with the substructure masks because that is where a window
    // manager listens; the message itself names the window it is about.
    xcb_send_event(c, 0, Root(c, id),
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The answer is a property the window manager sets; it is read again
    // until it is there, so that no event is taken from Qt's queue. A window
    // manager answers within milliseconds; the limit is for one that hangs.
    const xcb_atom_t extents = AtomsOf(c).frameExtents;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
        if (const auto told = Extents(c, id, extents))
            return told;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

bool TellsFrameChange(const QByteArray& eventType, void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client and is masked off, so 156 is read as 28, a
    // property notice.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    const xcb_atom_t extents = AtomsOf(c).frameExtents;
    // Without this check an atom that could not be interned would be compared as if it were a real
    // one.
    return extents != XCB_ATOM_NONE
        && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == extents;
}

// One of the three states is enough, so a window maximized only in height counts too. Qt's state
// decides only when the property cannot be read; one that is there but empty gives false.
bool SizedByWindowManager(QWidget& window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return QtSized(window);
    const Atoms& atoms = AtomsOf(c);
    const auto reply = Own(xcb_get_property_reply(c,
        xcb_get_property(
            c, 0, static_cast<xcb_window_t>(window.winId()), atoms.state, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply || reply->format != 32)
        return QtSized(window);
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (const xcb_atom_t sized : { atoms.maximizedVert, atoms.maximizedHorz, atoms.fullscreen })
        if (std::find(states, states + count, sized) != states + count)
            return true;
    return false;
}

#else

// There is no property to watch here, so a caller learns of a new frame only by reading it again.
bool TellsFrameChange(const QByteArray&, void*) { return false; }

bool SizedByWindowManager(QWidget& window) { return QtSized(window); }

std::optional<QMargins> WindowFrame(QWidget& window) { return QtFrame(window); }

std::optional<QMargins> AskWindowFrame(QWidget& window) { return QtFrame(window); }

#endif

}  // namespace vcl
