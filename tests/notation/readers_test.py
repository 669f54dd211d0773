#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every formula the buttons show, in its three text forms and in both
namings (ch, sh, th, cth and cosh, sinh, tanh, coth), read by outside
readers: each form evaluated as a number at a few x against Python's cosh,
sinh, tanh and 1/tanh of nx; the international plain text read by SymPy,
whose own names those are, as an identity in x; the MathML parsed as XML in
its namespace; the LaTeX typeset by KaTeX and by pdflatex with amsmath; the
MathML broken at the LaTeX's lines, as the rows of a table; the MathML laid out by
headless Chromium, where a function name must stand apart from a bare
argument and against a parenthesis, in its layout of every formula and in a
screenshot of one.

    readers_test.py --forms build/tests/notation_forms --katex build/katex
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MATHML = "{http://www.w3.org/1998/Math/MathML}"
FUNCTIONS = {"ch": math.cosh, "sh": math.sinh, "th": math.tanh,
             "cth": lambda v: 1 / math.tanh(v)}
INTERNATIONAL = {"cosh": "ch", "sinh": "sh", "tanh": "th", "coth": "cth"}
FUNCTIONS.update({name: FUNCTIONS[russian] for name, russian in INTERNATIONAL.items()})
# LaTeX's own commands for the international names; amsmath's \operatorname
# for the others.
LATEX_NAME = r"(?:\\operatorname\{([a-z]+)\}|\\(cosh|sinh|tanh|coth))"
XS = (0.3, 0.7, 1.1)
SUPERSCRIPTS = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹", "0123456789")
APPLY, TIMES = "\u2061", "\u2062"


def close(a, b):
    return math.isclose(a, b, rel_tol=1e-9)


def formula_value(formula, x, head, fraction, sum_of):
    """(function, n, value at x) of "head = body", the body a fraction or a sum."""
    left, body = formula.split(" = ")
    *names, n = re.fullmatch(head, left).groups()
    function = next(name for name in names if name)
    parts = re.fullmatch(fraction, body)
    value = sum_of(parts[1], x) / sum_of(parts[2], x) if parts else sum_of(body, x)
    return function, int(n or 1), value


# Plain text: "th(2x) = (2·th x) / (1 + th²x)".
def text_value(text, x):
    return formula_value(text, x, r"(\w+)\((\d*)x\)", r"\((.*)\) / \((.*)\)", text_sum)


def text_sum(body, x):
    total = 0
    for term in body.split(" + "):
        product = 1
        for factor in term.split("·"):
            found = re.fullmatch(r"(\d+)|([a-z]+)([⁰¹²³⁴⁵⁶⁷⁸⁹]*) ?x", factor)
            assert found, f"not a factor: {factor!r} in {body!r}"
            if found[1]:
                product *= int(found[1])
            else:
                product *= FUNCTIONS[found[2]](x) ** int(found[3].translate(SUPERSCRIPTS) or 1)
        total += product
    return total


# LaTeX: "\operatorname{th}(2x) = \frac{2\operatorname{th}x}{1+\operatorname{th}^{2}x}";
# a long one broken into aligned lines is read as the one line it breaks.
def one_line_latex(latex):
    for broken, whole in (("+{}\\\\&{}+", "+"), ("\\begin{aligned}", ""),
                          ("\\end{aligned}", ""), (" = {}&", " = "), ("&", "")):
        latex = latex.replace(broken, whole)
    return latex


def latex_value(latex, x):
    return formula_value(one_line_latex(latex), x, LATEX_NAME + r"\((\d*)x\)",
                         r"\\frac\{(.*)\}\{(.*)\}", latex_sum)


def latex_sum(body, x):
    total = 0
    for term in body.split("+"):
        product, rest = 1, term
        # "\cosh x" has its blank, "\cosh^{2}x" and "\operatorname{ch}x" none.
        factor = re.compile(r"(\d+)|" + LATEX_NAME + r"(?:\^\{(\d+)\}x|(?(3) x|x))")
        while rest:
            found = factor.match(rest)
            assert found, f"not a factor: {rest!r} in {body!r}"
            if found[1]:
                product *= int(found[1])
            else:
                product *= FUNCTIONS[found[2] or found[3]](x) ** int(found[4] or 1)
            rest = rest[found.end():]
        total += product
    return total


# MathML: an mrow is read as a sum of products of numbers, x and function
# applications, the operators being elements of their own. A long one
# broken into the rows of a table, "+" ending a row and beginning the next,
# is read as the one line it breaks.
def is_end_sign(node):
    """A "+" at a row's end, or the empty mrow beside it (LaTeX's "{}")."""
    return ((node.tag == MATHML + "mo" and node.text == "+")
            or (node.tag == MATHML + "mrow" and len(node) == 0))


def mathml_lines(line):
    """The terms of a row's line (an mrow), the signs at its ends left out."""
    children = list(line)
    while children and is_end_sign(children[0]):
        children.pop(0)
    while children and is_end_sign(children[-1]):
        children.pop()
    return children


def one_line_mathml(root):
    """The element tree with each table of rows made the one line it breaks."""
    for parent in list(root.iter()):
        for index, table in enumerate(list(parent)):
            if table.tag != MATHML + "mtable":
                continue
            rows = [row[0][0] for row in table]  # mtr > mtd > mrow
            head = []
            first = list(rows[0])
            if len(first) == 3 and first[1].tag == MATHML + "mo" and first[1].text == "=":
                head, rows[0] = first[:2], first[2]
            line = ET.Element(MATHML + "mrow")
            for i, row in enumerate(rows):
                if i > 0:
                    ET.SubElement(line, MATHML + "mo").text = "+"
                line.extend(mathml_lines(row))
            whole = line
            if head:
                whole = ET.Element(MATHML + "mrow")
                whole.extend(head + [line])
            parent[index] = whole
    return root


def mathml_value(markup, x):
    root = one_line_mathml(ET.fromstring(markup))
    assert root.tag == MATHML + "math", root.tag
    (top,) = root
    head, equals, body = top
    assert equals.tag == MATHML + "mo" and equals.text == "=", ET.tostring(equals)
    name, apply, argument = head
    assert apply.text == APPLY
    function = name.text
    inner = list(argument)
    assert inner[0].text == "(" and inner[-1].text == ")"
    n = node_value(inner[1], 1.0)
    return function, round(n), node_value(body, x)


def node_value(node, x):
    tag = node.tag[len(MATHML):] if node.tag.startswith(MATHML) else None
    assert tag, f"element outside the MathML namespace: {node.tag}"
    if tag == "mn":
        return int(node.text)
    if tag == "mi":
        assert node.text == "x", node.text
        return x
    if tag == "mfrac":
        numerator, denominator = node
        return node_value(numerator, x) / node_value(denominator, x)
    assert tag == "mrow", tag
    children = list(node)
    total, product, i = 0, 1, 0
    while i < len(children):
        child = children[i]
        if child.tag == MATHML + "mo" and child.text == "+":
            total, product = total + product, 1
        elif child.tag == MATHML + "mo" and child.text == TIMES:
            pass
        elif i + 1 < len(children) and children[i + 1].text == APPLY:
            product *= apply_value(child, children[i + 2], x)
            i += 2
        else:
            product *= node_value(child, x)
        i += 1
    return total + product if children else math.nan


def apply_value(function, argument, x):
    power = 1
    if function.tag == MATHML + "msup":
        function, exponent = function
        power = int(exponent.text)
    return FUNCTIONS[function.text](node_value(argument, x)) ** power


def check_values(forms):
    failures = []
    for form in forms:
        if form["n"] == 0:
            continue  # a blank part has no value; the unit tests check its forms
        expected = [FUNCTIONS[form["function"]](form["n"] * x) for x in XS]
        for name, read in (("text", text_value), ("latex", latex_value),
                           ("mathml", mathml_value)):
            for x, want in zip(XS, expected):
                try:
                    function, n, value = read(form[name], x)
                except (AssertionError, AttributeError, KeyError, TypeError, ValueError) as e:
                    failures.append(f"{name} of {form['function']}({form['n']}x) unread: {e!r}")
                    break
                if (function, n) != (form["function"], form["n"]) or not close(value, want):
                    failures.append(f"{name} of {form['function']}({form['n']}x) at x = {x}: "
                                    f"{function}({n}x) = {value}, want {want}")
    return failures


def check_latex_names(forms):
    """The international names as LaTeX's own commands, the Russian ones as
    operator names, which LaTeX has no commands for."""
    failures = []
    for form in forms:
        international = form["function"] in INTERNATIONAL
        if international == ("\\operatorname" in form["latex"]):
            failures.append(f"LaTeX of {form['function']}({form['n']}x): {form['latex'][:60]}")
    return failures


def sympy_text(text):
    """The plain text in SymPy's syntax, its names as they are: "cosh²x" as
    cosh(x)**2, "2x" as 2*x, "·" as "*"."""
    def power(found):
        exponent = found[2].translate(SUPERSCRIPTS)
        return f"{found[1]}(x)" + (f"**{exponent}" if exponent else "")
    text = re.sub(r"([a-z]+)([⁰¹²³⁴⁵⁶⁷⁸⁹]*) ?x", power, text)
    return re.sub(r"\((\d+)x\)", r"(\1*x)", text).replace("·", "*")


def check_sympy(forms):
    """The international plain text read by SymPy, whose cosh, sinh, tanh and
    coth are its names: both sides written in e^x, with x = log t, leave a
    difference that cancels to 0 exactly."""
    try:
        import sympy
        from sympy.parsing.sympy_parser import parse_expr
    except ImportError:
        return ["SymPy is not installed (Debian's python3-sympy)"]
    x, t = sympy.symbols("x t", positive=True)
    failures = []
    for form in forms:
        if form["function"] not in INTERNATIONAL or form["n"] == 0:
            continue
        left, right = (parse_expr(side, local_dict={"x": x})
                       for side in sympy_text(form["text"]).split(" = "))
        difference = (left - right).rewrite(sympy.exp).subs(x, sympy.log(t))
        if sympy.cancel(sympy.together(difference)) != 0:
            failures.append(f"SymPy: {form['text']} is no identity")
    return failures


def check_mathml_lines(forms):
    """The MathML broken where the LaTeX is: a table of rows, one cell each,
    aligned to the left, a row for each line of an aligned environment with
    as many terms, "+" ending each row but the last and beginning each but
    the first; none where the LaTeX has no aligned."""
    failures = []
    for form in forms:
        latex_lines = [[len([t for t in re.sub(r"^\{\}\+|\+\{\}$", "", line).split("+") if t])
                        for line in re.sub(r"^.*= \{\}&", "", env).split("\\\\&")]
                       for env in re.findall(r"\\begin\{aligned\}(.*?)\\end\{aligned\}",
                                             form["latex"])]
        mathml_lines_found = []
        for table in ET.fromstring(form["mathml"]).iter(MATHML + "mtable"):
            if table.get("columnalign") != "left" or any(len(row) != 1 for row in table):
                failures.append(f"MathML of {form['function']}({form['n']}x): a table not of "
                                "one left-aligned column")
            rows = []
            for number, row in enumerate(table):
                line = row[0][0]
                if len(line) == 3 and line[1].text == "=":
                    line = line[2]
                signs = [[c.tag for c in ends] == [MATHML + t for t in tags] and len(ends[i]) == 0
                         and ends[1 - i].text == "+"
                         for ends, tags, i in ((line[:2], ("mrow", "mo"), 0),
                                               (line[-2:], ("mo", "mrow"), 1))]
                if signs != [number > 0, number < len(table) - 1]:
                    failures.append(f"MathML of {form['function']}({form['n']}x), row "
                                    f"{number + 1}: its signs at the ends {signs}")
                rows.append(len([c for c in mathml_lines(line) if c.text != "+"]))
            mathml_lines_found.append(rows)
        if mathml_lines_found != latex_lines:
            failures.append(f"MathML of {form['function']}({form['n']}x) in lines of "
                            f"{mathml_lines_found} terms, the LaTeX in {latex_lines}")
    return failures


def check_mathml_namespace(forms):
    failures = []
    for form in forms:
        root = ET.fromstring(form["mathml"])  # raises on markup that is not XML
        outside = [e.tag for e in root.iter() if not e.tag.startswith(MATHML)]
        if outside:
            failures.append(f"MathML of {form['function']}({form['n']}x): {outside}")
    return failures


KATEX_SCRIPT = """
const katex = require(process.argv[1]);
const forms = JSON.parse(require('fs').readFileSync(0, 'utf8'));
const failures = [];
for (const latex of forms) {
  try { katex.renderToString(latex, {throwOnError: true, strict: 'error'}); }
  catch (e) { failures.push(latex + ': ' + e.message); }
}
process.stdout.write(JSON.stringify(failures));
"""


def check_katex(forms, katex):
    module = os.path.abspath(os.path.join(katex, "node_modules", "katex"))
    out = subprocess.run(["node", "-e", KATEX_SCRIPT, module],
                         input=json.dumps([f["latex"] for f in forms]),
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)


LINE_WIDTH = 345.0  # article class's text width at 10 pt, in points


def check_pdflatex(forms):
    """One document per function, every n in it, in \\[ \\] and in $$ $$: no
    box overfull. A formula whose one line is wider than the page's line must
    come broken into lines, and one that fits must not."""
    if not shutil.which("pdflatex"):
        return ["pdflatex is not installed (Debian's texlive-latex-base)"]
    failures = []
    for function in FUNCTIONS:
        shown = [f for f in forms if f["function"] == function]
        # One source line a formula, so that the log's line numbers name it.
        lines = [f"\\sbox0{{$\\displaystyle {one_line_latex(f['latex'])}$}}"
                 f"\\typeout{{ONE-LINE {f['n']} \\the\\wd0}}"
                 f"\\[{f['latex']}\\]$${f['latex']}$$" for f in shown]
        head = "\\documentclass{article}\\usepackage{amsmath}\n\\begin{document}\n"
        document = head + "\n".join(lines) + "\n\\end{document}\n"
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "f.tex"), "w") as tex:
                tex.write(document)
            run = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error",
                                  "f.tex"], cwd=folder, capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"pdflatex, {function}: {run.stdout[-600:]}")
                continue
            with open(os.path.join(folder, "f.log"), encoding="latin-1") as log:
                log_text = log.read()
        for too_wide, line in re.findall(r"Overfull \\hbox \((.*?) too wide\) detected at line (\d+)",
                                         log_text):
            form = shown[int(line) - 3]
            failures.append(f"LaTeX of {function}({form['n']}x) overruns the line by {too_wide}")
        widths = {int(n): float(w) for n, w in re.findall(r"ONE-LINE (\d+) ([\d.]+)pt", log_text)}
        for form in shown:
            if form["n"] == 0:
                continue
            broken = "aligned" in form["latex"]
            if broken != (widths[form["n"]] > LINE_WIDTH):
                failures.append(f"LaTeX of {function}({form['n']}x), {widths[form['n']]} pt "
                                f"as one line, {'is' if broken else 'is not'} broken")
    return failures


BROWSER_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body style="font-size: 40px">%s
<pre id="gaps"></pre><script>
// For every function application: the room between the name and what follows.
const gaps = [];
document.querySelectorAll("math").forEach((math, index) => {
  for (const apply of math.querySelectorAll("mo")) {
    if (apply.textContent !== "\\u2061") continue;
    const name = apply.previousElementSibling, argument = apply.nextElementSibling;
    const parenthesis = argument.firstElementChild?.textContent === "(";
    gaps.push([index, name.textContent, parenthesis,
               argument.getBoundingClientRect().left - name.getBoundingClientRect().right]);
  }
});
document.getElementById("gaps").textContent = JSON.stringify(gaps);
</script></body></html>
"""
FONT_PX = 40
SHOT_PX = 80


def chromium_flags(folder):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", f"--user-data-dir={folder}/profile"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium will not start as root without it
    return flags


def ink_gaps(png):
    """The widths of the blank column runs between the inked ones of a
    screenshot (dark on white), left to right."""
    ppm = subprocess.run(["convert", "png:-", "-colorspace", "gray", "pgm:-"], input=png,
                         capture_output=True, check=True, timeout=60).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4][-width * height:]
    inked = [any(pixels[y * width + x] < 128 for y in range(height)) for x in range(width)]
    gaps, run, seen = [], 0, False
    for column in inked:
        if column:
            if seen and run:
                gaps.append(run)
            seen, run = True, 0
        else:
            run += 1
    return gaps


def check_browser_screenshot(forms):
    """ch(x) = ch x drawn by Chromium, as the program writes it and without
    its thin space: the same but for the last gap, before the bare "x",
    wider by 1/6 em."""
    chromium = shutil.which("chromium")
    if not chromium or not shutil.which("convert"):
        return ["chromium or ImageMagick is not installed"]
    mathml = next(f["mathml"] for f in forms if (f["function"], f["n"]) == ("ch", 1))
    unspaced = mathml.replace(' rspace="0.1667em"', "")
    if unspaced == mathml:
        return ["ch(x): no thin space after the function's name"]
    gaps = []
    with tempfile.TemporaryDirectory() as folder:
        for markup in (mathml, unspaced):
            page = os.path.join(folder, "page.html")
            shot = os.path.join(folder, "shot.png")
            with open(page, "w", encoding="utf-8") as out:
                out.write('<!DOCTYPE html><html><head><meta charset="utf-8"></head>'
                          f'<body style="margin: 20px; font-size: {SHOT_PX}px">{markup}</body></html>')
            subprocess.run([chromium, *chromium_flags(folder), "--hide-scrollbars",
                            "--window-size=800,200", f"--screenshot={shot}", "file://" + page],
                           capture_output=True, timeout=120, check=True)
            with open(shot, "rb") as image:
                gaps.append(ink_gaps(image.read()))
    spaced, plain = gaps
    thin = SHOT_PX / 6
    # Centred, the whole moves by half the space: a gap may round a pixel apart.
    if (len(spaced) != len(plain) or not spaced
            or any(abs(a - b) > 1 for a, b in zip(spaced[:-1], plain[:-1]))
            or abs(spaced[-1] - plain[-1] - thin) > 2):
        return [f"Chromium's ch(x) = ch x: gaps {spaced}, without the thin space {plain}"]
    return []


def check_browser_spacing(forms):
    """Chromium gives U+2061 no width of its own: a thin space (1/6 em) must
    stand between a name and a bare argument, and none before "("."""
    chromium = shutil.which("chromium")
    if not chromium:
        return ["chromium is not installed (Debian's chromium)"]
    failures = []
    shown = [f for f in forms if f["n"] > 0]
    with tempfile.TemporaryDirectory() as folder:
        page = os.path.join(folder, "forms.html")
        with open(page, "w", encoding="utf-8") as out:
            out.write(BROWSER_PAGE % "\n".join(f["mathml"] for f in shown))
        dom = subprocess.run([chromium, *chromium_flags(folder), "--dump-dom", "file://" + page],
                             capture_output=True, text=True, timeout=120).stdout
    found = re.search(r'<pre id="gaps">(.*?)</pre>', dom, re.S)
    if not found or not found[1]:
        return ["Chromium laid out no MathML"]
    gaps = json.loads(found[1])
    for index, name, parenthesis, gap in gaps:
        em = gap / FONT_PX
        form = shown[index]
        if parenthesis and abs(em) > 0.05:
            failures.append(f"{form['function']}({form['n']}x): {name} stands {em:.3f} em "
                            "from its parenthesis")
        if not parenthesis and not 0.15 <= em <= 0.2:
            failures.append(f"{form['function']}({form['n']}x): {name} stands {em:.3f} em "
                            "from its argument, not a thin space")
    if len(gaps) < 2 * len(shown):
        failures.append(f"Chromium found {len(gaps)} function applications in {len(shown)} formulas")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--forms", required=True, help="the notation_forms program")
    parser.add_argument("--katex", required=True, help="the folder npm installed KaTeX in")
    args = parser.parse_args()
    out = subprocess.run([args.forms], capture_output=True, text=True, check=True).stdout
    forms = [json.loads(line) for line in out.splitlines()]
    assert len(forms) == 2 * 4 * 21, len(forms)

    failures = (check_values(forms) + check_latex_names(forms) + check_sympy(forms)
                + check_mathml_namespace(forms) + check_mathml_lines(forms)
                + check_katex(forms, args.katex) + check_pdflatex(forms)
                + check_browser_spacing(forms) + check_browser_screenshot(forms))
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(forms)} formulas read; {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
