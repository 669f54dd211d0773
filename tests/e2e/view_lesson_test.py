#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the enlarged view of the real program used for a lesson, under
Xvfb with openbox. Driven from itself: Ctrl+→ and Ctrl+← step n within
1..20 and Ctrl+1 … Ctrl+4 change the function, in full screen too, the main
window pressing with the entry showing n. After a press with an empty entry
it says there is nothing to show and copies nothing. Saved by Ctrl+S as PDF
(the math font embedded, its text the formula's, broken to the page's width),
SVG and PNG (the picture as copied), with the failures (no folder, a
read-only folder, a full disk) said in a message box and nothing left behind.
Printed by Ctrl+P through a CUPS of the test's own onto a cups-pdf queue, the
printed PDF read back with pdftoppm and pdftotext.

    view_lesson_test.py --program build/kestrin2009 --artifacts build/e2e-artifacts \
                        --layout build/e2e-layout.json

The steps run in order on one running program; the run stops at the first
failure.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from cups_queue import CupsQueue  # noqa: E402
from desktop import Image, launch, load_layout, open_desktop, program_main  # noqa: E402

ARGS = LAYOUT = None
SENTINEL = "as it was"
SUPERSCRIPTS = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹", "0123456789")
# A4 at 2 cm margins, as the program sets its PDF pages; pdftoppm at 96 dpi.
PAGE_DPI = 96
PAGE_WIDTH = round(210 / 25.4 * PAGE_DPI)
MARGIN = round(20 / 25.4 * PAGE_DPI)


def take_arguments(arguments):
    global ARGS, LAYOUT
    ARGS = arguments
    LAYOUT = load_layout(arguments.layout)


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, check=True, timeout=60).stdout


def pdf_text(path):
    return run("pdftotext", path, "-")


def page_image(path, page=1):
    """A page of the PDF drawn by pdftoppm at 96 dpi."""
    data = subprocess.run(["pdftoppm", "-r", str(PAGE_DPI), "-f", str(page), "-l", str(page),
                           path], capture_output=True, check=True, timeout=60).stdout
    return Image.from_ppm(data)


def ink_box(image):
    """(left, top, right, bottom) of the pixels darker than mid-grey, or None."""
    red = image.rgb[0::3]
    rows = [y for y in range(image.height)
            if any(v < 128 for v in red[y * image.width:(y + 1) * image.width])]
    if not rows:
        return None
    columns = [x for x in range(image.width)
               if any(red[y * image.width + x] < 128 for y in rows)]
    return columns[0], rows[0], columns[-1], rows[-1]


def formula_words(copied):
    """The words of the view's one-line copy, "th(5x) = (5·th x + …) / (…)",
    in the order a reader of the PDF meets them: the numerator, the left side
    and "=", the denominator (a line's sum beside its bar); the signs left
    out, as a broken line writes its sign twice."""
    left, _, right = copied.partition(" = ")
    numerator, _, denominator = right.partition(" / ")

    def words(part):
        part = part.strip("()").translate(SUPERSCRIPTS).replace("·", " ")
        # "th3x" as the page sets it: the power raised after the name, then x.
        part = re.sub(r"(th|cth|ch|sh)(\d+)x", r"\1\2 x", part)
        return [w for w in part.split() if w not in ("+", "−")]
    return words(numerator) + [left, "="] + words(denominator)


class LessonWithTheView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.artifacts = os.path.join(ARGS.artifacts, "view-lesson")
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.folder = tempfile.mkdtemp(prefix="kestrin-saved-")
        cls.addClassCleanup(shutil.rmtree, cls.folder, True)
        # The program is told the CUPS's socket at its start; the CUPS starts
        # when the printing step comes.
        cls.cups = CupsQueue()
        cls.addClassCleanup(cls.cups.__exit__, None, None, None)
        cls.desktop = open_desktop(cls.addClassCleanup, window_manager="openbox", size="1280x800")
        cls.program = launch(cls.addClassCleanup, [ARGS.program, "th", "5", "--large"],
                             env=cls.cups.env(cls.desktop.env()))
        cls.window = cls.desktop.find_window("^Kestrin2009$", program=cls.program)
        cls.view = cls.view_named("th(5x)")

    # --- driving ---------------------------------------------------------------
    @classmethod
    def view_named(cls, title):
        return cls.desktop.find_window("^Kestrin2009 — %s$" % re.escape(title),
                                       program=cls.program)

    def keys(self, *keys):
        self.desktop.run("xdotool", "key", "--delay", "30", *keys)

    def in_view(self, *keys):
        self.desktop.run("xdotool", "windowactivate", "--sync", self.view)
        self.keys(*keys)

    def title(self, window):
        return self.desktop.run("xdotool", "getwindowname", window)

    def wait_title(self, window, title):
        return self.desktop.wait_for(lambda: self.title(window) == title, program=self.program,
                                     what="the title %s" % title, seen=lambda: self.title(window))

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
                                     and self.clipboard(), what="the program's copy",
                                     program=self.program)

    def main_window_copy(self):
        """The main window's formula as its Ctrl+C copies it, from the "th" button."""
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.desktop.click(self.window, *LAYOUT["Button3"].centre)
        return self.copied("ctrl+c")

    def fullscreen(self):
        return "_NET_WM_STATE_FULLSCREEN" in self.desktop.run(
            "xprop", "-id", self.view, "_NET_WM_STATE", check=False)

    def dialog(self):
        """The window that has the focus once it is not the view."""
        return self.desktop.wait_for(
            lambda: (lambda w: w if w and int(w) not in (int(self.view), int(self.window))
                     else None)(self.desktop.run("xdotool", "getactivewindow", check=False)),
            what="a dialog", program=self.program)

    def save_as(self, path):
        """Ctrl+S in the view, the path typed into the dialog's name, Return."""
        self.in_view("ctrl+s")
        dialog = self.dialog()
        self.desktop.wait_for(lambda: self.title(dialog) == "Сохранить формулу",
                              what="the save dialog", program=self.program)
        self.keys("ctrl+a")
        self.desktop.run("xdotool", "type", "--delay", "10", path)
        self.keys("Return")

    def error_message(self):
        """The message box's text, copied by its Ctrl+C; then it is closed."""
        box = self.dialog()
        self.desktop.wait_for(lambda: self.title(box) == "Kestrin2009", what="the message box",
                              program=self.program)
        self.desktop.capture(box, os.path.join(self.artifacts, "message.png"))
        text = self.copied("ctrl+c")
        self.keys("Return")
        self.desktop.wait_for(lambda: not self.desktop.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Kestrin2009$", check=False)
            .split()[1:], what="the message box closed", program=self.program)
        return text

    # --- the steps ---------------------------------------------------------------
    def test_01_keys_in_the_view_press_in_the_main_window(self):
        steps = [("ctrl+Right", "th(6x)"), ("ctrl+Left", "th(5x)"), ("ctrl+Left", "th(4x)"),
                 ("ctrl+1", "ch(4x)"), ("ctrl+2", "sh(4x)"), ("ctrl+4", "cth(4x)"),
                 ("ctrl+3", "th(4x)")]
        for key, title in steps:
            with self.subTest(key=key):
                self.in_view(key)
                self.wait_title(self.view, "Kestrin2009 — " + title)
        # The entry holds the n the view asked for: "th" pressed again there
        # shows th(4x).
        self.assertTrue(self.main_window_copy().startswith("th(4x) = "))

    def test_02_n_stays_within_1_and_20_and_full_screen_stays(self):
        self.in_view("F11")
        self.desktop.wait_for(self.fullscreen, what="full screen", program=self.program)
        self.in_view(*["ctrl+Left"] * 4)
        self.wait_title(self.view, "Kestrin2009 — th(x)")
        self.in_view("ctrl+Left", "ctrl+2")
        self.wait_title(self.view, "Kestrin2009 — sh(x)")
        self.in_view(*["ctrl+Right"] * 21)
        self.wait_title(self.view, "Kestrin2009 — sh(20x)")
        self.assertTrue(self.fullscreen())
        self.in_view("Escape")
        self.desktop.wait_for(lambda: not self.fullscreen(), what="full screen left")

    def test_03_a_press_with_an_empty_entry_shows_nothing_and_copies_nothing(self):
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.desktop.click(self.window, *LAYOUT["Edit1"].centre)
        self.keys("ctrl+a", "BackSpace")
        self.desktop.click(self.window, *LAYOUT["Button3"].centre)
        self.wait_title(self.view, "Kestrin2009 — формула")
        self.desktop.run("xdotool", "windowactivate", "--sync", self.view)
        image = self.desktop.capture(self.view, os.path.join(self.artifacts, "nothing.png"))
        self.assertIsNotNone(ink_box(image), "the view says nothing")
        self.put_sentinel()
        self.keys("ctrl+c", "ctrl+s")
        self.desktop.wait_for(lambda: self.desktop.activity(self.view) is not None,
                              what="the program idle")
        self.assertEqual(self.clipboard(), SENTINEL)
        self.assertEqual(self.desktop.run("xdotool", "getactivewindow"), str(int(self.view)))
        # Back to a formula for the steps after.
        self.in_view("ctrl+Right", "ctrl+Right")
        self.wait_title(self.view, "Kestrin2009 — th(2x)")
        self.in_view(*["ctrl+Right"] * 11)
        self.wait_title(self.view, "Kestrin2009 — th(13x)")

    def test_04_pdf_with_the_math_font_embedded_and_the_formulas_words(self):
        path = os.path.join(self.folder, "th13.pdf")
        self.save_as(path)
        self.desktop.wait_for(lambda: os.path.exists(path), what=path, program=self.program)
        fonts = run("pdffonts", path)
        self.assertRegex(fonts, r"TeXGyreTermesMath-Regular\s+CID TrueType\s+Identity-H\s+yes")
        self.assertNotIn("Type 3", fonts)
        copied = self.copied_from_the_view()
        self.assertEqual(self.pdf_words(path), formula_words(copied))
        page = page_image(path)
        page.save(os.path.join(self.artifacts, "th13-pdf.png"))
        left, top, right, _ = ink_box(page)
        # Broken to the text's width: inside the margins, and wider than
        # half of it (th(13x) is more than a line of it).
        self.assertGreaterEqual(left, MARGIN - 2)
        self.assertLessEqual(right, PAGE_WIDTH - MARGIN + 2)
        self.assertGreater(right - left, (PAGE_WIDTH - 2 * MARGIN) // 2)
        self.assertLess(top, MARGIN + 60)
        self.__class__.saved_pdf = path
        self.assertEqual(os.listdir(self.folder), ["th13.pdf"])

    def pdf_words(self, path):
        return [w for w in pdf_text(path).split() if w not in ("+", "−")]

    def copied_from_the_view(self):
        self.desktop.run("xdotool", "windowactivate", "--sync", self.view)
        return self.copied("ctrl+c")

    def test_05_svg_and_png_are_the_picture_as_copied(self):
        svg, png = (os.path.join(self.folder, "th13." + kind) for kind in ("svg", "png"))
        for path in (svg, png):
            self.save_as(path)
            self.desktop.wait_for(lambda: os.path.exists(path), what=path, program=self.program)
        # A name without an extension takes the type chosen, PDF at first.
        self.save_as(os.path.join(self.folder, "plain"))
        plain = os.path.join(self.folder, "plain.pdf")
        self.desktop.wait_for(lambda: os.path.exists(plain), what=plain, program=self.program)
        os.remove(plain)
        drawn = os.path.join(self.folder, "drawn.png")
        subprocess.run(["rsvg-convert", "-o", drawn, svg], check=True, timeout=60)
        from_png = subprocess.run(["convert", png, "-flatten", "ppm:-"], capture_output=True,
                                  check=True).stdout
        from_svg = subprocess.run(["convert", drawn, "-background", "white", "-flatten",
                                   "ppm:-"], capture_output=True, check=True).stdout
        a, b = Image.from_ppm(from_png), Image.from_ppm(from_svg)
        self.assertEqual((a.width, a.height), (b.width, b.height))
        self.assertEqual(ink_box(a), ink_box(b))
        # Tagged with the screen's resolution, as the copy is.
        self.assertIn("96", run("identify", "-units", "PixelsPerInch", "-format", "%x", png))
        os.remove(drawn)
        self.assertEqual(sorted(os.listdir(self.folder)), ["th13.pdf", "th13.png", "th13.svg"])

    def test_06_a_file_that_cannot_be_written_is_said_and_nothing_is_left(self):
        cases = [("no such folder", os.path.join(self.folder, "gone", "th13.pdf"),
                  "папки «%s» нет" % os.path.join(self.folder, "gone"))]
        if os.geteuid() == 0:
            # A read-only file system and a full one, each a small tmpfs
            # (mounting needs root, which CI has).
            for name, options, said in [("read-only", "ro,size=64k", "нельзя записывать"),
                                        ("full", "size=32k", "на диске не хватило места")]:
                mount = tempfile.mkdtemp(prefix="kestrin-%s-" % name.replace(" ", ""))
                self.addCleanup(os.rmdir, mount)
                subprocess.run(["mount", "-t", "tmpfs", "-o", options, "tmpfs", mount],
                               check=True)
                self.addCleanup(subprocess.run, ["umount", mount], check=True)
                if name == "full":
                    with open(os.path.join(mount, "filler"), "wb") as f:
                        f.write(b"\0" * (32 * 1024 - 4096))
                cases.append((name, os.path.join(mount, "th13.pdf"), said))
        else:
            print("a read-only and a full disk not tried: mounting a tmpfs needs root")
        for name, path, said in cases:
            with self.subTest(name):
                before = sorted(os.listdir(os.path.dirname(path))) if os.path.isdir(
                    os.path.dirname(path)) else None
                self.save_as(path)
                message = self.error_message()
                self.assertIn("Файл «th13.pdf» не сохранён: ", message)
                self.assertIn(said, message)
                after = sorted(os.listdir(os.path.dirname(path))) if before is not None else None
                self.assertEqual(after, before)

    def test_07_printed_through_cups_broken_to_the_page(self):
        if os.geteuid() != 0:
            self.skipTest("cups-pdf's backend runs as root and reads its queue's settings "
                          "from /etc/cups, which only root can write")
        self.cups.__enter__()
        self.in_view("ctrl+p")
        dialog = self.dialog()
        self.desktop.capture(dialog, os.path.join(self.artifacts, "print-dialog.png"))
        self.keys("Return")
        printed = self.desktop.wait_for(lambda: self.cups.jobs_done() and self.cups.printed(),
                                        what="the printed PDF", program=self.program,
                                        seen=self.cups.log)[-1]
        shutil.copy(printed, os.path.join(self.artifacts, "printed.pdf"))
        self.assertEqual(run("pdfinfo", printed).count("Pages:           1"), 1)
        page = page_image(printed)
        page.save(os.path.join(self.artifacts, "printed.png"))
        saved = page_image(self.saved_pdf)
        # The same page as the PDF saved: the formula where it stands there.
        for edge, expected in zip(ink_box(page), ink_box(saved)):
            self.assertAlmostEqual(edge, expected, delta=3)
        # cups-pdf goes through PostScript, whose fonts come back without
        # their characters: the printed text is the saved one glyph for
        # glyph, each printed character standing for one character (a digit
        # of an exponent is a glyph of its own beside the same digit on the
        # line).
        printed_words, saved_words = pdf_text(printed).split(), pdf_text(self.saved_pdf).split()
        self.assertEqual([len(w) for w in printed_words], [len(w) for w in saved_words])
        pairs = set(zip("".join(printed_words), "".join(saved_words)))
        self.assertEqual(len({p for p, _ in pairs}), len(pairs), pairs)


if __name__ == "__main__":
    sys.exit(program_main([LessonWithTheView], take_arguments))
