#!/usr/bin/env python3
"""End-to-end tests of the real program in a real X window: start it, drive it
with the mouse and keyboard through xdotool, and read what it shows from
screenshots taken with ImageMagick.

    window_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts [--window-manager openbox]
"""
import argparse
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import make_picture  # noqa: E402

ARGS = None

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# Where things are in the window's client area.
FORMULA = (202, 59, 367, 117)
PICTURE = (104, 98, 85, 72)
ENTRY = (153, 69)
BUTTONS = {"ch": (55, 104), "sh": (55, 130), "th": (55, 156), "cth": (55, 182)}
SCROLL_RIGHT_ARROW = (202 + 367 - 8, 186)
SCROLL_THUMB_START = (202 + 16 + 4, 186)


def formula_pixel(image, x, y):
    return image.pixel(FORMULA[0] + x, FORMULA[1] + y)


def ink_columns(image):
    """Columns of the formula area that hold anything but white."""
    return [x for x in range(FORMULA[2])
            if any(formula_pixel(image, x, y) != WHITE for y in range(FORMULA[3]))]


class ProgramWindow(unittest.TestCase):
    window_manager = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(cls.window_manager).__enter__()
        cls.artifacts = os.path.join(ARGS.artifacts, cls.window_manager or "bare")
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.program = subprocess.Popen([ARGS.program], env=cls.desktop.env(),
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        cls.window = cls.desktop.find_window("^Kestrin2009$")
        time.sleep(0.3)  # first paint

    @classmethod
    def tearDownClass(cls):
        if cls.program.poll() is None:
            cls.program.terminate()
            cls.program.wait(5)
        cls.desktop.__exit__(None, None, None)

    def shot(self, name):
        return self.desktop.capture(self.window, os.path.join(self.artifacts, name + ".png"))

    def settle(self, name, condition, seconds=5):
        """A screenshot that satisfies condition, taken once the window shows it."""
        last = [None]

        def check():
            last[0] = self.shot(name)
            return condition(last[0])
        try:
            self.desktop.wait_for(check, seconds, name)
        except AssertionError:
            pass
        return last[0]

    def client_geometry(self):
        """Where the window's client area is on the screen: x, y, width, height."""
        info = self.desktop.run("xwininfo", "-id", self.window)
        field = {line.split(":")[0].strip(): line.split(":", 1)[1].strip()
                 for line in info.splitlines() if ":" in line}
        return tuple(int(field[k]) for k in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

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
        time.sleep(0.3)
        self.press("ch")
        image = self.settle("03-empty-ch-end", lambda im: not ink_columns(im))
        self.assertEqual(ink_columns(image), [])
        self.desktop.click(self.window, *SCROLL_RIGHT_ARROW)
        self.desktop.key(self.window, "Home")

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
        at_end = self.settle("05-ch20-end", lambda im: ink_columns(im) and max(ink_columns(im)) <= 22)
        columns = ink_columns(at_end)
        self.assertTrue(columns and min(columns) >= 12 and max(columns) <= 22, columns)  # the last "x"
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
            self.program.wait(10)
            self.assertEqual(self.program.returncode, 0)


class ProgramWindowUnderAWindowManager(ProgramWindow):
    window_manager = "openbox"

    def test_00_the_outer_size_includes_the_frame(self):
        extents = self.desktop.wait_for(
            lambda: self.desktop.run("xprop", "-id", self.window, "_NET_FRAME_EXTENTS", check=False)
            .partition("=")[2].strip(), 10, "frame extents")
        left, right, top, bottom = (int(v) for v in extents.split(","))
        self.desktop.wait_for(
            lambda: self.client_geometry() == (192 + left, 161 + top, 609 - left - right, 383 - top - bottom),
            5, "the frame at 192, 161 and 609 by 383 outside")


    def restart(self):
        """A fresh start of the program, so that its picture area is white again."""
        if self.program.poll() is None:
            self.program.terminate()
        self.program.wait(5)
        cls = type(self)
        cls.program = subprocess.Popen([ARGS.program], env=self.desktop.env(),
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        cls.window = self.desktop.find_window("^Kestrin2009$")
        time.sleep(0.5)
        self.assertEqual(self.shot("restart").pixel(PICTURE[0] + 10, PICTURE[1] + 10), BLACK)

    def frame_extents(self):
        extents = self.desktop.wait_for(
            lambda: self.desktop.run("xprop", "-id", self.window, "_NET_FRAME_EXTENTS", check=False)
            .partition("=")[2].strip(), 10, "frame extents")
        return tuple(int(v) for v in extents.split(","))

    def test_08_a_border_drag_proposes_sizes(self):
        self.restart()
        _, right, _, bottom = self.frame_extents()
        x, y, w, h = self.client_geometry()
        corner = (x + w + right - 2, y + h + bottom - 2)  # the grip at the frame's corner
        self.desktop.run("xdotool", "mousemove", str(corner[0]), str(corner[1]))
        self.desktop.run("xdotool", "mousedown", "1")
        for step in range(1, 9):
            self.desktop.run("xdotool", "mousemove", str(corner[0] + 5 * step), str(corner[1] + 4 * step))
            time.sleep(0.05)
        self.desktop.run("xdotool", "mouseup", "1")
        image = self.settle("08-dragged", lambda im: im.pixel(PICTURE[0] + 10, PICTURE[1] + 10) != BLACK)
        self.assertNotEqual(image.pixel(PICTURE[0] + 10, PICTURE[1] + 10), BLACK)
        self.assertGreater(self.client_geometry()[2], w)

    def test_09_maximize_and_restore_propose_sizes(self):
        self.restart()
        left, right, top, bottom = self.frame_extents()
        x, y, w, h = self.client_geometry()
        title = (x + w // 2, y - top // 2)
        for _ in range(2):  # a double click on the title bar maximizes the window
            self.desktop.run("xdotool", "mousemove", *map(str, title), "click", "--delay", "0", "1")
        image = self.settle("09-maximized", lambda im: im.pixel(PICTURE[0] + 10, PICTURE[1] + 10) != BLACK)
        self.assertNotEqual(image.pixel(PICTURE[0] + 10, PICTURE[1] + 10), BLACK)
        self.assertGreater(self.client_geometry()[2], w)
        _, my, mw, _ = self.client_geometry()
        title = (mw // 2, my - top // 2)
        for _ in range(2):  # and again restores it
            self.desktop.run("xdotool", "mousemove", *map(str, title), "click", "--delay", "0", "1")
        self.desktop.wait_for(lambda: self.client_geometry()[2:] == (w, h), 5, "the restored size")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--window-manager", action="store_true",
                        help="also run under openbox")
    ARGS, rest = parser.parse_known_args()
    loader = unittest.TestLoader()
    suite = loader.loadTestsFromTestCase(ProgramWindow)
    if ARGS.window_manager:
        suite.addTests(loader.loadTestsFromTestCase(ProgramWindowUnderAWindowManager))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
