#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the real program on desktops scaled by Xft.dpi (192 for 2x,
144 for 1.5x), with none of Qt's own scaling variables set. The window takes
its scaled size, the formula is drawn at the screen's resolution and the
layout's numbers keep their meaning in layout pixels.

    scale_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                  --layout build/e2e-layout.json
"""
import math
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from desktop import (launch, load_layout, merge_resources, open_desktop,  # noqa: E402
                     outer_bounds, program_main, unscaled_env)
import make_picture  # noqa: E402

ARGS = None
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# In layout pixels, in the window's client area, from the layout file.
FORMULA = PICTURE = TH_BUTTON = LAYOUT_WINDOW = LAYOUT_BOUNDS = None


def take_layout(path):
    global FORMULA, PICTURE, TH_BUTTON, LAYOUT_WINDOW, LAYOUT_BOUNDS
    layout = load_layout(path)
    LAYOUT_BOUNDS = tuple(layout["Form1"])
    FORMULA, PICTURE = layout["Image1"], layout["Image2"]
    TH_BUTTON = layout["Button3"].centre
    LAYOUT_WINDOW = (layout["Form1"].width, layout["Form1"].height)


class ScaledDesktop:
    dpi = None
    ratio = None
    window_manager = None

    @classmethod
    def setUpClass(cls):
        # The window stands at its layout position times the ratio; the screen
        # must hold all of it for a screenshot to.
        cls.desktop = open_desktop(cls.addClassCleanup, window_manager=cls.window_manager,
                                   size="2560x1600")
        merge_resources(cls.desktop, "Xft.dpi: %d\n" % cls.dpi)
        cls.artifacts = os.path.join(ARGS.artifacts, "scale-%d" % cls.dpi)
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.program = launch(cls.addClassCleanup, [ARGS.program], env=unscaled_env(cls.desktop))
        cls.window = cls.desktop.find_window("^Kestrin2009$", program=cls.program)

        def first_painted(image):  # the picture area white but for the block of (10, 10)
            left, top = (math.floor(v * cls.ratio + 0.5) for v in PICTURE[:2])
            x, y = left + math.floor(10 * cls.ratio), top + math.floor(10 * cls.ratio)
            return image.pixel(x, y) == BLACK and \
                image.pixel(left + math.floor(11 * cls.ratio), y) == WHITE
        cls.desktop.capture_until(cls.window, os.path.join(cls.artifacts, "first-paint.png"),
                                  first_painted, program=cls.program)

    # Layout pixels to the screen's: a block starts at floor(v * ratio); the
    # areas themselves stand where the window's painter rounds their corner.
    def device(self, v):
        return math.floor(v * self.ratio)

    def origin(self, area):
        return (math.floor(area[0] * self.ratio + 0.5), math.floor(area[1] * self.ratio + 0.5))

    def settle(self, name, condition, seconds=None):
        return self.desktop.capture_until(self.window, os.path.join(self.artifacts, name + ".png"),
                                          condition, seconds, must=False, program=self.program)

    def test_01_the_window_takes_its_scaled_size(self):
        geometry = self.desktop.run("xdotool", "getwindowgeometry", self.window)
        size = geometry.split("Geometry:")[1].split()[0]
        width, height = (int(v) for v in size.split("x"))
        for got, layout in zip((width, height), LAYOUT_WINDOW):
            self.assertLessEqual(abs(got - layout * self.ratio), 1, geometry)

    def test_02_th_draws_its_bar_as_solid_device_rows_and_crisp_glyphs(self):
        x, y = (round(v * self.ratio) for v in TH_BUTTON)
        self.desktop.click(self.window, x, y)
        left, top = self.origin(FORMULA)

        def at(image, dx, dy):
            return image.pixel(left + dx, top + dy)
        rows = range(self.device(42), self.device(43))
        columns = range(self.device(11), self.device(41))  # th for n = 1: x 11 to 40
        image = self.settle("th-1", lambda im: at(im, columns[0], rows[0]) == BLACK)
        for dy in range(rows[0] - 1, rows[-1] + 2):
            for dx in range(columns[0] - 1, columns[-1] + 2):
                want = BLACK if dy in rows and dx in columns else WHITE
                self.assertEqual(at(image, dx, dy), want, (dx, dy))

        # A copy of a 1x drawing enlarged by the screen repeats each layout
        # pixel over its block; glyphs drawn at the screen's resolution do not.
        differing = 0
        for dy in range(self.device(FORMULA[3])):
            for dx in range(self.device(FORMULA[2]) - 1):
                same_block = math.floor(dx / self.ratio) == math.floor((dx + 1) / self.ratio)
                if same_block and at(image, dx, dy) != at(image, dx + 1, dy):
                    differing += 1
        self.assertGreater(differing, 50)

    def test_03_after_a_resize_every_picture_pixel_is_a_solid_block(self):
        self.desktop.run("xdotool", "windowsize", self.window,
                         str(round(640 * self.ratio)), str(round(420 * self.ratio)))
        expected = make_picture.draw()
        left, top = self.origin(PICTURE)
        image = self.settle("resized", lambda im: im.pixel(left + self.device(10),
                                                           top + self.device(10)) != BLACK)
        for y in range(PICTURE[3]):
            for x in range(PICTURE[2]):
                want = WHITE if x == 0 or y == 0 else tuple(expected[y - 1][x - 1])
                for dy in range(self.device(y), self.device(y + 1)):
                    for dx in range(self.device(x), self.device(x + 1)):
                        self.assertEqual(image.pixel(left + dx, top + dy), want, (x, y, dx, dy))


class DoubleScale(ScaledDesktop, unittest.TestCase):
    dpi = 192
    ratio = 2.0


class OneAndAHalfScale(ScaledDesktop, unittest.TestCase):
    dpi = 144
    ratio = 1.5


class DoubleScaleUnderAWindowManager(DoubleScale):
    """The frame's outer bounds are the layout's times the scale. The window
    manager draws the frame in screen pixels, the client area inside it is
    whole layout pixels: where the frame is an odd number of screen pixels
    wide or high (openbox: 1 at the sides, 25 in all in height) an edge comes
    within one screen pixel of where the layout puts it."""
    window_manager = "openbox"

    def test_01_the_window_takes_its_scaled_size(self):
        designed = tuple(round(v * self.ratio) for v in LAYOUT_BOUNDS)
        def near():
            got = outer_bounds(self.desktop, self.window)
            return got and all(abs(g - d) <= 1 for g, d in zip(got, designed))
        try:
            self.desktop.wait_for(near, what="the scaled outer bounds")
        except AssertionError:
            self.fail("outer bounds %s, designed %s" % (outer_bounds(self.desktop, self.window),
                                                         designed))


def take_arguments(arguments):
    global ARGS
    ARGS = arguments
    take_layout(arguments.layout)


if __name__ == "__main__":
    sys.exit(program_main([DoubleScale, OneAndAHalfScale, DoubleScaleUnderAWindowManager],
                          take_arguments))
