#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end tests of the real program in a real X window: start it, drive it
with the mouse and keyboard through xdotool, and read what it shows from
screenshots taken with ImageMagick.

    window_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                   --layout build/e2e-layout.json [--window-manager]

The steps of a class run in order on one running program, each starting from
where the one before left it; so the run stops at the first failure.
"""
import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import PATIENCE, add_layout_argument, launch, load_layout, open_desktop, stop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import make_picture  # noqa: E402

ARGS = None

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# Where things are in the window's client area, from the layout file.
FORMULA = PICTURE = ENTRY = BUTTONS = SCROLL_RIGHT_ARROW = SCROLL_THUMB_START = WINDOW = None


def take_layout(path):
    global FORMULA, PICTURE, ENTRY, BUTTONS, SCROLL_RIGHT_ARROW, SCROLL_THUMB_START, WINDOW
    layout = load_layout(path)
    FORMULA, PICTURE, WINDOW = layout["Image1"], layout["Image2"], layout["Form1"]
    ENTRY = layout["Edit1"].centre
    BUTTONS = {name: layout[control].centre for name, control in
               (("ch", "Button1"), ("sh", "Button2"), ("th", "Button3"), ("cth", "Button4"))}
    bar = layout["ScrollBar1"]
    SCROLL_RIGHT_ARROW = (bar.right - 8, bar.centre[1])
    SCROLL_THUMB_START = (bar.left + 20, bar.centre[1])  # just right of the left arrow


def formula_pixel(image, x, y):
    return image.pixel(FORMULA[0] + x, FORMULA[1] + y)


def ink_columns(image):
    """Columns of the formula area that hold anything but white."""
    return [x for x in range(FORMULA[2])
            if any(formula_pixel(image, x, y) != WHITE for y in range(FORMULA[3]))]


def shows_fresh_picture_area(image):
    """The picture area as a fresh start leaves it: white but for (10, 10)."""
    return (image.pixel(PICTURE[0] + 10, PICTURE[1] + 10) == BLACK and
            image.pixel(PICTURE[0] + 11, PICTURE[1] + 10) == WHITE and
            image.pixel(PICTURE[0], PICTURE[1]) == WHITE)


def shows_only_the_last_x(image):
    """Position 100 of ch(20x): the last character, an "x", alone."""
    columns = ink_columns(image)
    return bool(columns) and min(columns) >= 12 and max(columns) <= 22


class ProgramWindow(unittest.TestCase):
    window_manager = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = open_desktop(cls.addClassCleanup, window_manager=cls.window_manager)
        cls.artifacts = os.path.join(ARGS.artifacts, cls.window_manager or "bare")
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.start_program()

    @classmethod
    def start_program(cls):
        """Starts the program and waits for its window's first paint."""
        cls.program = launch(cls.addClassCleanup, [ARGS.program], env=cls.desktop.env())
        cls.window = cls.desktop.find_window("^Kestrin2009$", program=cls.program)
        cls.desktop.capture_until(cls.window, os.path.join(cls.artifacts, "00-first-paint.png"),
                                  shows_fresh_picture_area, program=cls.program)
        if cls.window_manager:  # framed, and made the active window
            cls.frame_extents()
            cls.desktop.wait_for(
                lambda: int(cls.desktop.run("xdotool", "getactivewindow", check=False) or 0)
                == int(cls.window), what="the window to become the active one")

    @classmethod
    def frame_extents(cls):
        """The window manager's frame around the window: left, right, top, bottom."""
        if not cls.window_manager:
            return (0, 0, 0, 0)
        extents = cls.desktop.wait_for(
            lambda: cls.desktop.run("xprop", "-id", cls.window, "_NET_FRAME_EXTENTS", check=False)
            .partition("=")[2].strip(), what="frame extents")
        return tuple(int(v) for v in extents.split(","))

    def shot(self, name):
        return self.desktop.capture(self.window, os.path.join(self.artifacts, name + ".png"))

    def settle(self, name, condition, seconds=None):
        """A screenshot that satisfies condition, taken once the window shows it."""
        return self.desktop.capture_until(self.window, os.path.join(self.artifacts, name + ".png"),
                                          condition, seconds, must=False, program=self.program)

    @classmethod
    def client_geometry(cls):
        """Where the window's client area is on the screen: x, y, width, height."""
        geometry = cls.desktop.client_geometry(cls.window)
        if geometry is None:
            raise RuntimeError("xwininfo knows no window %s" % cls.window)
        return geometry

    def set_entry(self, text):
        self.desktop.click(self.window, *ENTRY)
        self.desktop.key(self.window, "ctrl+a", "BackSpace")
        if text:
            self.desktop.type(self.window, text)

    def press(self, button):
        self.desktop.click(self.window, *BUTTONS[button])

    # The steps run in order on one running program.
    def test_01_start_shows_the_cover_and_a_white_picture_area(self):
        self.assertEqual(self.desktop.run("xdotool", "getwindowname", self.window), "Kestrin2009")
        image = self.shot("01-start")
        cover = formula_pixel(image, 0, 0)
        colours = {formula_pixel(image, x, y) for x in range(FORMULA[2]) for y in range(FORMULA[3])}
        self.assertEqual(colours, {cover})
        for y in range(PICTURE[3]):
            for x in range(PICTURE[2]):
                expected = BLACK if (x, y) == (10, 10) else WHITE
                self.assertEqual(image.pixel(PICTURE[0] + x, PICTURE[1] + y), expected, (x, y))

    def test_02_th_draws_the_fraction_bar(self):
        for n, last in (("1", 40), ("2", 65)):
            self.set_entry(n)
            self.press("th")
            image = self.settle("02-th-%s" % n,
                                lambda im: formula_pixel(im, 11, 42) == BLACK and
                                formula_pixel(im, last, 42) == BLACK)
            for x in range(0, 80):
                expected = BLACK if 11 <= x <= last else WHITE
                self.assertEqual(formula_pixel(image, x, 42), expected, "n=%s x=%d" % (n, x))

    def test_03_an_empty_entry_leaves_ch_blank_at_every_position(self):
        self.set_entry("")
        self.press("ch")
        image = self.settle("03-empty-ch", lambda im: not ink_columns(im))
        self.assertEqual(ink_columns(image), [])
        self.desktop.click(self.window, *SCROLL_RIGHT_ARROW)  # also puts the focus on the bar
        self.desktop.key(self.window, "End")
        self.press("ch")
        image = self.settle("03-empty-ch-end", lambda im: not ink_columns(im))
        self.assertEqual(ink_columns(image), [])
        # The bar is at its end: ch(20x) starts at its last character there.
        self.set_entry("20")
        self.press("ch")
        image = self.settle("03-end-kept", shows_only_the_last_x)
        self.assertTrue(shows_only_the_last_x(image), ink_columns(image))
        self.desktop.click(self.window, *SCROLL_RIGHT_ARROW)
        self.desktop.key(self.window, "Home")
        self.press("ch")
        image = self.settle("03-home", lambda im: FORMULA[2] - 1 in ink_columns(im))
        self.assertIn(FORMULA[2] - 1, ink_columns(image), "back at position 0")

    def test_04_the_entry_is_held_within_one_to_twenty(self):
        self.set_entry("25")
        self.press("ch")
        image = self.settle("04-n25", lambda im: FORMULA[2] - 1 in ink_columns(im))
        self.assertIn(FORMULA[2] - 1, ink_columns(image), "n = 20 runs past the right edge")
        self.set_entry("abc")
        self.press("ch")
        image = self.settle("04-abc", lambda im: ink_columns(im) and max(ink_columns(im)) < 60)
        columns = ink_columns(image)
        self.assertTrue(columns and min(columns) >= 12 and max(columns) < 50, columns)  # "ch x"

    def test_05_the_scroll_bar_pans_the_formula(self):
        self.set_entry("20")
        self.press("ch")
        at0 = self.settle("05-ch20-pos0", lambda im: FORMULA[2] - 1 in ink_columns(im))
        self.desktop.click(self.window, *SCROLL_RIGHT_ARROW)
        # Position 1 starts one character later: everything 10 pixels to the left.
        def shifted(image):
            return all(formula_pixel(image, x, y) == formula_pixel(at0, x + 10, y)
                       for x in range(12, 350) for y in range(0, 45))
        at1 = self.settle("05-ch20-pos1", shifted)
        self.assertTrue(shifted(at1), "the formula moved 10 pixels left")
        # Dragging the thumb to the far right end shows the end of the text.
        self.desktop.drag(self.window, SCROLL_THUMB_START, (FORMULA[0] + FORMULA[2] + 40, 186))
        self.desktop.key(self.window, "End")
        at_end = self.settle("05-ch20-end", shows_only_the_last_x)
        self.assertTrue(shows_only_the_last_x(at_end), ink_columns(at_end))
        self.desktop.key(self.window, "Home")
        self.settle("05-ch20-home", lambda im: FORMULA[2] - 1 in ink_columns(im))

    def test_06_a_resize_paints_the_picture(self):
        geometry = self.desktop.run("xdotool", "getwindowgeometry", self.window)
        self.desktop.run("xdotool", "windowsize", self.window, "640", "420")
        expected = make_picture.draw()

        def painted(image):
            return image.pixel(PICTURE[0] + 10, PICTURE[1] + 10) != BLACK
        image = self.settle("06-resized", painted)
        for y in range(PICTURE[3]):
            for x in range(PICTURE[2]):
                want = WHITE if x == 0 or y == 0 else expected[y - 1][x - 1]
                self.assertEqual(image.pixel(PICTURE[0] + x, PICTURE[1] + y), tuple(want),
                                 (x, y, geometry))

    def test_07_the_program_still_answers_and_closes(self):
        self.set_entry("5")
        self.press("th")
        self.settle("07-th5", lambda im: formula_pixel(im, 11, 42) == BLACK)
        self.assertIsNone(self.program.poll())
        if self.window_manager:
            # Alt+F4 to the focused window, as typed: the window manager closes it.
            self.desktop.click(self.window, *BUTTONS["th"])
            self.desktop.run("xdotool", "key", "alt+F4", check=False)
            self.program.wait(PATIENCE)
            self.assertEqual(self.program.returncode, 0)


class ProgramWindowUnderAWindowManager(ProgramWindow):
    window_manager = "openbox"

    def test_00_the_outer_size_includes_the_frame(self):
        extents = self.desktop.wait_for(
            lambda: self.desktop.run("xprop", "-id", self.window, "_NET_FRAME_EXTENTS", check=False)
            .partition("=")[2].strip(), what="frame extents")
        left, right, top, bottom = (int(v) for v in extents.split(","))
        expected = (WINDOW.left + left, WINDOW.top + top, WINDOW.width - left - right,
                    WINDOW.height - top - bottom)
        seen = []
        try:
            self.desktop.wait_for(lambda: seen.append(self.client_geometry()) or seen[-1] == expected,
                                  what="the frame at %d, %d and %d by %d outside" % WINDOW)
        except AssertionError as timeout:
            self.fail("%s: the client area stayed at %s, not %s (frame %s)"
                      % (timeout, seen[-1], expected, extents))

    def restart(self):
        """A fresh start of the program, so that its picture area is white again."""
        stop(self.program)
        type(self).start_program()
        self.assertTrue(shows_fresh_picture_area(self.shot("restart")))

    def test_08_a_border_drag_proposes_sizes(self):
        self.restart()
        _, right, _, bottom = self.frame_extents()
        x, y, w, h = self.client_geometry()
        corner = (x + w + right - 2, y + h + bottom - 2)  # the grip at the frame's corner
        self.desktop.run("xdotool", "mousemove", str(corner[0]), str(corner[1]), "mousedown", "1")
        # The window manager takes up a drag once it has seen the press and the
        # pointer has passed its threshold; a move it has not followed yet is
        # sent again (with a nudge, so that the pointer really moves).
        def followed(step):
            x, y = corner[0] + 5 * step, corner[1] + 4 * step
            self.desktop.run("xdotool", "mousemove", str(x + 1), str(y), "mousemove", str(x), str(y))
            return self.client_geometry()[2] >= w + 5 * step
        for step in range(2, 9):
            self.desktop.wait_for(lambda: followed(step), what="the window to follow the drag")
        self.desktop.run("xdotool", "mouseup", "1")
        image = self.settle("08-dragged", lambda im: im.pixel(PICTURE[0] + 10, PICTURE[1] + 10) != BLACK)
        self.assertNotEqual(image.pixel(PICTURE[0] + 10, PICTURE[1] + 10), BLACK)
        self.assertGreater(self.client_geometry()[2], w)

    def test_09_maximize_and_restore_propose_sizes(self):
        self.restart()
        left, right, top, bottom = self.frame_extents()
        x, y, w, h = self.client_geometry()
        self.desktop.double_click(x + w // 2, y - top // 2)  # on the title bar: maximizes
        image = self.settle("09-maximized", lambda im: im.pixel(PICTURE[0] + 10, PICTURE[1] + 10) != BLACK)
        self.assertNotEqual(image.pixel(PICTURE[0] + 10, PICTURE[1] + 10), BLACK)
        self.assertGreater(self.client_geometry()[2], w)
        _, my, mw, _ = self.client_geometry()
        self.desktop.double_click(mw // 2, my - top // 2)  # and again: restores it
        self.desktop.wait_for(lambda: self.client_geometry()[2:] == (w, h), what="the restored size")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--window-manager", action="store_true",
                        help="also run under openbox")
    add_layout_argument(parser)
    ARGS, rest = parser.parse_known_args()
    take_layout(ARGS.layout)
    loader = unittest.TestLoader()
    suite = loader.loadTestsFromTestCase(ProgramWindow)
    if ARGS.window_manager:
        suite.addTests(loader.loadTestsFromTestCase(ProgramWindowUnderAWindowManager))
    result = unittest.TextTestRunner(verbosity=2, failfast=True).run(suite)
    if not result.wasSuccessful():
        print("Stopped at the first failure: each step starts from the state the one before "
              "left, so the steps after it were not run.")
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
