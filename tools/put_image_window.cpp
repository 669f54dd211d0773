// SPDX-License-Identifier: MIT
// The floor for a click's way to the screen: a plain X client whose window,
// on each release of a mouse button, puts a ready image over the area where
// the program draws its formula (the formula area), alternating between
// two images so that every click changes pixels.
//   put_image_window
#include "ui/form1_areas.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

int main()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = { screen->white_pixel,
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_EXPOSURE };
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, kFormBounds.left,
        kFormBounds.top, kFormBounds.width, kFormBounds.height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char title[] = "put-image floor";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
        sizeof title - 1, title);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    xcb_map_window(c, window);
    xcb_flush(c);

    constexpr int width = kFormulaArea.width, height = kFormulaArea.height;
    std::vector<uint32_t> images[2] = { std::vector<uint32_t>(width * height, 0xFFFFFF),
        std::vector<uint32_t>(width * height, 0xFFFFFF) };
    for (int i = 0; i < width * height; i += 7)
        images[1][i] = 0;
    int shown = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7F) == XCB_BUTTON_RELEASE) {
            shown ^= 1;
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, width, height,
                kFormulaArea.left, kFormulaArea.top, 0, screen->root_depth, width * height * 4,
                reinterpret_cast<const uint8_t*>(images[shown].data()));
            xcb_flush(c);
        }
        std::free(event);
    }
    return 0;
}
