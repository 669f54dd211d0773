#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the derivation's window of the real program used for a lesson,
under Xvfb with openbox, started by `kestrin2009 th 7 --derivation`. Step by
step by "По шагам" (Ctrl+Shift+S), Space, → and Page Down forward, Backspace,
← and Page Up back, the title saying which step; F11 and Esc; Ctrl+→ pressing
in the main window. Saved by Ctrl+S as a PDF (paginated, no formula split
between pages, the check with its x last) and as the copy's plain text, and
printed by Ctrl+P through a CUPS of the test's own onto a cups-pdf queue: the
same pages as the PDF.

    derivation_lesson_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                              --layout build/e2e-layout.json

The steps run in order on one running program.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from cups_queue import CupsQueue  # noqa: E402
from desktop import launch, load_layout, open_desktop, program_main  # noqa: E402
from view_lesson_test import ink_box, page_image, run  # noqa: E402

ARGS = LAYOUT = None
SENTINEL = "as it was"


def take_arguments(arguments):
    global ARGS, LAYOUT
    ARGS = arguments
    LAYOUT = load_layout(arguments.layout)


def pages_of(path):
    return int(run("pdfinfo", path).split("Pages:")[1].split()[0])


def page_lines(path, page):
    return [line.strip() for line in run("pdftotext", "-layout", "-f", str(page), "-l",
                                         str(page), path, "-").splitlines() if line.strip()]


class LessonWithTheDerivation(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.artifacts = os.path.join(ARGS.artifacts, "derivation-lesson")
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.folder = tempfile.mkdtemp(prefix="kestrin-saved-")
        cls.addClassCleanup(shutil.rmtree, cls.folder, True)
        cls.cups = CupsQueue()
        cls.addClassCleanup(cls.cups.__exit__, None, None, None)
        cls.desktop = open_desktop(cls.addClassCleanup, window_manager="openbox", size="1280x900")
        cls.program = launch(cls.addClassCleanup, [ARGS.program, "th", "7", "--derivation"],
                             env=cls.cups.env(cls.desktop.env()))
        cls.window = cls.desktop.find_window("^Kestrin2009$", program=cls.program)
        cls.derivation = cls.desktop.find_window("^Kestrin2009 — вывод th\\(7x\\)$",
                                                 program=cls.program)

    def keys(self, *keys):
        self.desktop.run("xdotool", "windowactivate", "--sync", self.derivation)
        self.desktop.run("xdotool", "key", "--delay", "30", *keys)

    def title(self, window=None):
        return self.desktop.run("xdotool", "getwindowname", window or self.derivation)

    def wait_title(self, title):
        return self.desktop.wait_for(lambda: self.title() == title, program=self.program,
                                     what="the title " + title, seen=self.title)

    def clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"],
                                env=self.desktop.env(), capture_output=True, timeout=60)
        return result.stdout.decode() if result.returncode == 0 else None

    def copied(self, *keys):
        xclip = launch(self.addCleanup, ["xclip", "-selection", "clipboard", "-i", "-quiet"],
                       env=self.desktop.env(), stdin=subprocess.PIPE)
        xclip.stdin.write(SENTINEL.encode())
        xclip.stdin.close()
        self.desktop.wait_for(lambda: self.clipboard() == SENTINEL, what="the sentinel")
        self.keys(*keys)
        return self.desktop.wait_for(lambda: (self.clipboard() or SENTINEL) != SENTINEL
                                     and self.clipboard(), what="the copy", program=self.program)

    def dialog(self, title):
        def shown():
            active = self.desktop.run("xdotool", "getactivewindow", check=False)
            return active if active and self.title(active) == title else None
        return self.desktop.wait_for(shown, what="the dialog " + title, program=self.program)

    def save_as(self, path):
        self.keys("ctrl+s")
        self.dialog("Сохранить вывод")
        self.desktop.run("xdotool", "key", "ctrl+a")
        self.desktop.run("xdotool", "type", "--delay", "10", path)
        self.desktop.run("xdotool", "key", "Return")
        self.desktop.wait_for(lambda: os.path.exists(path), what=path, program=self.program)

    def test_01_step_by_step_by_its_keys(self):
        self.keys("ctrl+shift+s")
        self.wait_title("Kestrin2009 — вывод th(7x), шаг 1 из 8")
        for key, step in [("space", 2), ("Right", 3), ("Next", 4), ("BackSpace", 3),
                          ("Left", 2), ("Prior", 1), ("Prior", 1)]:
            with self.subTest(key=key):
                self.keys(key)
                self.wait_title("Kestrin2009 — вывод th(7x), шаг %d из 8" % step)
        self.desktop.capture(self.derivation, os.path.join(self.artifacts, "step-1.png"))
        self.keys(*["space"] * 9)
        self.wait_title("Kestrin2009 — вывод th(7x), шаг 8 из 8")
        self.keys("ctrl+shift+s")
        self.wait_title("Kestrin2009 — вывод th(7x)")

    def test_02_f11_is_full_screen_and_esc_leaves_it(self):
        def full():
            return "_NET_WM_STATE_FULLSCREEN" in self.desktop.run(
                "xprop", "-id", self.derivation, "_NET_WM_STATE", check=False)
        self.keys("F11")
        self.desktop.wait_for(full, what="full screen", program=self.program)
        self.keys("Escape")
        self.desktop.wait_for(lambda: not full(), what="full screen left", program=self.program)
        self.assertEqual(self.title(), "Kestrin2009 — вывод th(7x)")

    def test_03_ctrl_right_presses_in_the_main_window(self):
        self.keys("ctrl+Right")
        self.wait_title("Kestrin2009 — вывод th(8x)")
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.desktop.click(self.window, *LAYOUT["Button3"].centre)
        self.assertTrue(self.copied_in_main().startswith("th(8x) = "))

    def copied_in_main(self):
        xclip = launch(self.addCleanup, ["xclip", "-selection", "clipboard", "-i", "-quiet"],
                       env=self.desktop.env(), stdin=subprocess.PIPE)
        xclip.stdin.write(SENTINEL.encode())
        xclip.stdin.close()
        self.desktop.wait_for(lambda: self.clipboard() == SENTINEL, what="the sentinel")
        self.desktop.run("xdotool", "key", "ctrl+c")
        return self.desktop.wait_for(lambda: (self.clipboard() or SENTINEL) != SENTINEL
                                     and self.clipboard(), what="the copy", program=self.program)

    def test_04_pdf_paginated_no_formula_split_the_check_last(self):
        path = os.path.join(self.folder, "th8.pdf")
        self.save_as(path)
        pages = pages_of(path)
        self.assertGreaterEqual(pages, 2)
        self.assertIn("LiberationSerif", run("pdffonts", path))
        for page in range(1, pages + 1):
            page_image(path, page).save(os.path.join(self.artifacts, "th8-page-%d.png" % page))
            lines = page_lines(path, page)
            # A formula broken over lines ends a line with its sign and starts
            # the next with it, or with its "=": none does so across pages.
            if page > 1:
                self.assertFalse(lines[0].startswith(("+", "−", "=")), (page, lines[0]))
            if page < pages:
                self.assertFalse(lines[-1].endswith(("+", "−")), (page, lines[-1]))
        self.assertEqual(page_lines(path, 1)[0], "Вывод формулы th(8x)")
        # The check, on a line or two of its own, ends the last page.
        last = " ".join(page_lines(path, pages))
        self.assertIn("Проверка при x = 0,5: th(8x) = ", last)
        self.assertTrue(last.endswith("значения совпадают во всех 15 значащих цифрах."), last)
        self.__class__.saved_pdf = path

    def test_05_plain_text_is_the_copy(self):
        path = os.path.join(self.folder, "th8.txt")
        self.save_as(path)
        with open(path, encoding="utf-8") as f:
            saved = f.read()
        self.assertEqual(saved, self.copied("ctrl+c"))
        self.assertIn("\nПроверка при x = 0,5: th(8x) = ", saved)

    def test_06_printed_through_cups_as_the_pages_saved(self):
        if os.geteuid() != 0:
            self.skipTest("cups-pdf's backend runs as root and reads its queue's settings "
                          "from /etc/cups, which only root can write")
        self.cups.__enter__()
        self.keys("ctrl+p")
        self.desktop.run("xdotool", "key", "Return")
        printed = self.desktop.wait_for(lambda: self.cups.jobs_done() and self.cups.printed(),
                                        what="the printed PDF", program=self.program,
                                        seen=self.cups.log)[-1]
        shutil.copy(printed, os.path.join(self.artifacts, "printed.pdf"))
        pages = pages_of(self.saved_pdf)
        self.assertEqual(pages_of(printed), pages)
        for page in range(1, pages + 1):
            for edge, expected in zip(ink_box(page_image(printed, page)),
                                      ink_box(page_image(self.saved_pdf, page))):
                self.assertAlmostEqual(edge, expected, delta=3)


if __name__ == "__main__":
    sys.exit(program_main([LessonWithTheDerivation], take_arguments))
