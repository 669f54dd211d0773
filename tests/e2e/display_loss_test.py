#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""When its X connection breaks (the X server killed under it, or its window
killed with xkill), the program ends as a bare Qt program does: Qt says "The
X11 connection broke" and the status is 1, with no crash on the way out.

    display_loss_test.py --program build/kestrin2009 --layout build/e2e-layout.json
"""
import argparse
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, add_layout_argument, load_layout, run_cases, stop  # noqa: E402

ARGS = None
LAYOUT = None
BLACK = (0, 0, 0)


def bar_drawn(image):
    """th(1x)'s fraction bar, x 11 to 40 of the formula area's row 42."""
    formula = LAYOUT["Image1"]
    return all(image.pixel(formula.left + x, formula.top + 42) == BLACK for x in range(11, 41))


class LosingTheDisplay(unittest.TestCase):
    def test_the_program_ends_with_status_1_and_no_crash(self):
        cases = [
            # what breaks the connection, whether a formula was drawn first
            ("the X server killed at start", "kill the server", False),
            ("the X server killed after a press", "kill the server", True),
            ("the window killed with xkill", "xkill", True),
        ]
        for name, how, press in cases:
            with self.subTest(name), Desktop() as desktop:
                program = subprocess.Popen([ARGS.program], env=desktop.env(),
                                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                           text=True)
                self.addCleanup(program.stderr.close)
                self.addCleanup(stop, program)
                window = desktop.find_window("^Kestrin2009$", program=program)
                if press:  # the faces and glyph cells of a formula are made by now
                    desktop.click(window, *LAYOUT["Button3"].centre)
                    desktop.capture_until(window, None, bar_drawn, program=program)
                if how == "xkill":
                    desktop.run("xkill", "-id", window)
                else:
                    desktop.kill_server()
                status = program.wait(60)
                said = program.stderr.read()
                self.assertEqual(status, 1, said)
                self.assertIn("The X11 connection broke", said)
                self.assertIn("kestrin2009: ended: exit() was called before main returned", said)


def main():
    global ARGS, LAYOUT
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    add_layout_argument(parser)
    ARGS, rest = parser.parse_known_args()
    LAYOUT = load_layout(ARGS.layout)
    return run_cases(LosingTheDisplay, needs=("Xvfb", "xdotool", "xkill"))


if __name__ == "__main__":
    sys.exit(main())
