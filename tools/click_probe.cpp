// SPDX-License-Identifier: MIT
// Times a click to the pixels it changes on the X server: presses the mouse
// button over a point of a window with XTest, waits, releases it, and waits
// for the server's Damage report of drawing inside an area of that window.
//   click_probe [--pause <ms>] <clicks> <target> [<target>...]
// where a target is "window:x:y:left:top:width:height" (window id in decimal
// or 0x-hex, the click point and the area in the window's coordinates). The
// targets take turns, click by click, so that a drift of the machine's speed
// reaches them alike. Prints one line per click, "<target index> <ms>", the
// time from the release to the first drawing reported in the area. After
// each click's drawing it waits for the rest of the repaint, 15 ms, or the
// --pause given: time for what a program does after its drawing (windows
// that follow it) to end before the next click.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
    xcb_window_t window = 0;
    int x = 0, y = 0;  // the click point
    int left = 0, top = 0, width = 0, height = 0;  // the area watched
    int rootX = 0, rootY = 0;  // the window's origin on the screen
    // Every window of the target's tree with its offset from the target's
    // origin: what Qt draws may land in a child window.
    struct Drawable {
        xcb_window_t window;
        int dx, dy;
    };
    std::vector<Drawable> drawables;
};

bool ParseTarget(const char* text, Target& target)
{
    long window = 0;
    if (std::sscanf(text, "%li:%d:%d:%d:%d:%d:%d", &window, &target.x, &target.y, &target.left,
            &target.top, &target.width, &target.height)
        != 7)
        return false;
    target.window = static_cast<xcb_window_t>(window);
    return true;
}

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> Own(Reply* reply) { return { reply, &std::free }; }

void CollectTree(xcb_connection_t* c, xcb_window_t window, int dx, int dy, Target& target)
{
    target.drawables.push_back({ window, dx, dy });
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
        if (geometry)
            CollectTree(c, children[i], dx + geometry->x, dy + geometry->y, target);
    }
}

bool Prepare(xcb_connection_t* c, xcb_window_t root, Target& target)
{
    auto origin = Own(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, target.window, root, 0, 0), nullptr));
    if (!origin)
        return false;
    target.rootX = origin->dst_x;
    target.rootY = origin->dst_y;
    CollectTree(c, target.window, 0, 0, target);
    for (const auto& drawable : target.drawables)
        xcb_damage_create(
            c, xcb_generate_id(c), drawable.window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    return true;
}

// Whether a Damage report falls inside the target's watched area.
bool InArea(const Target& target, const xcb_damage_notify_event_t* event)
{
    for (const auto& drawable : target.drawables) {
        if (drawable.window != event->drawable)
            continue;
        const int x = drawable.dx + event->area.x, y = drawable.dy + event->area.y;
        return x < target.left + target.width && x + event->area.width > target.left
            && y < target.top + target.height && y + event->area.height > target.top;
    }
    return false;
}

// Handles the events waiting, or arriving within `wait`; true as soon as one
// reports drawing in the target's area.
bool DrainUntilDrawn(
    xcb_connection_t* c, uint8_t damageEvent, const Target* target, std::chrono::milliseconds wait)
{
    const auto until = Clock::now() + wait;
    pollfd watched { xcb_get_file_descriptor(c), POLLIN, 0 };
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const bool drawn = target && (event->response_type & 0x7F) == damageEvent
                && InArea(*target, reinterpret_cast<xcb_damage_notify_event_t*>(event));
            std::free(event);
            if (drawn)
                return true;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            return false;
        poll(&watched, 1, static_cast<int>(left.count()));
    }
}

void FakeButton(xcb_connection_t* c, uint8_t type)
{
    xcb_test_fake_input(c, type, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

}  // namespace

int main(int argc, char** argv)
{
    std::chrono::milliseconds settle(15);
    if (argc > 2 && std::string(argv[1]) == "--pause") {
        settle = std::chrono::milliseconds(std::atoi(argv[2]));
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: click_probe [--pause <ms>] <clicks> <window:x:y:left:top:width:height>...\n");
        return 2;
    }
    const int clicks = std::atoi(argv[1]);
    std::vector<Target> targets(argc - 2);
    for (int i = 2; i < argc; ++i)
        if (!ParseTarget(argv[i], targets[i - 2])) {
            std::fprintf(stderr, "click_probe: cannot read target \"%s\"\n", argv[i]);
            return 2;
        }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "click_probe: cannot reach the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present) {
        std::fprintf(stderr, "click_probe: the display has no Damage or XTest extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    for (Target& target : targets)
        if (!Prepare(c, root, target)) {
            std::fprintf(stderr, "click_probe: no window 0x%x\n", target.window);
            return 1;
        }
    xcb_flush(c);
    const uint8_t damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    for (int click = 0; click < clicks; ++click) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Target& target = targets[i];
            xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                static_cast<int16_t>(target.rootX + target.x),
                static_cast<int16_t>(target.rootY + target.y), 0);
            FakeButton(c, XCB_BUTTON_PRESS);
            DrainUntilDrawn(c, damageEvent, nullptr, std::chrono::milliseconds(15));  // pressed
            const auto start = Clock::now();
            FakeButton(c, XCB_BUTTON_RELEASE);
            const bool drawn = DrainUntilDrawn(c, damageEvent, &target, std::chrono::seconds(2));
            const double ms
                = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (!drawn) {
                std::fprintf(stderr, "click_probe: target %zu drew nothing in its area\n", i);
                return 1;
            }
            std::printf("%zu %.4f\n", i, ms);
            DrainUntilDrawn(c, damageEvent, nullptr, settle);  // the rest of the repaint
        }
    }
    xcb_disconnect(c);
    return 0;
}
