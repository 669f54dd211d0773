#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the real program started at a formula from its command line.
A wrong argument is said on the standard error with the usage line, in
Russian, and the program ends with status 2 before it looks for a desktop;
--help prints the usage on the standard output. Under Xvfb with openbox,
`kestrin2009 th 13` shows the window as typing 13 and pressing "th" does, and
`--large`, `--full-screen`, `--derivation` open the view (in full screen)
and the derivation over it.

    command_line_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                         --layout build/e2e-layout.json
"""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from desktop import LOCALE, launch, load_layout, open_desktop, program_main, stop  # noqa: E402

ARGS = LAYOUT = None
USAGE = "Использование: kestrin2009 [ch|sh|th|cth n [--large] [--full-screen] [--derivation]]"


def take_arguments(arguments):
    global ARGS, LAYOUT
    ARGS = arguments
    LAYOUT = load_layout(arguments.layout)


def without_desktop():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(LOCALE)
    return env


class WrongArguments(unittest.TestCase):
    def test_a_wrong_argument_says_the_usage_and_ends_with_status_2(self):
        cases = [
            (["tg", "3"], "функция — ch, sh, th или cth, а не «tg»"),
            (["th", "0"], "n — целое число от 1 до 20, а не «0»"),
            (["th", "21"], "n — целое число от 1 до 20, а не «21»"),
            (["th", "-3"], "неизвестный параметр «-3»"),
            (["th", "x"], "n — целое число от 1 до 20, а не «x»"),
            (["th"], "после функции нужно n, целое число от 1 до 20"),
            (["th", "3", "4"], "лишний аргумент «4»"),
            (["--large"], "«--large» — только вместе с функцией и n"),
            (["th", "3", "--big"], "неизвестный параметр «--big»"),
            (["-platform", "offscreen"], "неизвестный параметр «-platform»"),
        ]
        for arguments, said in cases:
            with self.subTest(arguments=arguments):
                # No desktop: a wrong argument is said before the program
                # looks for one (status 2, not the missing desktop's 1).
                result = subprocess.run([ARGS.program] + arguments, env=without_desktop(),
                                        capture_output=True, text=True, timeout=30)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, "kestrin2009: %s\n%s\n" % (said, USAGE))

    def test_help_prints_the_usage_on_the_standard_output(self):
        result = subprocess.run([ARGS.program, "--help"], env=without_desktop(),
                                capture_output=True, text=True, timeout=30)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(result.stdout.splitlines()[0], USAGE)
        for option in ("--large", "--full-screen", "--derivation"):
            self.assertIn(option, result.stdout)


class StartedAtAFormula(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = open_desktop(cls.addClassCleanup, window_manager="openbox", size="1280x800")
        cls.artifacts = os.path.join(ARGS.artifacts, "command-line")
        os.makedirs(cls.artifacts, exist_ok=True)

    def start(self, *arguments):
        program = launch(self.addCleanup, [ARGS.program, *arguments], env=self.desktop.env())
        window = self.desktop.find_window("^Kestrin2009$", program=program)
        self.desktop.wait_for(lambda: self.desktop.client_geometry(window), what="the window",
                              program=program)
        return program, window

    def formula_area(self, image):
        area = LAYOUT["Image1"]
        return image.region(area.left, area.top, area.width, area.height)

    def settled(self, window, name, program):
        """A screenshot of the window once two in a row are the same."""
        last = [None]
        path = os.path.join(self.artifacts, name + ".png")

        def same():
            image = self.desktop.capture(window, path)
            done = last[0] is not None and image.rgb == last[0].rgb
            last[0] = image
            return done
        self.desktop.wait_for(same, what="%s drawn" % name, program=program)
        return last[0]

    def window_named(self, title, program):
        pattern = "^Kestrin2009 — %s$" % title.replace("(", "\\(").replace(")", "\\)")
        return self.desktop.find_window(pattern, program=program)

    def fullscreen(self, window):
        return "_NET_WM_STATE_FULLSCREEN" in self.desktop.run(
            "xprop", "-id", window, "_NET_WM_STATE", check=False)

    def stacking(self):
        out = self.desktop.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in out.partition("#")[2].replace(",", " ").split()]

    def test_th_13_shows_what_typing_13_and_pressing_th_shows(self):
        # As a person gets it: 13 typed into the entry, "th" clicked.
        program, window = self.start()
        self.desktop.click(window, *LAYOUT["Edit1"].centre)
        self.desktop.run("xdotool", "key", "--delay", "30", "ctrl+a", "BackSpace", "1", "3")
        self.desktop.click(window, *LAYOUT["Button3"].centre)
        typed = self.settled(window, "typed-th13", program)
        stop(program)

        program, window = self.start("th", "13")
        started = self.settled(window, "started-th13", program)
        self.assertEqual(self.formula_area(started), self.formula_area(typed),
                         "the formula area as after typing 13 and pressing th")
        # The entry holds 13: a press of th now changes nothing but the
        # focus, which then stands where the typed run left it.
        self.desktop.click(window, *LAYOUT["Button3"].centre)
        self.assertEqual(self.settled(window, "started-th13-pressed", program).rgb, typed.rgb)

    def test_large_full_screen_and_derivation_open_over_the_main_window(self):
        program, window = self.start("cth", "7", "--derivation", "--full-screen")
        view = self.window_named("cth(7x)", program)
        derivation = self.window_named("вывод cth(7x)", program)
        self.desktop.wait_for(lambda: self.fullscreen(view), what="the view in full screen",
                              program=program)
        self.assertFalse(self.fullscreen(derivation))
        order = self.stacking()
        self.assertLess(order.index(int(window)), order.index(int(derivation)))
        self.assertLess(order.index(int(derivation)), order.index(int(view)))

    def test_large_alone_opens_the_view_in_a_window(self):
        program, window = self.start("ch", "20", "--large")
        view = self.window_named("ch(20x)", program)
        self.assertFalse(self.fullscreen(view))
        self.assertEqual(self.desktop.run("xdotool", "search", "--onlyvisible", "--name",
                                          "^Kestrin2009 — вывод", check=False), "")


if __name__ == "__main__":
    sys.exit(program_main([WrongArguments, StartedAtAFormula], take_arguments))
