#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows build's copies under Wine, read back by a Windows program of
the build's own that uses only the Win32 clipboard calls
(tests/e2e/clipboard_formats.cpp): the MathML item under the registered
names Windows programs look for, "MathML Presentation", "MathML" and
LibreOffice's two, no name of Qt's own making; the picture as a bitmap
(CF_DIB), as "PNG", a PNG tagged 96 dots an inch, and as GIMP's
"image/x-xcf" at the same size and resolution; LibreOffice's formula
package a zip that Python's zip reader reads.

    wine_copy_test.py --program build-windows/kestrin2009-wine \\
                      --reader build-windows/clipboard-formats-wine \\
                      --artifacts build-windows/e2e-artifacts --layout build-windows/e2e-layout.json

--program and --reader are commands that start kestrin2009.exe and
clipboard_formats.exe in one Wine prefix (tools/windows-test writes them).
"""
import argparse
import io
import os
import struct
import subprocess
import sys
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import window_test as steps  # noqa: E402
from copy_test import (PNG_SIGNATURE, office_mathml, png_resolution,  # noqa: E402
                       xcf_size_and_resolution)
from desktop import add_layout_argument, load_menu  # noqa: E402

READER = None
CF_DIB = 8
MATHML_NAMES = {"MathML Presentation", "MathML", "Star Embed Source (XML)",
                "Star Object Descriptor (XML)"}


class WineCopies(unittest.TestCase):
    """The window of window_test.py's steps, bare, started and driven as they
    start and drive it (its steps themselves left to wine_window_test.py)."""
    window_manager = None
    setUpClass = classmethod(steps.ProgramWindow.setUpClass.__func__)
    start_program = classmethod(steps.ProgramWindow.start_program.__func__)
    settle, set_entry, press = (steps.ProgramWindow.settle, steps.ProgramWindow.set_entry,
                                steps.ProgramWindow.press)

    def read(self, *args):
        result = subprocess.run([READER, *args], env=self.desktop.env(), capture_output=True,
                                timeout=steps.PATIENCE)
        return result.stdout if result.returncode == 0 else None

    def formats(self):
        """The clipboard's formats: number -> registered name ("" for a standard one)."""
        listed = (self.read() or b"").decode().splitlines()
        return {int(number): name for number, _, name in (line.partition("\t") for line in listed)}

    def copy(self, item_name):
        """ch(7x) on show, then the item chosen from the menu by the keyboard,
        from the ch button; waits for the clipboard to change."""
        _, items = load_menu(steps.ARGS.layout)
        item = next(item for item in items if item.name == item_name)
        before = self.formats()
        self.desktop.key(self.window, "Menu", *["Down"] * (items.index(item) + 1), "Return")
        return self.desktop.wait_for(lambda: (lambda now: now if now != before else None)(
            self.formats()), what=f"{item_name} on the clipboard", program=self.program)

    def test_01_the_mathml_is_offered_under_the_bare_registered_names(self):
        self.set_entry("7")
        self.press("ch")
        self.settle("ch-7", lambda image: steps.ink_columns(image))
        names = set(self.copy("CopyMathML1").values())
        self.assertLessEqual(MATHML_NAMES, names)
        self.assertEqual([n for n in names if "x-qt-windows-mime" in n], [], names)

    def test_02_the_picture_is_a_bitmap_and_a_png(self):
        formats = self.copy("CopyPicture1")
        self.assertIn(CF_DIB, formats)
        self.assertIn("PNG", formats.values())
        png = self.read("PNG")
        self.assertTrue(png and png.startswith(PNG_SIGNATURE), (png or b"")[:8])
        self.assertEqual(tuple(round(v) for v in png_resolution(png)), (96, 96))
        # GIMP's own file, under the name GTK registers it by.
        self.assertIn("image/x-xcf", formats.values())
        size, resolution = xcf_size_and_resolution(self.read("image/x-xcf") or b"")
        self.assertEqual(size, struct.unpack(">II", png[16:24]))  # IHDR's width and height
        self.assertEqual(resolution, (96, 96))

    def test_03_the_formula_package_is_a_zip_another_reader_reads(self):
        """LibreOffice's embed source, zipped by the Windows build's libzip,
        read by Python's zip reader: the stored media type first, the
        MathML the "MathML" format holds as its content, its names as text."""
        self.copy("CopyMathML1")
        mathml = self.read("MathML")
        package = zipfile.ZipFile(io.BytesIO(self.read("Star Embed Source (XML)") or b""))
        self.assertIsNone(package.testzip())
        first = package.infolist()[0]
        self.assertEqual((first.filename, first.compress_type), ("mimetype", zipfile.ZIP_STORED))
        self.assertEqual(package.read("mimetype"), b"application/vnd.oasis.opendocument.formula")
        self.assertEqual(package.getinfo("content.xml").compress_type, zipfile.ZIP_DEFLATED)
        self.assertTrue(mathml and mathml.rstrip(b"\0").startswith(b"<math"), (mathml or b"")[:20])
        self.assertIn(office_mathml(mathml.rstrip(b"\0").decode()).encode(),
                      package.read("content.xml"))


def main():
    global READER
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--reader", required=True, help="a command running clipboard_formats.exe")
    parser.add_argument("--artifacts", required=True)
    add_layout_argument(parser)
    steps.ARGS = parser.parse_args()
    READER = steps.ARGS.reader
    steps.take_layout(steps.ARGS.layout)
    suite = unittest.TestLoader().loadTestsFromTestCase(WineCopies)
    result = unittest.TextTestRunner(verbosity=2, failfast=True).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
