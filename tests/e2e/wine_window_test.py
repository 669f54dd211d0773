#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows build's real window under Wine, on Xvfb with openbox: every step
of window_test.py under a window manager (start, the entry, th and ch, the
scroll bar, a resize that paints every pixel of the picture as its data says,
Alt+F4 closing with status 0, a border drag, maximize and restore), and what
Windows adds: the four buttons by mouse and by keyboard (Tab from the entry
through the buttons to the scroll bar, Space and Return on each button), and
the captions clear of their neighbours in the face Windows draws them in.

    wine_window_test.py --program build-windows/kestrin2009-wine \
                        --artifacts build-windows/e2e-artifacts --layout build-windows/e2e-layout.json

--program is a command that starts kestrin2009.exe under Wine (tools/windows-test
writes one).
"""
import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_test as steps  # noqa: E402
from desktop import add_layout_argument, texts_clear_their_neighbours  # noqa: E402


def formula(image):
    return image.region(*steps.FORMULA)


class WineWindow(steps.ProgramWindowUnderAWindowManager):
    def test_00_the_outer_size_includes_the_frame(self):
        self.skipTest("Wine lays a Windows frame over the window manager's in a way of its own "
                      "(under openbox the client is 609 x 360 at 192, 184): where the outer "
                      "bounds fall there is Wine's doing, not the program's")

    def test_01b_the_captions_clear_their_neighbours(self):
        texts_clear_their_neighbours(self, self.shot("01b-captions"))

    def test_06b_the_buttons_answer_the_mouse_space_and_return(self):
        # Each button's formula for n = 3, pressed with the mouse; each differs
        # from the one before, so a press that did nothing shows.
        self.set_entry("3")
        drawn = {}
        last = formula(self.shot("06b-before"))
        for name in ("ch", "sh", "th", "cth"):
            self.press(name)
            image = self.settle("06b-" + name, lambda im: formula(im) != last)
            drawn[name] = last = formula(image)
            self.assertNotEqual(steps.ink_columns(image), [], name)
        # Tab runs from the entry through ch, sh, th and cth; Space and Return
        # press the button with the focus.
        self.desktop.click(self.window, *steps.ENTRY)
        for name, key in (("ch", "space"), ("sh", "Return"), ("th", "space"), ("cth", "Return")):
            self.desktop.key(self.window, "Tab", key)
            image = self.settle("06b-key-" + name, lambda im: formula(im) == drawn[name])
            self.assertTrue(formula(image) == drawn[name], "%s on %s" % (key, name))
        # and then to the scroll bar, whose End moves cth(3x) to its last character.
        self.desktop.key(self.window, "Tab", "End")
        image = self.settle("06b-key-bar", lambda im: formula(im) != drawn["cth"])
        self.assertTrue(formula(image) != drawn["cth"], "End on the scroll bar")
        self.desktop.key(self.window, "Home")
        self.settle("06b-key-bar-home", lambda im: formula(im) == drawn["cth"])


def run(steps_module, cases, failfast=True):
    """Runs the cases of a script whose steps live in steps_module (which
    takes the program, artifacts and layout arguments); 0 when all pass."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    add_layout_argument(parser)
    steps_module.ARGS = parser.parse_args()
    steps_module.take_layout(steps_module.ARGS.layout)
    suite = unittest.TestSuite(unittest.TestLoader().loadTestsFromTestCase(case) for case in cases)
    result = unittest.TextTestRunner(verbosity=2, failfast=failfast).run(suite)
    if failfast and not result.wasSuccessful():
        print("Stopped at the first failure: each step starts from the state the one before "
              "left, so the steps after it were not run.")
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(run(steps, [WineWindow]))
