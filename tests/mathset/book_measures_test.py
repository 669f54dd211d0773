#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""ch(20x) and th(2x) as the enlarged view shows them at scale 4 and as the
copied pictures hold them (the main window's at 100 % and 200 %, the view's
at its scale), measured from their pixels against a book's proportions; and
the same measures, by the same code, of pdflatex's rendering of the
program's LaTeX copy at the same digit height, which must pass them too.

    book_measures_test.py --pixels build/tests/book_pixels \\
                          --forms build/tests/notation_forms [--keep folder]

pdflatex with amsmath is Debian's texlive-latex-base; pdftoppm, poppler-utils.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from book_measures import Unreadable, measure, read_pgm  # noqa: E402

FORMULAS = (("ch", 20), ("th", 2))
# What book_pixels writes for a formula.
RENDERINGS = (("view.pgm", "view at 4x"), ("view-picture.pgm", "view's copy at 4x"),
              ("picture-1.pgm", "picture at 100 %"), ("picture-2.pgm", "picture at 200 %"))

# A book's proportions, as fractions of the digit height d (of the exponent
# height for the gap inside it), each measured gap allowed a pixel either
# way for where its edges fall. TeX sets an exponent at 0.7 of the base
# size, a medium space (4/18 em) each side of "+" and a thick one (5/18 em)
# each side of "=", a fraction's parts clear of its bar by at least three
# rule thicknesses, and "=" on the bar's axis; a digit is about 0.66 em.
EXPONENT = (0.6, 0.8)  # exponent height / d
EXPONENT_GAP = 0.35  # at most, over the exponent's height: "20" is one word
PLUS = (0.25, 0.75)  # each side
PLUS_LOPSIDED = 0.2  # at most, the difference of its sides
EQUALS = (0.4, 1.0)  # each side; together not less than the "+"'s
DOT = 0.22  # at most, its width and height
DOT_FILL = 0.85  # at most, its ink over its box once it is 5 pixels or more: a disc is 0.79
BAR_GAP = (0.1, 0.8)  # the narrower and the wider
BAR = 0.1  # at most, its thickness
AXIS = 0.05  # at most, the "="'s middle off the bar's


def within(value, low, high, slack=1):
    return low - slack <= value <= high + slack


def check(m, two_digit_exponent):
    """What in measures `m` a book would not have, as sentences."""
    d = m["digit"]
    faults = []
    e = m["exponent"]
    if not (EXPONENT[0] * d - 1 <= e <= EXPONENT[1] * d + 1):
        faults.append(f"exponent {e} px is {e / d:.2f} of the digits' {d} px")
    if two_digit_exponent and m["exponent_gap"] > EXPONENT_GAP * e + 1:
        faults.append(f"the gap inside the exponent, {m['exponent_gap']} px, "
                      f"is {m['exponent_gap'] / e:.2f} of its height")
    for side in m["plus"]:
        if not within(side, PLUS[0] * d, PLUS[1] * d):
            faults.append(f"a side of \"+\" is {side} px, {side / d:.2f} of the digits")
    if abs(m["plus"][0] - m["plus"][1]) > PLUS_LOPSIDED * d + 2:
        faults.append(f"\"+\" stands lopsided: {m['plus'][0]} and {m['plus'][1]} px")
    for side in m["equals"]:
        if not within(side, EQUALS[0] * d, EQUALS[1] * d):
            faults.append(f"a side of \"=\" is {side} px, {side / d:.2f} of the digits")
    if sum(m["equals"]) + 2 < sum(m["plus"]):
        faults.append(f"\"=\" has no more room ({m['equals']}) than \"+\" ({m['plus']})")
    big = [(w, h) for w, h, _, _ in m["dots"] if max(w, h) > DOT * d + 1]
    if big:
        faults.append(f"{len(big)} dots as large as {max(big)} px, not small")
    square = [(w, h, a) for w, h, a, _ in m["dots"] if max(w, h) >= 5
              and (a > DOT_FILL * w * h or abs(w - h) > max(1, 0.2 * max(w, h)))]
    if square:
        w, h, a = square[0]
        faults.append(f"{len(square)} dots not round, as {w} x {h} px with {a} px of ink")
    if "bar" in m:
        narrow, wide = sorted(m["bar_gaps"])
        if narrow < BAR_GAP[0] * d - 1 or wide > BAR_GAP[1] * d + 1:
            faults.append(f"the fraction's parts {m['bar_gaps']} px from its bar")
        if not 1 <= m["bar"] <= BAR * d + 1:
            faults.append(f"the bar is {m['bar']} px thick")
        if abs(m["axis"]) > AXIS * d + 1:
            faults.append(f"\"=\" stands {m['axis']} px off the bar's middle")
    return faults


def row(name, m):
    d = m["digit"]
    cells = [name, str(d), f"{m['exponent'] / d:.2f}"]
    cells.append(f"{m['exponent_gap']} ({m['exponent_gap'] / m['exponent']:.2f})"
                 if m.get("exponent_gap") is not None else "–")
    cells += [f"{a}/{b} ({a / d:.2f}/{b / d:.2f})" for a, b in (m["plus"], m["equals"])]
    cells.append(", ".join(f"{w}x{h}" for w, h, _, _ in m["dots"][:1]) + (
        f" and {len(m['dots']) - 1} more" if len(m["dots"]) > 1 else "") or "none")
    if "bar" in m:
        cells.append(f"{m['bar_gaps'][0]}/{m['bar_gaps'][1]} "
                     f"({min(m['bar_gaps']) / d:.2f}), bar {m['bar']}, axis {m['axis']:+g}")
    else:
        cells.append("–")
    return "| " + " | ".join(cells) + " |"


HEADER = ("| rendering | digit px | exponent / digit | gap inside the exponent (/ its height) "
          "| \"+\" sides px (/ digit) | \"=\" sides px (/ digit) | dots | bar gaps px "
          "(narrower / digit), thickness, \"=\" off the bar |\n|" + "---|" * 8)


class Pdflatex:
    """The LaTeX copy typeset by pdflatex with amsmath in display style, on a
    page as large as its ink and a margin, drawn by pdftoppm at the
    resolution that gives its digits a height asked for."""

    def __init__(self, latex, folder, name):
        self.folder, self.name = folder, name
        document = ("\\documentclass{article}\\usepackage{amsmath}\n\\begin{document}\n"
                    "\\hoffset=-1in\\voffset=-1in\n"
                    f"\\setbox0=\\hbox{{$\\displaystyle {latex}$}}\n"
                    "\\pdfpagewidth=\\dimexpr\\wd0+20pt\\relax\n"
                    "\\pdfpageheight=\\dimexpr\\ht0+\\dp0+20pt\\relax\n"
                    "\\shipout\\vbox{\\kern10pt\\hbox{\\kern10pt\\box0}}\n\\end{document}\n")
        with open(os.path.join(folder, name + ".tex"), "w") as tex:
            tex.write(document)
        run = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error",
                              name + ".tex"], cwd=folder, capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f"pdflatex: {run.stdout[-600:]}")

    def picture(self, dpi):
        out = os.path.join(self.folder, f"{self.name}-{dpi:.1f}")
        subprocess.run(["pdftoppm", "-gray", "-r", f"{dpi:.3f}", "-singlefile",
                        os.path.join(self.folder, self.name + ".pdf"), out], check=True)
        return out + ".pgm"

    def at_digit_height(self, function, n, digit):
        """The picture and its measures with digits `digit` pixels high (or
        within a pixel): the resolution scaled by what a trial gave."""
        dpi = 600.0
        for _ in range(4):
            path = self.picture(dpi)
            m = measure(read_pgm(path), function, n, function == "ch")
            if abs(m["digit"] - digit) <= 0.5:
                break
            dpi *= digit / m["digit"]
        return path, m


def judged(label, m, two_digit_exponent):
    print(row(label, m))
    return check(m, two_digit_exponent)


def report(function, n, label, path, faults):
    for fault in faults:
        print(f"    FAIL {function}({n}x), {label} ({path}): {fault}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pixels", required=True, help="the book_pixels tool")
    parser.add_argument("--forms", required=True, help="the notation_forms tool")
    parser.add_argument("--keep", help="a folder to leave the pictures in")
    args = parser.parse_args()
    missing = [t for t in ("pdflatex", "pdftoppm") if not shutil.which(t)]
    if missing:
        print(f"FAIL: {', '.join(missing)} not installed "
              "(Debian's texlive-latex-base and poppler-utils)")
        return 1
    forms = [json.loads(line) for line in subprocess.run(
        [args.forms], capture_output=True, text=True, check=True).stdout.splitlines()]
    latex = {(f["function"], f["n"]): f["latex"] for f in forms}
    tally = [0, 0]  # passed, failed
    with tempfile.TemporaryDirectory() as scratch:
        folder = args.keep or scratch
        os.makedirs(folder, exist_ok=True)
        for function, n in FORMULAS:
            name = f"{function}{n}"
            shown = os.path.join(folder, name)
            os.makedirs(shown, exist_ok=True)
            subprocess.run([args.pixels, shown, function, str(n)], check=True,
                           stderr=subprocess.DEVNULL)
            tex = Pdflatex(latex[(function, n)], folder, name)
            print(f"\n{function}({n}x)\n\n{HEADER}")
            for file, what in RENDERINGS:
                path = os.path.join(shown, file)
                try:
                    m = measure(read_pgm(path), function, n, function == "ch")
                except Unreadable as unreadable:
                    m = None
                    faults = [f"unreadable: {unreadable}"]
                    print(f"| {what} | {unreadable} |")
                else:
                    faults = judged(what, m, function == "ch")
                report(function, n, what, path, faults)
                tally[bool(faults)] += 1
                if not m:
                    continue
                try:  # the book at the same digit height
                    path, m = tex.at_digit_height(function, n, m["digit"])
                except Unreadable as unreadable:
                    faults = [f"unreadable: {unreadable}"]
                    print(f"| pdflatex | {unreadable} |")
                else:
                    faults = judged("pdflatex, same digit height", m, function == "ch")
                report(function, n, "pdflatex", path, faults)
                tally[bool(faults)] += 1
    print(f"\n{tally[0]} passed, {tally[1]} failed")
    return 1 if tally[1] else 0


if __name__ == "__main__":
    sys.exit(main())
