#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The enlarged view's formulas over pdflatex's rendering of the program's
LaTeX copy at the same digit height, as one picture for the docs:

    tools/book_side_by_side.py --pixels build/tests/book_pixels \\
        --forms build/tests/notation_forms --out docs/book-vs-pdflatex.png

ch(20x) and th(13x), each the view at scale 4 in 1920 x 1080 (its ink cropped)
over pdflatex; needs pdflatex (texlive-latex-base), pdftoppm (poppler-utils)
and ImageMagick.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "mathset"))
from book_measures import measure, read_pgm  # noqa: E402
from book_measures_test import Pdflatex  # noqa: E402

FORMULAS = (("ch", 20), ("th", 13))
FONT = ("-font", "Liberation-Sans", "-pointsize", "34")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pixels", required=True)
    parser.add_argument("--forms", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    forms = [json.loads(line) for line in subprocess.run(
        [args.forms], capture_output=True, text=True, check=True).stdout.splitlines()]
    latex = {(f["function"], f["n"]): f["latex"] for f in forms}
    with tempfile.TemporaryDirectory() as folder:
        parts = []
        for function, n in FORMULAS:
            name = f"{function}{n}"
            shown = os.path.join(folder, name)
            os.makedirs(shown)
            subprocess.run([args.pixels, shown, function, str(n)], check=True,
                           stderr=subprocess.DEVNULL)
            view = os.path.join(shown, "view.pgm")
            digit = measure(read_pgm(view), function, n)["digit"]
            tex, _ = Pdflatex(latex[(function, n)], folder, name).at_digit_height(
                function, n, digit)
            for path, caption in (
                    (view, f"Kestrin2009's enlarged view, 1920 x 1080 at scale 4: "
                           f"TeX Gyre Termes Math, digits {digit} px"),
                    (tex, "pdflatex (amsmath), the program's LaTeX copy, "
                          "the same digit height")):
                cropped = os.path.join(folder, f"{name}-{len(parts)}.png")
                subprocess.run(["convert", path, "-trim", "+repage", "-bordercolor", "white",
                                "-border", "16", *FONT, "label:" + caption, "+swap",
                                "-gravity", "west", "-background", "white", "-append",
                                cropped], check=True)
                parts.append(cropped)
        subprocess.run(["convert", *parts, "-background", "white", "-gravity", "north",
                        "-splice", "0x16", "-gravity", "west", "-append", "-strip", args.out],
                       check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
