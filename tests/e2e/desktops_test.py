#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program on the desktops its users have: a dark palette (through Qt's
KDE theme), a window manager that maximizes it as it maps it, the keypad's
Enter, a Wayland session (weston) and a start with no runtime folder.

    desktops_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                     --layout build/e2e-layout.json
"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
from desktop import (PATIENCE, Weston, have_tools, launch, load_layout, open_desktop,  # noqa: E402
                     outer_bounds, program_main, start_window_manager, stop)
import make_picture  # noqa: E402

ARGS = None

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
AQUA = (0, 255, 255)

# Where things are in the window's client area, from the layout file.
TITLE_BAND = FORMULA = PICTURE = ENTRY = BUTTONS = WINDOW = None


def take_layout(path):
    global TITLE_BAND, FORMULA, PICTURE, ENTRY, BUTTONS, WINDOW
    layout = load_layout(path)
    WINDOW = tuple(layout["Form1"])
    TITLE_BAND, FORMULA, PICTURE = layout["Label1"], layout["Image1"], layout["Image2"]
    ENTRY = layout["Edit1"].centre
    BUTTONS = {"ch": layout["Button1"].centre, "th": layout["Button3"].centre}

BREEZE_DARK = """\
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=252,252,252
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
"""

MAXIMIZE_ON_MAP = """\
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="kestrin2009">
      <maximized>yes</maximized>
    </application>
  </applications>
  <mouse>
    <context name="Titlebar">
      <mousebind button="Left" action="DoubleClick"><action name="ToggleMaximize"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""


def luminance(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def ink_contrast(image, rect, background):
    """How far the text in rect stands out from its background: the contrast
    of the pixel that differs most from it (the glyphs' cores)."""
    left, top, width, height = rect
    return max(contrast(image.pixel(left + x, top + y), background)
               for y in range(height) for x in range(width))


def client_origin(image):
    """Where the client area starts in a screenshot: from the title band's
    top-left corner, the first cyan pixel."""
    for y in range(image.height):
        for x in range(image.width):
            if image.pixel(x, y) == AQUA:
                return x - TITLE_BAND[0], y - TITLE_BAND[1]
    return None


def picture_painted(image, origin=(0, 0)):
    expected = make_picture.draw()
    return all(image.pixel(origin[0] + PICTURE[0] + x, origin[1] + PICTURE[1] + y) ==
               tuple(expected[y - 1][x - 1])
               for y in range(1, PICTURE[3]) for x in range(1, PICTURE[2]))


def bar_drawn(image, origin=(0, 0)):
    """th(1x)'s fraction bar, x 11 to 40 of the formula area's row 42."""
    y = origin[1] + FORMULA[1] + 42
    return all(image.pixel(origin[0] + FORMULA[0] + x, y) == BLACK for x in range(11, 41))


def formula_inked(image):
    return any(image.pixel(FORMULA[0] + x, FORMULA[1] + y) != WHITE
               for y in range(FORMULA[3]) for x in range(FORMULA[2]))


class ProgramOnADesktop(unittest.TestCase):
    """One run of the program on a desktop set up by the test."""

    def setUp(self):
        self.program = None
        self.artifacts = os.path.join(ARGS.artifacts, "desktops")
        os.makedirs(self.artifacts, exist_ok=True)

    def start_desktop(self):
        return open_desktop(self.addCleanup)

    def start_program(self, env):
        program = launch(self.addCleanup, [ARGS.program], env=env, stderr=subprocess.PIPE, text=True)
        self.addCleanup(program.stderr.close)  # run after the stop registered above
        self.program = program
        return program

    def screenshot(self, desktop, window, name, condition, seconds=None):
        """The first screenshot that shows what condition looks for (the
        wait ends early if the program started last ends)."""
        return desktop.capture_until(window, os.path.join(self.artifacts, name + ".png"), condition,
                                     seconds, program=self.program)


class DarkPalette(ProgramOnADesktop):
    def test_formula_and_title_band_stay_legible_on_a_dark_kde_palette(self):
        home = tempfile.mkdtemp(prefix="kestrin-home-")
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        os.makedirs(os.path.join(home, ".config"))
        with open(os.path.join(home, ".config", "kdeglobals"), "w") as f:
            f.write(BREEZE_DARK)
        desktop = self.start_desktop()
        self.start_program(desktop.env(HOME=home, XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5"))
        window = desktop.find_window("^Kestrin2009$", program=self.program)
        shown = self.screenshot(desktop, window, "dark-start", lambda im: client_origin(im) == (0, 0))
        self.assertEqual(shown.pixel(5, 300), (49, 54, 59), "the desktop's dark face")
        desktop.click(window, *BUTTONS["th"])
        drawn = self.screenshot(desktop, window, "dark-th", bar_drawn)
        glyphs = (FORMULA[0] + 12, FORMULA[1] + 20, 30, 20)  # "th x" of th(1x)'s numerator
        self.assertGreaterEqual(ink_contrast(drawn, glyphs, WHITE), 4.5)
        self.assertGreaterEqual(ink_contrast(drawn, TITLE_BAND, AQUA), 4.5)


class MaximizedStart(ProgramOnADesktop):
    def start_maximized(self):
        """The program under openbox with a rule that maximizes it as it maps
        it; returns the desktop, the window and a check that it is maximized."""
        if not have_tools("openbox"):
            self.skipTest("openbox is not installed")
        rc = tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False)
        rc.write(MAXIMIZE_ON_MAP)
        rc.close()
        self.addCleanup(os.unlink, rc.name)
        desktop = self.start_desktop()
        openbox = start_window_manager(desktop, "openbox", "--config-file", rc.name)
        self.addCleanup(stop, openbox)
        self.start_program(desktop.env())
        window = desktop.find_window("^Kestrin2009$", program=self.program)

        def maximized():
            state = desktop.run("xprop", "-id", window, "_NET_WM_STATE", check=False)
            width = desktop.client_geometry(window)[2]
            return "_NET_WM_STATE_MAXIMIZED_HORZ" in state and "_NET_WM_STATE_MAXIMIZED_VERT" in state \
                and width > 1000
        desktop.wait_for(maximized, what="the window maximized")
        self.screenshot(desktop, window, "maximized-start", picture_painted)
        return desktop, window, maximized

    def test_a_window_manager_rule_maximizes_the_window_with_its_picture(self):
        desktop, window, maximized = self.start_maximized()
        # Whatever the start-up does after the first paint, the window stays
        # maximized: a press comes after all of it.
        desktop.click(window, *BUTTONS["th"])
        self.screenshot(desktop, window, "maximized-th", bar_drawn)
        self.assertTrue(maximized())

    def test_restoring_it_gives_the_designed_bounds(self):
        desktop, window, maximized = self.start_maximized()
        # A double click on the title bar, above the client area, restores it.
        y = desktop.client_geometry(window)[1]
        desktop.double_click(300, y // 2)
        desktop.wait_for(lambda: not maximized(), what="the window restored")
        try:
            desktop.wait_for(lambda: outer_bounds(desktop, window) == WINDOW, what="the bounds")
        except AssertionError:
            self.assertEqual(outer_bounds(desktop, window), WINDOW)


class KeypadEnter(ProgramOnADesktop):
    def test_the_keypads_enter_presses_the_focused_button(self):
        desktop = self.start_desktop()
        self.start_program(desktop.env())
        window = desktop.find_window("^Kestrin2009$", program=self.program)
        self.screenshot(desktop, window, "keypad-start", lambda im: client_origin(im) == (0, 0))
        desktop.click(window, *ENTRY)
        desktop.key(window, "Tab")  # from the entry to "ch"
        desktop.key(window, "KP_Enter")
        self.screenshot(desktop, window, "keypad-enter-ch", formula_inked)


class QuietStart(ProgramOnADesktop):
    def run_until_shown(self, env):
        desktop = self.start_desktop()
        env = dict(desktop.env(), **env)
        for name in [k for k, v in env.items() if v is None]:
            del env[name]
        program = self.start_program(env)
        window = desktop.find_window("^Kestrin2009$", program=self.program)
        self.screenshot(desktop, window, "quiet-start", lambda im: client_origin(im) == (0, 0))
        desktop.click(window, *BUTTONS["th"])
        self.screenshot(desktop, window, "quiet-th", bar_drawn)
        program.terminate()
        said = program.communicate(timeout=PATIENCE)[1]
        # Its last word is why it ended.
        ended = "kestrin2009: ended by signal %d (SIGTERM)\n" % signal.SIGTERM
        self.assertTrue(said.endswith(ended), said)
        return said[:-len(ended)]

    def test_no_runtime_folder_is_no_reason_to_write_to_standard_error(self):
        self.assertEqual(self.run_until_shown({"XDG_RUNTIME_DIR": None}), "")

    def test_a_runtime_folder_others_can_read_is_still_reported(self):
        runtime = tempfile.mkdtemp(prefix="kestrin-runtime-")
        self.addCleanup(shutil.rmtree, runtime, ignore_errors=True)
        os.chmod(runtime, stat.S_IRWXU | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)
        self.assertIn("runtime directory", self.run_until_shown({"XDG_RUNTIME_DIR": runtime}))


class WaylandSession(ProgramOnADesktop):
    def test_runs_natively_on_weston_draws_resizes_and_closes(self):
        if not have_tools("weston"):
            self.skipTest("weston is not installed")
        desktop = self.start_desktop()
        weston = Weston(desktop).__enter__()
        self.addCleanup(weston.__exit__, None, None, None)
        program = self.start_program(weston.env())
        shown = self.screenshot(desktop, weston.window, "wayland-start", client_origin)
        origin = client_origin(shown)
        self.assertFalse(picture_painted(shown, origin))
        weston.click(origin[0] + BUTTONS["th"][0], origin[1] + BUTTONS["th"][1])
        self.screenshot(desktop, weston.window, "wayland-th", lambda im: bar_drawn(im, origin))
        # The window's own title bar, drawn by Qt: maximize, then close.
        weston.click(*self.title_button(shown, origin, "maximize"))
        maximized = self.screenshot(desktop, weston.window, "wayland-maximized",
                                    lambda im: client_origin(im) not in (None, origin) and
                                    picture_painted(im, client_origin(im)))
        weston.click(*self.title_button(maximized, client_origin(maximized), "close"))
        self.assertEqual(program.wait(PATIENCE), 0)

    def test_a_wayland_display_nobody_serves_is_said_plainly(self):
        runtime = tempfile.mkdtemp(prefix="kestrin-runtime-")
        self.addCleanup(shutil.rmtree, runtime, ignore_errors=True)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="nobody-here")
        result = subprocess.run([ARGS.program], env=env, capture_output=True, text=True,
                                timeout=PATIENCE)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn('cannot reach the Wayland display "nobody-here"', result.stderr)

    @staticmethod
    def title_button(image, origin, which):
        """The centre of a button at the right end of the window's title bar."""
        face = image.pixel(origin[0] + 5, origin[1] + 300)
        right = origin[0] + 600
        while right + 1 < image.width and image.pixel(right + 1, origin[1] + 300) == face:
            right += 1
        return right - {"close": 17, "maximize": 39}[which], origin[1] - 16


def take_arguments(arguments):
    global ARGS
    ARGS = arguments
    take_layout(arguments.layout)


if __name__ == "__main__":
    sys.exit(program_main([DarkPalette, MaximizedStart, KeypadEnter, QuietStart, WaylandSession],
                          take_arguments))
