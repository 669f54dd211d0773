#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the derivation's window of the real program under Xvfb with
openbox. Opened by the formula area's menu item and by Ctrl+Shift+D (in the
Russian layout too), its title, the whole derivation copied by Ctrl+C and
read back with xclip, every formula line checked as an identity in x by a
reader of its own and the last one against the main window's copy, the check
following the x typed, the window following a new press, Ctrl++ and Ctrl+0
sizing the page, and at 200 % its glyphs drawn at the screen's resolution.

    derivation_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                       --layout build/e2e-layout.json

The steps of each case run in order on one running program.
"""
import math
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from desktop import (drawn_at_double_resolution, launch, load_band, load_layout,  # noqa: E402
                     load_menu, merge_resources, open_desktop, program_main, unscaled_env)

ARGS = None
LAYOUT = MENU = ITEMS = BAND = None
SENTINEL = "as it was"
SUPERSCRIPTS = {c: d for d, c in enumerate("⁰¹²³⁴⁵⁶⁷⁸⁹")}
FUNCTIONS = {"ch": math.cosh, "sh": math.sinh, "th": math.tanh,
             "cth": lambda v: 1 / math.tanh(v)}


class FormulaReader:
    """A formula line of the copied derivation, read and evaluated at x:
    sides joined by " = ", each "(sum) / (sum)" or a sum; terms joined by
    " + " or " − ", factors by "·": a number, "ch⁶x", "sh x", "ch(7x)",
    "eˣ", "e⁻ˣ", "(ch x + sh x)⁷"."""

    def __init__(self, text, x):
        self.text, self.x, self.at = text, x, 0

    def sides(self):
        sides = [self.side()]
        while self.take(" = "):
            sides.append(self.side())
        if self.at != len(self.text):
            self.fail("unread text")
        return sides

    def side(self):
        start = self.at
        if self.take("("):
            try:
                top = self.sum()
                if self.take(") / ("):
                    bottom = self.sum()
                    self.expect(")")
                    if self.at == len(self.text) or self.text.startswith(" = ", self.at):
                        return top / bottom
            except ValueError:
                pass
            self.at = start
        return self.sum()

    def sum(self):
        total = -self.term() if self.take("−") else self.term()
        while True:
            if self.take(" + "):
                total += self.term()
            elif self.take(" − "):
                total -= self.term()
            else:
                return total

    def term(self):
        product = self.factor()
        while self.take("·"):
            product *= self.factor()
        return product

    def factor(self):
        number = re.compile(r"[1-9][0-9]*").match(self.text, self.at)
        if number:
            self.at = number.end()
            return int(number.group())
        if self.take("eˣ") or self.take("e^x"):
            return math.exp(self.x)
        if self.take("e⁻ˣ") or self.take("e^-x"):
            return math.exp(-self.x)
        if self.take("("):
            base = self.sum()
            self.expect(")")
            # No exponent is the first power: "(ch x + sh x)" for n = 1.
            return base ** (self.superscripts() or 1)
        for name in ("cth", "ch", "sh", "th"):
            if not self.take(name):
                continue
            if self.take("("):
                multiple = re.compile(r"[0-9]*").match(self.text, self.at)
                self.at = multiple.end()
                self.expect("x)")
                return FUNCTIONS[name](int(multiple.group() or 1) * self.x)
            exponent = 1 if self.take(" ") else self.superscripts()
            if exponent < 1:
                self.fail("a power without its blank or exponent")
            self.expect("x")
            return FUNCTIONS[name](self.x) ** exponent
        self.fail("no factor")

    def superscripts(self):
        value = 0
        while self.at < len(self.text) and self.text[self.at] in SUPERSCRIPTS:
            value = value * 10 + SUPERSCRIPTS[self.text[self.at]]
            self.at += 1
        return value

    def take(self, word):
        if self.text.startswith(word, self.at):
            self.at += len(word)
            return True
        return False

    def expect(self, word):
        if not self.take(word):
            self.fail("expected %r" % word)

    def fail(self, why):
        raise ValueError("%s at %d of %r" % (why, self.at, self.text))


def heading_height(image):
    """The height of the heading's ink: the first band of rows with dark
    pixels from the page's top, left of its scroll bar."""
    rows = []
    for y in range(min(image.height, 200)):
        rows.append(any(sum(image.pixel(x, y)) < 3 * 128 for x in range(0, image.width - 40, 2)))
    if True not in rows:
        return 0
    top = rows.index(True)
    bottom = rows.index(False, top) if False in rows[top:] else len(rows)
    return bottom - top


def is_prose(line):
    return re.search("[а-яА-ЯёЁ]", line) is not None


def formula_lines(text):
    return [line for line in text.splitlines() if not is_prose(line) and " = " in line]


class Derivation:
    """The program on a desktop with openbox, its main window and, once
    opened, the derivation's window, driven as a person would."""
    ratio = 1
    dpi = None

    @classmethod
    def setUpClass(cls):
        size = "2560x1600" if cls.ratio == 2 else "1280x1024"
        cls.desktop = open_desktop(cls.addClassCleanup, window_manager="openbox", size=size)
        if cls.dpi:
            merge_resources(cls.desktop, "Xft.dpi: %d\n" % cls.dpi)
        cls.artifacts = os.path.join(ARGS.artifacts, "derivation-%dx" % cls.ratio)
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.program = launch(cls.addClassCleanup, [ARGS.program], env=unscaled_env(cls.desktop))
        cls.window = cls.desktop.find_window("^Kestrin2009$")

    def at(self, point):
        return tuple(round(v * self.ratio) for v in point)

    def click(self, point, button=1, window=None):
        self.desktop.click(window or self.window, *self.at(point), button=button)

    def keys(self, *keys):
        self.desktop.run("xdotool", "key", "--delay", "20", *keys)

    def clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                                env=self.desktop.env(), capture_output=True, timeout=60)
        return result.stdout.decode() if result.returncode == 0 else None

    def put_sentinel(self):
        xclip = launch(self.addCleanup, ["xclip", "-selection", "clipboard", "-i", "-quiet"],
                       env=self.desktop.env(), stdin=subprocess.PIPE)
        xclip.stdin.write(SENTINEL.encode())
        xclip.stdin.close()
        self.desktop.wait_for(lambda: self.clipboard() == SENTINEL, what="the sentinel")

    def copied(self, *keys):
        self.put_sentinel()
        self.keys(*keys)
        return self.desktop.wait_for(lambda: (self.clipboard() or SENTINEL) != SENTINEL
                                     and self.clipboard(), what="the program's copy")

    def press(self, button, n):
        self.click(LAYOUT["Edit1"].centre)
        self.keys("ctrl+a", "BackSpace", *list(n))
        self.click(LAYOUT[button].centre)

    def derivation_window(self, title):
        return self.desktop.find_window("^Kestrin2009 — вывод %s$" % re.escape(title))

    def menu_window(self):
        out = self.desktop.run("xdotool", "search", "--onlyvisible", "--class", "^kestrin2009$",
                               check=False)
        others = [w for w in out.split() if int(w) != int(self.window)]
        return others[0] if len(others) == 1 else None

    def choose(self, name):
        """Opens the formula area's menu and clicks the item `name` in it."""
        item = next(item for item in ITEMS if item.name == name)
        area = LAYOUT["Image1"]
        self.click((area.left + 100, area.top + 50), button=3)
        menu = self.desktop.wait_for(self.menu_window, what="the menu to open")
        self.desktop.click_menu_item(menu, item, MENU)

    def check_line(self, text):
        return text.rstrip("\n").splitlines()[-1]


class DerivationAt100Percent(Derivation, unittest.TestCase):
    def test_01_opens_by_the_menu_item_titled_with_the_formula(self):
        self.press("Button3", "7")
        self.choose("ShowDerivation1")
        type(self).derivation = self.derivation_window("th(7x)")

    def test_02_ctrl_c_copies_identities_ending_in_the_main_windows_copy(self):
        self.keys("ctrl+c")  # the window has the focus, on its document
        text = self.desktop.wait_for(self.clipboard, what="the derivation copied")
        with open(os.path.join(self.artifacts, "th-7.txt"), "w") as f:
            f.write(text)
        formulas = formula_lines(text)
        self.assertGreater(len(formulas), 8)
        for formula in formulas:
            for x in (0.3, 0.8, -1.1):
                sides = FormulaReader(formula, x).sides()
                for side in sides[1:]:
                    self.assertTrue(math.isclose(side, sides[0], rel_tol=1e-9, abs_tol=1e-12),
                                    (formula, x, sides))
        self.assertIn("1 7 21 35 35 21 7 1", text.splitlines())
        self.assertEqual(self.check_line(text),
                         "Проверка при x = 0,5: th(7x) = 0,998177897611199, по разложению — "
                         "0,998177897611199; значения совпадают во всех 15 значащих цифрах.")
        type(self).result = formulas[-1]

        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.click(LAYOUT["Button3"].centre)
        self.assertEqual(self.copied("ctrl+c"), self.result)

    def close_derivation(self):
        self.desktop.run("xdotool", "windowactivate", "--sync", self.derivation)
        self.keys("alt+F4")  # openbox's close
        self.desktop.wait_for(lambda: not self.desktop.run(
            "xdotool", "search", "--onlyvisible", "--name", "вывод", check=False),
            what="the derivation closed")

    def test_03_ctrl_shift_d_opens_it_again_once_closed_in_either_layout(self):
        self.close_derivation()
        self.click(LAYOUT["Button3"].centre)
        self.keys("ctrl+shift+d")
        type(self).derivation = self.derivation_window("th(7x)")

        # The Russian layout alone: the key of D gives "В".
        self.close_derivation()
        self.desktop.run("setxkbmap", "ru")
        self.addCleanup(self.desktop.run, "setxkbmap", "us")
        self.click(LAYOUT["Button3"].centre)
        self.keys("ctrl+shift+Cyrillic_VE")
        type(self).derivation = self.derivation_window("th(7x)")
        self.desktop.run("setxkbmap", "us")

    def test_04_typing_x_updates_the_check(self):
        _, _, width, height = self.desktop.client_geometry(self.derivation)
        x, from_foot = BAND["Edit1"].centre
        entry = (x * self.ratio, height + from_foot * self.ratio)
        self.desktop.click(self.derivation, *entry)
        self.keys("ctrl+a", "BackSpace", "1", "comma", "5")
        self.desktop.click(self.derivation, width // 2, height // 3)  # the focus on the document
        line = self.check_line(self.copied("ctrl+c"))
        found = re.fullmatch(r"Проверка при x = 1,5: th\(7x\) = ([0-9,]+), по разложению — "
                             r"([0-9,]+); значения совпадают .*", line)
        self.assertTrue(found, line)
        for value in found.groups():
            self.assertTrue(math.isclose(float(value.replace(",", ".")), math.tanh(10.5),
                                         rel_tol=1e-14), line)

        self.desktop.click(self.derivation, *entry)
        self.keys("ctrl+a", "BackSpace", "a", "b", "c")
        self.desktop.click(self.derivation, width // 2, height // 3)
        line = self.check_line(self.copied("ctrl+c"))
        self.assertNotIn("=", line)
        self.assertNotRegex(line, "inf|nan")

    def test_05_a_new_press_updates_the_open_derivation(self):
        # test_03's window, open: without it there is nothing to wait for.
        opened = self.derivation
        self.assertTrue(self.desktop.run("xdotool", "search", "--onlyvisible", "--name", "вывод",
                                         check=False), "the derivation is not open")
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.press("Button1", "3")
        derivation = self.derivation_window("ch(3x)")
        self.assertEqual(int(derivation), int(opened))
        self.desktop.run("xdotool", "windowactivate", "--sync", derivation)
        self.desktop.click(derivation, 200, 200)
        text = self.copied("ctrl+c")
        self.assertEqual(formula_lines(text)[-1], "ch(3x) = ch³x + 3·ch x·sh²x")
        type(self).derivation = derivation

    def test_06_ctrl_plus_enlarges_the_page_and_ctrl_0_brings_it_back(self):
        """Ctrl++ takes the page from twice the formula area's size to three
        times, the heading with it; Ctrl+0 shows the page as it opened."""
        path = os.path.join(self.artifacts, "zoom.png")
        opened = self.desktop.capture(self.derivation, path)
        height = heading_height(opened)
        self.assertGreater(height, 15)
        self.keys("ctrl+plus")
        larger = self.desktop.capture_until(
            self.derivation, path, lambda image: heading_height(image) > height)
        self.assertAlmostEqual(heading_height(larger), height * 1.5, delta=3)
        self.keys("ctrl+0")
        self.desktop.capture_until(self.derivation, path, lambda image: image.rgb == opened.rgb)


class DerivationAt200Percent(Derivation, unittest.TestCase):
    ratio = 2
    dpi = 192

    def test_01_the_formulas_are_drawn_at_the_screens_resolution(self):
        self.press("Button3", "7")
        self.choose("ShowDerivation1")
        derivation = self.derivation_window("th(7x)")
        path = os.path.join(self.artifacts, "th-7.png")

        self.desktop.capture_until(derivation, path,
                                   lambda image: drawn_at_double_resolution(image, height=900))


def take_arguments(arguments):
    global ARGS, LAYOUT, MENU, ITEMS, BAND
    ARGS = arguments
    LAYOUT = load_layout(arguments.layout)
    MENU, ITEMS = load_menu(arguments.layout)
    BAND = load_band(arguments.layout, "TDerivationForm")


if __name__ == "__main__":
    sys.exit(program_main([DerivationAt100Percent, DerivationAt200Percent], take_arguments))
