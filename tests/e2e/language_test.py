#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""End-to-end: the interface's language as the desktop's chooses it. The real
program on a desktop of its own for each locale, read through AT-SPI on a
private session bus and driven with xdotool: under LANG=en_US.UTF-8, and
under LANGUAGE=en over a Russian LANG, its captions and names are English
with the buttons cosh, sinh, tanh and coth, the formula copied (Ctrl+C) is
written in those names and the derivation (Ctrl+Shift+D) is titled and
begins in English; under LANG=ru_RU.UTF-8, LANG=C, and LANGUAGE=en beside
LANG=C (gettext reads no LANGUAGE for C), all of it stays Russian.

Run it with Debian's /usr/bin/python3, which has python3-pyatspi; it starts
its own D-Bus session (dbus-run-session) unless it is already inside one it
made.

    language_test.py --program build/kestrin2009 --layout build/e2e-layout.json
"""
import argparse
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (Desktop, add_layout_argument, have_tools, in_locale,  # noqa: E402
                     last_ink_column, launch, load_layout, open_desktop, stop,
                     texts_clear_their_neighbours)

OWN_BUS = "KESTRIN_LANGUAGE_OWN_BUS"
PROGRAM = None
LAYOUT = None

ENGLISH = {
    "labels": {"   expansion of hyperbolic functions    ", "number of parts n",
               "  (  addition theorems for multiple arguments: cosh(nx), sinh(nx), tanh(nx), "
               "coth(nx)  )"},
    "buttons": ["cosh", "sinh", "tanh", "coth"],
    "scroll bar": "formula scrolling",
    "copy": "tanh(2x) = (2·tanh x) / (1 + tanh²x)",
    "derivation": ("Kestrin2009 — derivation of", "tanh(2x)"),
    "derived": ["Derivation of tanh(2x)",
                "By definition cosh x = (eˣ + e⁻ˣ) / 2 and sinh x = (eˣ − e⁻ˣ) / 2, so"],
    "check": "Check at x = 0.5: tanh(2x) = 0.761594155955765, by the expansion 0.761594155955765;",
}
RUSSIAN = {
    "labels": {"   разложение гиперболических функций    ", "количество частей n",
               "  (  теоремы сложения для кратных аргументов: ch(nx), sh(nx), th(nx), cth(nx)  )"},
    "buttons": ["ch", "sh", "th", "cth"],
    "scroll bar": "прокрутка формулы",
    "copy": "th(2x) = (2·th x) / (1 + th²x)",
    "derivation": ("Kestrin2009 — вывод", "th(2x)"),
    "derived": ["Вывод формулы th(2x)",
                "По определению ch x = (eˣ + e⁻ˣ) / 2 и sh x = (eˣ − e⁻ˣ) / 2, поэтому"],
    "check": "Проверка при x = 0,5: th(2x) = 0,761594155955765, по разложению — 0,761594155955765;",
}

wait_for = Desktop.wait_for


class InALocale:
    """The steps every locale's case takes; a case names its locale and what
    the program must say in it."""
    locale = None
    said = None

    def setUp(self):
        import pyatspi
        self.pyatspi = pyatspi
        self.desktop = open_desktop(self.addCleanup, window_manager="openbox")
        self.program = launch(self.addCleanup, [PROGRAM],
                              env=self.desktop.env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                   **self.locale))
        self.window = self.desktop.find_window("^Kestrin2009$", program=self.program)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == os.path.basename(PROGRAM) and app.childCount:
                    return app
            return None
        self.app = wait_for(application, what="the program on the accessibility bus",
                            program=self.program)

    def named(self, role):
        found = []

        def walk(node):
            for child in node:
                if child is not None:
                    if child.getRole() == role:
                        found.append(child.name)
                    walk(child)
        walk(self.app)
        return found

    def titles(self):
        """The program's windows on show by their titles as the window
        manager reads them (_NET_WM_NAME, UTF-8 whatever the locale)."""
        titles = []
        for window in self.desktop.run("xdotool", "search", "--onlyvisible", "--class",
                                       "^kestrin2009$", check=False).split():
            said = self.desktop.run("xprop", "-id", window, "-notype", "_NET_WM_NAME", check=False)
            if " = " in said:
                titles.append(said.partition(" = ")[2].strip().strip('"'))
        return titles

    def keys(self, *keys):
        """Keys to the window with the focus, as a person types them."""
        self.desktop.run("xdotool", "key", "--delay", "20", *keys)

    def clipboard(self):
        return subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                              env=self.desktop.env(), capture_output=True, text=True).stdout

    def test_the_window_the_copy_and_the_derivation_speak_the_language(self):
        p = self.pyatspi
        said = self.said
        self.assertLessEqual(said["labels"], set(self.named(p.ROLE_LABEL)))
        self.assertEqual(self.named(p.ROLE_PUSH_BUTTON), said["buttons"])
        self.assertIn(said["scroll bar"], self.named(p.ROLE_SCROLL_BAR))

        # The layout holds the language's captions: the entry's label and the
        # credit line clear of their neighbours; the subtitle, which runs past
        # its label's width in English, still well inside the window.
        shot = self.desktop.capture(self.window)
        texts_clear_their_neighbours(self, shot)
        subtitle = LAYOUT["Label3"]
        subtitle_end = last_ink_column(shot, subtitle.left, subtitle.top, shot.width - subtitle.left,
                                       subtitle.height)
        self.assertIsNotNone(subtitle_end)
        self.assertLess(subtitle_end, LAYOUT["ScrollBar1"].left + LAYOUT["ScrollBar1"].width)

        # n = 2, th clicked (the focus on it), its line copied by Ctrl+C.
        self.desktop.click(self.window, *LAYOUT["Edit1"].centre)
        self.keys("ctrl+a", "2")
        self.desktop.click(self.window, *LAYOUT["Button3"].centre)
        self.keys("ctrl+c")
        wait_for(lambda: self.clipboard() == said["copy"], what="the formula's line copied",
                 seen=self.clipboard, program=self.program)

        # The derivation, titled by the formula, its text copied from it.
        self.keys("ctrl+shift+d")
        wait_for(lambda: " ".join(said["derivation"]) in self.titles(),
                 what="the derivation's window", seen=self.titles, program=self.program)
        self.keys("ctrl+c")
        wait_for(lambda: self.clipboard().startswith(said["derived"][0] + "\n"),
                 what="the derivation copied", seen=self.clipboard, program=self.program)
        lines = self.clipboard().splitlines()
        self.assertEqual(lines[:2], said["derived"])
        self.assertTrue(lines[-1].startswith(said["check"]), lines[-1])
        stop(self.program)


class English(InALocale, unittest.TestCase):
    locale = in_locale("en_US.UTF-8")
    said = ENGLISH


class EnglishByLanguage(InALocale, unittest.TestCase):
    locale = in_locale("ru_RU.UTF-8", language="en")
    said = ENGLISH


class Russian(InALocale, unittest.TestCase):
    locale = in_locale("ru_RU.UTF-8")
    said = RUSSIAN


class TheCLocale(InALocale, unittest.TestCase):
    locale = in_locale("C")
    said = RUSSIAN


class TheCLocaleReadsNoLanguageList(InALocale, unittest.TestCase):
    locale = in_locale("C.UTF-8", language="en")
    said = RUSSIAN


class TheCommandLine(unittest.TestCase):
    """A wrong argument is said, with the usage line, before the program
    looks for a desktop: in the desktop's language all the same."""

    def test_a_wrong_argument_is_said_in_the_desktops_language(self):
        said = {
            "en_US.UTF-8": "kestrin2009: the function is cosh, sinh, tanh or coth, not “tg”\n"
                           "Usage: kestrin2009 [cosh|sinh|tanh|coth n [--large] [--full-screen] "
                           "[--derivation]]\n",
            "C": "kestrin2009: функция — ch, sh, th или cth, а не «tg»\n"
                 "Использование: kestrin2009 [ch|sh|th|cth n [--large] [--full-screen] "
                 "[--derivation]]\n",
        }
        for lang, words in said.items():
            with self.subTest(lang=lang):
                env = {k: v for k, v in os.environ.items()
                       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                env.update(in_locale(lang))
                result = subprocess.run([PROGRAM, "tg", "3"], env=env, capture_output=True,
                                        text=True, timeout=30)
                self.assertEqual((result.returncode, result.stderr), (2, words))
        # Either naming's names start it.
        for name in ("tanh", "th"):
            with self.subTest(name=name):
                result = subprocess.run([PROGRAM, name, "30"], env=env, capture_output=True,
                                        text=True, timeout=30)
                self.assertEqual(result.returncode, 2)
                self.assertIn("«30»", result.stderr)


def main():
    global PROGRAM, LAYOUT
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    add_layout_argument(parser)
    args, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(args.program)
    LAYOUT = load_layout(args.layout)
    if not have_tools("Xvfb", "xdotool", "xclip", "openbox", "dbus-run-session"):
        print("skipped: Xvfb, xdotool, xclip, openbox or dbus-run-session missing")
        return 0
    if os.environ.get(OWN_BUS) != "1":
        env = dict(os.environ, **{OWN_BUS: "1"})
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                               *sys.argv[1:]], env=env).returncode
    result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
