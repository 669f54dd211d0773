#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the enlarged view of the real program under Xvfb with openbox,
driven with xdotool and read back from screenshots. Opened by the formula
area's menu item and by Ctrl++ (also Ctrl+= and the keypad's plus) in the US
and the Russian layout; its title; ch(20x) fitted in a 1200 x 700 view,
broken into lines with no ink cut; th(2x) large on one line each; the scale
stepped and fitted again; full screen; the main window's presses followed;
closing the main window ends the program. On a 2x desktop, th(2x) at the
view's scale 2 twice as tall in the screen's pixels as on a 1x one, and drawn
at the screen's resolution.

    view_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                 --layout build/e2e-layout.json

The steps of EnlargedView run in order on one running program; the run stops
at the first failure.
"""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from desktop import (drawn_at_double_resolution, launch, load_layout, load_menu,  # noqa: E402
                     merge_resources, open_desktop, program_main, unscaled_env)

ARGS = LAYOUT = MENU = ITEMS = None
WHITE = (255, 255, 255)
VIEW_SIZE = (1200, 700)
OPENING_KEYS = ("ctrl+plus", "ctrl+equal", "ctrl+KP_Add")


def take_arguments(arguments):
    global ARGS, LAYOUT, MENU, ITEMS
    ARGS = arguments
    LAYOUT = load_layout(arguments.layout)
    MENU, ITEMS = load_menu(arguments.layout)


# Ink is black or the grey of a glyph's edge on the white view: a red
# channel below 160 (the formula is drawn in greys only).
INK = bytes(1 if v < 160 else 0 for v in range(256))


def ink_marks(image):
    """Per row, a byte for each pixel: 1 where there is ink."""
    red = image.rgb[0::3]
    marks = red.translate(INK)
    return [marks[y * image.width:(y + 1) * image.width] for y in range(image.height)]


def ink_rows(image, left=0, right=None):
    """The rows with ink, in the columns from left to right (exclusive)."""
    return [y for y, row in enumerate(ink_marks(image)) if 1 in row[left:right]]


def bands(rows):
    """Runs of rows with ink, as (first, last), apart by at least a blank row."""
    runs = []
    for y in rows:
        if runs and y == runs[-1][1] + 1:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    return [tuple(r) for r in runs]


def ink_box(image):
    """(left, top, right, bottom) of the ink, or None."""
    marks = ink_marks(image)
    rows = [y for y, row in enumerate(marks) if 1 in row]
    if not rows:
        return None
    left = min(marks[y].find(1) for y in rows)
    right = max(marks[y].rfind(1) for y in rows)
    return left, rows[0], right, rows[-1]


class EnlargedView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = open_desktop(cls.addClassCleanup, window_manager="openbox", size="1920x1080")
        cls.artifacts = os.path.join(ARGS.artifacts, "view")
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.program = launch(cls.addClassCleanup, [ARGS.program], env=cls.desktop.env())
        cls.window = cls.desktop.find_window("^Kestrin2009$")
        cls.desktop.wait_for(lambda: cls.desktop.client_geometry(cls.window), what="the window")

    # --- driving ---------------------------------------------------------------
    def keys(self, *keys):
        """Keys pressed as on the keyboard, to whatever has the focus."""
        self.desktop.run("xdotool", "key", "--delay", "30", *keys)

    def press(self, button, n):
        # The main window activated first: keys typed right after a click
        # that moves the focus from the view can reach the view.
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.desktop.click(self.window, *LAYOUT["Edit1"].centre)
        self.keys("ctrl+a", "BackSpace", *list(str(n)))
        self.desktop.click(self.window, *LAYOUT[button].centre)

    def view(self, title, seconds=None):
        """The view's window once it is mapped and named `title`'s left side."""
        return self.desktop.find_window("^Kestrin2009 — %s$" % title.replace("(", "\\(")
                                        .replace(")", "\\)"), seconds)

    def views(self):
        out = self.desktop.run("xdotool", "search", "--onlyvisible", "--name", "^Kestrin2009 — ",
                               check=False)
        return out.split()

    def wait_closed(self):
        self.desktop.wait_for(lambda: not self.views(), what="the view to close")

    def shot(self, window, name):
        return self.desktop.capture(window, os.path.join(self.artifacts, name + ".png"))

    def settled_shot(self, window, name):
        """A screenshot of the view once two in a row are the same."""
        last = [None]

        def same():
            image = self.shot(window, name)
            done = last[0] is not None and image.rgb == last[0].rgb and ink_rows(image)
            last[0] = image
            return done
        self.desktop.wait_for(same, what="the view drawn")
        return last[0]

    def size_view(self, window, size):
        self.desktop.run("xdotool", "windowsize", window, str(size[0]), str(size[1]))
        self.desktop.wait_for(lambda: self.desktop.client_geometry(window)[2:] == size,
                              what="the view at %dx%d" % size)

    def fullscreen(self, window):
        return "_NET_WM_STATE_FULLSCREEN" in self.desktop.run(
            "xprop", "-id", window, "_NET_WM_STATE", check=False)

    def open_by_menu(self):
        item = next(i for i in ITEMS if i.name == "ShowLarge1")
        x, y = LAYOUT["Image1"].left + 100, LAYOUT["Image1"].top + 50
        self.desktop.click(self.window, x, y, button=3)

        def menu():
            out = self.desktop.run("xdotool", "search", "--onlyvisible", "--class", "^kestrin2009$",
                                   check=False).split()
            others = [w for w in out if int(w) != int(self.window)]
            return others[0] if others else None
        shown = self.desktop.wait_for(menu, what="the formula area's menu")
        self.desktop.click_menu_item(shown, item, MENU)

    # --- the steps ---------------------------------------------------------------
    def test_01_the_menu_item_opens_the_view_titled_by_the_left_side(self):
        self.press("Button3", 7)
        self.__class__.main_before = self.settled_shot(self.window, "main-th7")
        self.open_by_menu()
        view = self.view("th(7x)")
        x, y, width, height = self.desktop.client_geometry(view)
        # About two thirds of the screen, centred.
        self.assertAlmostEqual(width, 1920 * 2 / 3, delta=30)
        self.assertAlmostEqual(height, 1080 * 2 / 3, delta=60)
        self.assertAlmostEqual(x + width / 2, 960, delta=20)
        self.assertAlmostEqual(y + height / 2, 540, delta=30)
        self.settled_shot(view, "th7")
        self.keys("Escape")
        self.wait_closed()
        # The main window shows what it showed, pixel for pixel.
        self.assertEqual(self.shot(self.window, "main-th7-after").rgb,
                         self.main_before.rgb)

    def test_02_ctrl_plus_opens_it_from_the_main_window_in_both_layouts(self):
        for layout in ("us", "ru"):
            self.desktop.run("setxkbmap", layout)
            self.addCleanup(self.desktop.run, "setxkbmap", "us")
            for key in OPENING_KEYS:
                with self.subTest(layout=layout, key=key):
                    for control in ("Button3", "Edit1"):
                        self.desktop.click(self.window, *LAYOUT[control].centre)
                        self.keys(key)
                        self.view("th(7x)")
                        # Pressed again from the main window: no second view.
                        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
                        self.keys(key)
                        self.assertEqual(len(self.views()), 1)
                        self.desktop.run("xdotool", "windowactivate", "--sync", self.views()[0])
                        self.keys("Escape")
                        self.wait_closed()

    def test_03_ch20_fits_a_1200_by_700_view_in_lines_with_no_ink_cut(self):
        self.press("Button1", 20)
        self.keys("ctrl+plus")
        view = self.view("ch(20x)")
        self.__class__.view_window = view
        self.size_view(view, VIEW_SIZE)
        image = self.settled_shot(view, "ch20-fitted")
        left, top, right, bottom = ink_box(image)
        self.assertGreater(left, 8)
        self.assertGreater(top, 8)
        self.assertLess(right, image.width - 8)
        self.assertLess(bottom, image.height - 8)
        self.assertGreaterEqual(len(bands(ink_rows(image))), 2)
        self.__class__.fitted_height = bottom - top

    def test_04_the_scale_steps_and_comes_back_to_the_fit(self):
        view = self.view_window
        self.keys("ctrl+plus")
        larger = self.settled_shot(view, "ch20-larger")
        box = ink_box(larger)
        # Larger: it reaches further down, or past the view's foot.
        self.assertTrue(box[3] - box[1] > self.fitted_height or box[3] >= larger.height - 30)
        self.keys("ctrl+minus", "ctrl+minus")
        smaller = self.settled_shot(view, "ch20-smaller")
        box = ink_box(smaller)
        self.assertLess(box[3] - box[1], self.fitted_height)
        self.keys("ctrl+0")
        fitted = self.settled_shot(view, "ch20-fit-again")
        box = ink_box(fitted)
        self.assertEqual(box[3] - box[1], self.fitted_height)

    def test_05_a_press_in_the_main_window_shows_in_the_view_th2_on_one_line_each(self):
        opened = self.view_window  # test_03's view: without it there is nothing to wait for
        self.press("Button3", 2)
        view = self.view("th(2x)")
        self.assertEqual(view, opened)
        # Raised, so that the main window covers none of it in the screenshot.
        self.desktop.run("xdotool", "windowactivate", "--sync", view)
        image = self.settled_shot(view, "th2")
        # Right of the left side, which stands across the bar.
        left, _, right, _ = ink_box(image)
        runs = bands(ink_rows(image, left + (right - left) * 2 // 3, right + 1))
        # The numerator, the bar, the denominator: each part on one line.
        self.assertEqual(len(runs), 3, runs)
        numerator = runs[0][1] - runs[0][0] + 1
        self.assertGreaterEqual(numerator, 4 * 12)  # four times the area's letters at least

    def test_06_f11_is_full_screen_esc_leaves_it_and_then_closes(self):
        view = self.view_window
        self.desktop.run("xdotool", "windowactivate", "--sync", view)
        self.keys("F11")
        self.desktop.wait_for(lambda: self.fullscreen(view), what="_NET_WM_STATE_FULLSCREEN")
        self.desktop.wait_for(lambda: self.desktop.client_geometry(view)[2:] == (1920, 1080),
                              what="the view over the screen")
        image = self.settled_shot(view, "th2-full-screen")
        left, top, right, bottom = ink_box(image)
        self.assertAlmostEqual((left + right) / 2, 960, delta=40)
        self.assertAlmostEqual((top + bottom) / 2, 540, delta=40)
        self.keys("Escape")
        self.desktop.wait_for(lambda: not self.fullscreen(view), what="full screen left")
        self.assertTrue(self.views())
        self.keys("Escape")
        self.wait_closed()

    def test_07_closing_the_main_window_closes_the_view_and_ends_the_program(self):
        self.desktop.click(self.window, *LAYOUT["Button1"].centre)
        self.keys("ctrl+plus")
        self.view("ch(2x)")
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.keys("alt+F4")
        self.assertEqual(self.program.wait(60), 0)


class EnlargedViewAt200Percent(unittest.TestCase):
    """th(2x) at the view's scale 2, on a desktop at 96 dpi and on one at 192."""

    def view_at_scale_2(self, ratio):
        """The view's screenshot and the main window's, on a desktop at ratio."""
        desktop = open_desktop(self.addCleanup, window_manager="openbox", size="2560x1600")
        if ratio == 2:
            merge_resources(desktop, "Xft.dpi: 192\n")
        program = launch(self.addCleanup, [ARGS.program], env=unscaled_env(desktop))
        window = desktop.find_window("^Kestrin2009$", program=program)
        artifacts = os.path.join(ARGS.artifacts, "view")
        os.makedirs(artifacts, exist_ok=True)

        def click(point):
            desktop.click(window, *(round(v * ratio) for v in point))

        def keys(*keys):
            desktop.run("xdotool", "key", "--delay", "30", *keys)

        def settled(window, name):
            last = [None]

            def same(image):
                done = last[0] is not None and image.rgb == last[0].rgb and ink_rows(image)
                last[0] = image
                return done
            return desktop.capture_until(window, os.path.join(artifacts, name + ".png"), same,
                                         program=program)

        click(LAYOUT["Edit1"].centre)
        keys("ctrl+a", "BackSpace", "2")
        click(LAYOUT["Button3"].centre)
        main = settled(window, "main-th2-%dx" % ratio)
        keys("ctrl+plus")
        view = desktop.find_window("^Kestrin2009 — th\\(2x\\)$", program=program)
        size = (800 * ratio, 500 * ratio)
        desktop.run("xdotool", "windowsize", view, *map(str, size))
        desktop.wait_for(lambda: desktop.client_geometry(view)[2:] == size, what="the view sized")
        desktop.run("xdotool", "windowactivate", "--sync", view)
        # Down to the least scale, 1, whatever the fit was (more presses than
        # there are steps); then two steps up, over 1.5 to 2.
        keys(*["ctrl+minus"] * 8, "ctrl+plus", "ctrl+plus")
        return settled(view, "th2-scale-2-%dx" % ratio), main

    def test_glyphs_are_twice_as_tall_and_drawn_at_the_screens_resolution(self):
        at_1x, _ = self.view_at_scale_2(1)
        rows = ink_rows(at_1x)
        at_2x, _ = self.view_at_scale_2(2)
        rows_2x = ink_rows(at_2x)
        self.assertAlmostEqual(rows_2x[-1] - rows_2x[0], 2 * (rows[-1] - rows[0]), delta=3)
        self.assertTrue(drawn_at_double_resolution(at_2x),
                        "the view's glyphs at 2x are a 1x drawing enlarged")


if __name__ == "__main__":
    sys.exit(program_main([EnlargedView, EnlargedViewAt200Percent], take_arguments))
