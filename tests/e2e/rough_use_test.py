#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the real window used roughly. A line of 100 MB pasted into the
entry, by Ctrl+V and through the entry's own menu, from a clipboard owner
that sends it in pieces (xclip sends a text that large by INCR): the program
stays up, draws the number the paste starts with at the next press, and its
peak memory stays under 1 GB. Twenty right clicks on the formula area and
twenty on the entry, each as soon as the menu before it has closed: every one
opens the menu.

    rough_use_test.py --program build/kestrin2009 --layout build/e2e-layout.json
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import add_layout_argument, launch, load_layout, open_desktop, run_cases  # noqa: E402

ARGS = None
LAYOUT = None
PASTED = 100_000_000  # characters: "7" and then letters
MOST_MEMORY = 1 << 30  # bytes at the peak
RIGHT_CLICKS = 20
MENU_PATIENCE = 10  # seconds: a menu opens in a fraction of one even on a loaded machine


class RoughUse(unittest.TestCase):
    def setUp(self):
        self.desktop = open_desktop(self.addCleanup)
        self.program = launch(self.addCleanup, [ARGS.program], env=self.desktop.env())
        self.window = self.desktop.find_window("^Kestrin2009$")

    def windows(self):
        """The program's mapped windows: its own, and a menu while one is open."""
        out = self.desktop.run("xdotool", "search", "--onlyvisible", "--pid",
                               str(self.program.pid), check=False)
        return out.split()

    def menu_open(self):
        return len(self.windows()) > 1

    def formula(self):
        area = LAYOUT["Image1"]
        return self.desktop.capture(self.window).region(*area)

    def press_ch(self, shown=None, after=None):
        """Clicks "ch" (after a step named `after`, if any); returns the
        formula area once it shows `shown`, or once it is no longer the
        cover (nor what it was)."""
        before = self.formula()
        self.desktop.click(self.window, *LAYOUT["Button1"].centre)
        self.desktop.wait_for(
            lambda: self.formula() == shown if shown else self.formula() != before,
            what="the formula drawn" + (" after " + after if after else ""), program=self.program)
        return self.formula()

    def set_entry(self, text):
        self.desktop.click(self.window, *LAYOUT["Edit1"].centre)
        self.desktop.key(self.window, "ctrl+a")
        self.desktop.type(self.window, text)

    def peak_memory(self):
        with open("/proc/%d/status" % self.program.pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) * 1024
        raise AssertionError("no VmHWM for the program")

    def test_a_paste_of_100_mb_leaves_the_program_answering(self):
        self.set_entry("7")
        ch7 = self.press_ch()
        with tempfile.NamedTemporaryFile("w", suffix=".txt") as line:
            line.write("7")
            for _ in range((PASTED - 1) // 1_000_000):
                line.write("a" * 1_000_000)
            line.flush()
            owner = launch(self.addCleanup, ["xclip", "-quiet", "-selection", "clipboard",
                                             "-in", line.name], env=self.desktop.env())
            self.desktop.wait_for(
                lambda: "UTF8_STRING" in self.desktop.run(
                    "xclip", "-selection", "clipboard", "-out", "-target", "TARGETS", check=False),
                what="xclip to own the clipboard", program=owner)
            entry = LAYOUT["Edit1"].centre

            # The menu's "В&ставить" is chosen by the key of "с", which the US
            # layout lacks: bound to a keycode of its own for good, since
            # xdotool would otherwise map one only for the moment of the key,
            # and a loaded program can read the key after the mapping is gone.
            bind_keysym(self.desktop, "Cyrillic_es")

            def by_the_menu():
                self.desktop.click(self.window, *entry, button=3)
                self.desktop.wait_for(self.menu_open, MENU_PATIENCE, "the entry's menu",
                                      program=self.program)
                self.desktop.run("xdotool", "key", "Cyrillic_es")  # "В&ставить"
            ways = [("Ctrl+V", lambda: self.desktop.key(self.window, "ctrl+v")),
                    ("the entry's menu", by_the_menu)]
            for way, paste in ways:  # the second only if the program survived the first
                self.set_entry("1")
                self.assertNotEqual(self.press_ch(), ch7)
                self.desktop.click(self.window, *entry)
                self.desktop.key(self.window, "ctrl+a")
                paste()
                self.press_ch(shown=ch7, after="a paste by " + way)
        self.assertLess(self.peak_memory(), MOST_MEMORY)

    def test_every_right_click_opens_a_menu(self):
        self.press_ch()  # under the cover the formula area has no menu
        for place in ("Image1", "Edit1"):  # the formula area's menu, the entry's own
            x, y = LAYOUT[place].centre
            for click in range(1, RIGHT_CLICKS + 1):
                self.desktop.click(self.window, x, y, button=3)
                try:
                    self.desktop.wait_for(self.menu_open, MENU_PATIENCE, "the menu",
                                          program=self.program)
                except AssertionError as error:
                    self.fail("right click %d of %d on %s opened no menu (%s)"
                              % (click, RIGHT_CLICKS, place, error))
                self.desktop.run("xdotool", "key", "Escape")
                self.desktop.wait_for(lambda: not self.menu_open(), what="the menu to close",
                                      program=self.program)


def bind_keysym(desktop, keysym):
    """Binds keysym to a keycode the keymap leaves empty, unless one has it."""
    table = desktop.run("xmodmap", "-pke")
    if re.search(r"=.*\b%s\b" % keysym, table):
        return
    free = next(int(found.group(1))
                for found in re.finditer(r"^keycode\s+(\d+) =\s*$", table, re.M))
    desktop.run("xmodmap", "-e", "keycode %d = %s" % (free, keysym))


def main():
    global ARGS, LAYOUT
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    add_layout_argument(parser)
    ARGS, rest = parser.parse_known_args()
    LAYOUT = load_layout(ARGS.layout)
    return run_cases(RoughUse, needs=("Xvfb", "xdotool", "xclip", "import"))


if __name__ == "__main__":
    sys.exit(main())
