#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""End-to-end: the formula copied out of the real window under Xvfb, read
back from the X clipboard with xclip while the program runs (an X clipboard
lives as long as its owner). Each copy item of the formula area's menu (as
the layout file lists them) chosen with the mouse and by its shortcuts,
Ctrl+C and Ctrl+Insert on a button and on the scroll bar in the US and the
Russian layout, the menu opened there by the menu key and Shift+F10, the
entry's own Ctrl+C and Ctrl+Insert, nothing under the cover nor after a press with an
empty entry, the MathML pasted by LibreOffice Writer as a formula object and
by its Paste Special "HTML" as text, and by a real Chromium (browser_paste.py)
into an editable paragraph; X11's Latin-1 text targets only for a Latin-1
text; the picture at 100 % and 200 %: its PNG's resolution tag, its SVG drawn
by rsvg-convert without fonts against the PNG, GIMP's "Paste as New Image"
(gimp_paste.py) at that resolution; and under weston, the PNG, GIMP's XCF
and the SVG as wl-paste asks for each.

    copy_test.py --program build/kestrin2009 --forms build/tests/notation_forms \
                 --artifacts build/e2e-artifacts --layout build/e2e-layout.json

The steps run in order on one running program; the run stops at the first failure.
Names after the options run only the tests whose names hold one of them.
"""
import argparse
import collections
import io
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser_paste import Chromium  # noqa: E402
from gimp_paste import Gimp  # noqa: E402
from desktop import (Image, Weston, add_layout_argument, launch, load_layout,  # noqa: E402
                     load_menu, merge_resources, open_desktop, unscaled_env)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "notation"))
import readers_test  # noqa: E402  (its MathML evaluator)
import office_watchdog  # noqa: E402  (the Writer script's limits)

ARGS = None
WHITE = (255, 255, 255)
SENTINEL = "as it was"
FORMULA = ENTRY = CH_BUTTON = SCROLL_RIGHT_ARROW = MENU = ITEMS = None
BUTTONS = {}  # each function's button's centre
# X's names of the clipboard formats the program offers by their MIME types.
X_TARGETS = {"text/plain": "UTF8_STRING"}
# X's text targets in Latin-1, and those that say any text.
LATIN1_TARGETS = {"STRING", "TEXT"}
UTF8_TARGETS = {"UTF8_STRING", "text/plain;charset=utf-8"}
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# LibreOffice's own formats, which wrap the text in a formula object.
OFFICE_FORMATS = "application/x-openoffice-"
EMBED_SOURCE = "application/x-openoffice-embed-source-xml"
# How long a Writer paste may take in all: each of its steps has
# office_watchdog.STEP_PATIENCE, and a step past it ends the script.
WRITER_PATIENCE = 8 * office_watchdog.STEP_PATIENCE
# How long the program may take to hand over a format another program asks for.
CLIPBOARD_ANSWER = 20
# Formulas pasted into Writer and exported as PDF: the widest of each
# button, those that ran past a 17 cm text area on one line, one that just
# fits a page's line, and a short fraction.
WRITER_PDF_CASES = (("ch", 20), ("sh", 20), ("th", 20), ("cth", 20), ("ch", 11), ("th", 16),
                    ("cth", 14), ("ch", 9), ("th", 2))
POINTS_PER_HUNDREDTH_MM = 72 / 2540
SUPERSCRIPT_DIGITS = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹", "0123456789")
# xdotool's names of the keys a shortcut's text names, where they differ.
KEYSYMS = {"+": "plus", "=": "equal", "-": "minus", "Num++": "KP_Add", "Num+-": "KP_Subtract",
           "Ins": "Insert"}


def take_layout(path):
    global FORMULA, ENTRY, CH_BUTTON, SCROLL_RIGHT_ARROW, MENU, ITEMS
    layout = load_layout(path)
    FORMULA, ENTRY, CH_BUTTON = layout["Image1"], layout["Edit1"].centre, layout["Button1"].centre
    BUTTONS.update((function, layout[button].centre) for function, button in
                   (("ch", "Button1"), ("sh", "Button2"), ("th", "Button3"), ("cth", "Button4")))
    bar = layout["ScrollBar1"]
    SCROLL_RIGHT_ARROW = (bar.right - 8, bar.centre[1])
    MENU, ITEMS = load_menu(path)


def copy_items():
    return [item for item in ITEMS if item.formats]


def xdotool_keys(shortcut):
    """A shortcut's text ("Ctrl+Shift+D", "Ctrl++", "Ctrl+Num++") as xdotool's key."""
    modifiers = []
    for prefix in ("Ctrl+", "Shift+", "Alt+"):
        if shortcut.startswith(prefix):
            modifiers.append(prefix[:-1].lower())
            shortcut = shortcut[len(prefix):]
    key = KEYSYMS.get(shortcut) or (shortcut.lower() if len(shortcut) == 1 else None)
    if key is None:
        raise ValueError("no xdotool key for %r: add it to KEYSYMS" % shortcut)
    return "+".join(modifiers + [key])


class AreaView:
    """The formula area of a screenshot, in its own device pixels."""

    def __init__(self, image, left, top, width, height):
        self.image, self.left, self.top, self.width, self.height = image, left, top, width, height

    def pixel(self, x, y):
        return self.image.pixel(self.left + x, self.top + y)

    def rows(self):
        return self.image.region(self.left, self.top, self.width, self.height)

    def has_black(self):
        return any(p == (0, 0, 0) for row in self.rows() for p in row)


def forms_of(function, n):
    out = subprocess.run([ARGS.forms], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        form = json.loads(line)
        if (form["function"], form["n"]) == (function, n):
            return form
    raise LookupError((function, n))


def plain_mathml(markup):
    """LibreOffice's MathML as the program writes it: the StarMath annotation
    and the style wrappers taken away, the invisible operators it keeps as
    identifiers made operators again."""
    ns = readers_test.MATHML

    def plain(node):
        children = [plain(c) for c in node if c.tag != ns + "annotation"]
        if node.tag in (ns + "semantics", ns + "mstyle") and len(children) == 1:
            return children[0]
        copy = ET.Element(node.tag, node.attrib)
        copy.text = (node.text or "").strip() or None
        if node.tag == ns + "mi" and copy.text in (readers_test.APPLY, readers_test.TIMES):
            copy.tag = ns + "mo"
        copy.extend(children)
        return copy
    root = ET.fromstring(markup)
    return ET.tostring(plain(root), encoding="unicode")


def html_fragment(html):
    """The fragment a clipboard's HTML document marks, as browsers read it."""
    found = re.fullmatch(r"<html><head><meta charset=\"utf-8\"></head><body>"
                         r"<!--StartFragment-->(.*)<!--EndFragment--></body></html>", html, re.S)
    assert found, html[:200]
    return found.group(1)


def png_resolution(data):
    """The pHYs chunk's dots per inch, (x, y); None without one."""
    at = data.find(b"pHYs")
    if at < 0:
        return None
    x, y, unit = struct.unpack(">IIB", data[at + 4:at + 13])
    assert unit == 1, "not per metre"
    return (x * 0.0254, y * 0.0254)


def office_mathml(mathml):
    """The MathML as the formula package holds it: its function names (the
    identifiers of more than one letter) as text, which LibreOffice's export
    to .docx keeps upright, where it leaves an identifier to Word's italic."""
    return re.sub(r"<mi>(\w\w+)</mi>", r"<mtext>\1</mtext>", mathml)


def xcf_size_and_resolution(data):
    """An XCF's (width, height) and its resolution property's (x, y) dots
    per inch (None without one)."""
    assert data.startswith(b"gimp xcf "), data[:14]
    at = data.index(b"\0") + 1
    width, height, _ = struct.unpack(">III", data[at:at + 12])
    at += 12
    while True:
        kind, length = struct.unpack(">II", data[at:at + 8])
        if kind == 0:
            return (width, height), None
        if kind == 19:
            return (width, height), struct.unpack(">ff", data[at + 8:at + 16])
        at += 8 + length


def svg_shapes_outside(svg):
    """The SVG's shapes that reach out of its viewBox: each glyph's outline
    (the bounds of the points its path names) where a <use> places it, and
    each <rect>; and the fills that would paint a background."""
    ns = {"svg": "http://www.w3.org/2000/svg"}
    root = ET.fromstring(svg)
    _, _, width, height = (float(v) for v in root.get("viewBox").split())
    outlines = {}
    for path in root.iterfind(".//svg:path", ns):
        numbers = [float(v) for v in re.findall(r"-?[\d.]+(?:e-?\d+)?", path.get("d"))]
        outlines[path.get("id")] = (min(numbers[0::2]), min(numbers[1::2]),
                                    max(numbers[0::2]), max(numbers[1::2]))
    shapes = []
    for use in root.iterfind(".//svg:use", ns):
        left, top, right, bottom = outlines[use.get("{http://www.w3.org/1999/xlink}href")[1:]]
        x, y = float(use.get("x", 0)), float(use.get("y", 0))
        shapes.append(("use", x + left, y + top, x + right, y + bottom))
    for rect in root.iterfind(".//svg:rect", ns):
        x, y = float(rect.get("x", 0)), float(rect.get("y", 0))
        shapes.append(("rect", x, y, x + float(rect.get("width")), y + float(rect.get("height"))))
    outside = [shape for shape in shapes if not (-0.01 <= shape[1] and -0.01 <= shape[2]
                                                 and shape[3] <= width + 0.01
                                                 and shape[4] <= height + 0.01)]
    backgrounds = [shape for shape in shapes if shape[0] == "rect"
                   and shape[3] - shape[1] >= width and shape[4] - shape[2] >= height]
    backgrounds += [element.get("fill") for element in root.iter()
                    if (element.get("fill") or "").lower() in ("white", "#fff", "#ffffff")]
    return outside, backgrounds


def pdf_words(path):
    """The words of a one-page PDF as pdftotext reads them, (left, right,
    text) in points, and the page's width."""
    out = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True,
                         check=True, timeout=60).stdout
    root = ET.fromstring(re.sub(r"<!DOCTYPE[^>]*>", "", out).replace(
        'xmlns="http://www.w3.org/1999/xhtml"', ""))
    page = root.find(".//page")
    words = [(float(w.get("xMin")), float(w.get("xMax")), w.text or "")
             for w in root.iter("word")]
    return words, float(page.get("width"))


def png_image(data):
    ppm = subprocess.run(["convert", "png:-", "ppm:-"], input=data, capture_output=True,
                         check=True, timeout=60).stdout
    return Image.from_ppm(ppm)


class Clipboard:
    """The display's CLIPBOARD selection as another program reads it."""

    def __init__(self, test, desktop):
        self.test, self.desktop = test, desktop

    def read(self, target="UTF8_STRING", timeout=60):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                                env=self.desktop.env(), capture_output=True, timeout=timeout)
        return result.stdout if result.returncode == 0 else None

    def text(self):
        data = self.read()
        return data.decode() if data is not None else None

    def targets(self):
        return (self.read("TARGETS") or b"").decode().splitlines()

    def put_sentinel(self):
        """Another program takes the clipboard, and keeps it until it is taken back."""
        xclip = launch(self.test.addClassCleanup,
                       ["xclip", "-selection", "clipboard", "-i", "-quiet"],
                       env=self.desktop.env(), stdin=subprocess.PIPE)
        xclip.stdin.write(SENTINEL.encode())
        xclip.stdin.close()
        self.desktop.wait_for(lambda: self.text() == SENTINEL, what="the sentinel on the clipboard")

    def changed(self):
        """Waits until the program has taken the clipboard: its text, or the
        targets it offers when it offers no text."""
        def taken():
            targets = self.targets()
            if "UTF8_STRING" not in targets:
                return targets
            text = self.text()
            return text if text != SENTINEL else None
        return self.desktop.wait_for(taken, what="the program to take the clipboard",
                                     program=self.test.program)


class ProgramOnADesktop:
    """The program on a desktop at a scale, driven as a person would."""
    ratio = 1

    @classmethod
    def setUpClass(cls):
        cls.desktop = open_desktop(cls.addClassCleanup)
        cls.clipboard = Clipboard(cls, cls.desktop)
        cls.artifacts = os.path.join(ARGS.artifacts, "copy")
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.ch20 = forms_of("ch", 20)
        cls.start(cls.desktop.env())

    @classmethod
    def start(cls, env):
        # Qt's clipboard says in its log when it gives up a transfer in
        # parts (INCR) that its reader stopped taking.
        cls.log = os.path.join(cls.artifacts, "program-stderr.txt")
        with open(cls.log, "w") as log:
            cls.program = launch(cls.addClassCleanup, [ARGS.program], stderr=log,
                                 env=dict(env, QT_LOGGING_RULES="qt.qpa.clipboard.debug=true"))
        cls.window = cls.desktop.find_window("^Kestrin2009$", program=cls.program)
        # The picture area's first paint: the window is up and drawn.
        cls.desktop.wait_for(lambda: cls.visible_windows() == 1, what="the window",
                             program=cls.program)

    @classmethod
    def visible_windows(cls):
        """The program's mapped windows: its own, and a menu while one is open."""
        out = cls.desktop.run("xdotool", "search", "--onlyvisible", "--class", "^kestrin2009$",
                              check=False)
        return len(out.split())

    def at(self, point):
        return tuple(round(v * self.ratio) for v in point)

    def click(self, point, button=1):
        self.desktop.click(self.window, *self.at(point), button=button)

    def keys(self, *keys):
        """Keys pressed as on the keyboard (XTEST), to whatever has the focus
        or has grabbed the keyboard, as an open menu has."""
        self.desktop.run("xdotool", "key", "--delay", "20", *keys)

    def area_shot(self, name):
        """The formula area on the screen; its corner stands where the
        window's painter rounds it."""
        return self.area_of(self.desktop.capture(self.window,
                                                 os.path.join(self.artifacts, name + ".png")))

    def area_of(self, image):
        left, top = (int(v * self.ratio + 0.5) for v in (FORMULA.left, FORMULA.top))
        return AreaView(image, left, top, FORMULA.width * self.ratio, FORMULA.height * self.ratio)

    def area_until(self, name, condition):
        """The formula area once condition holds of it (see capture_until)."""
        return self.area_of(self.desktop.capture_until(
            self.window, os.path.join(self.artifacts, name + ".png"),
            lambda image: condition(self.area_of(image)), program=self.program))

    def press_ch_20(self):
        self.press_ch("20")

    def press_ch(self, n):
        self.press("ch", n)

    def press(self, function, n):
        self.click(ENTRY)
        self.keys("ctrl+a", "BackSpace", *n)
        self.click(BUTTONS[function])
        self.area_until(function + "-" + n, AreaView.has_black)

    def menu_window(self):
        out = self.desktop.run("xdotool", "search", "--onlyvisible", "--class", "^kestrin2009$",
                               check=False)
        others = [w for w in out.split() if int(w) != int(self.window)]
        return others[0] if others else None

    def choose(self, item):
        """Opens the formula area's menu with the right button and clicks
        the item in the middle of its bounds, as the layout file has them,
        scaled to the menu's size on the screen."""
        self.click((FORMULA.left + 100, FORMULA.top + 50), button=3)
        menu = self.desktop.wait_for(self.menu_window, what="the menu to open", program=self.program)
        self.desktop.click_menu_item(menu, item, MENU)
        self.desktop.wait_for(lambda: self.visible_windows() == 1, what="the menu to close")

    def offered(self, item):
        """What the item put on the clipboard: its text, the same in each of
        its formats, and the set of formats is checked; a picture is checked
        for its format only and returned as None."""
        self.clipboard.changed()
        targets = self.clipboard.targets()
        texts = set()
        for format in item.formats:
            target = X_TARGETS.get(format, format)
            self.assertIn(target, targets, item.name)
            if format == "text/html":
                texts.add(html_fragment(self.clipboard.read(target).decode()))
            elif not format.startswith(("image/", OFFICE_FORMATS)):
                texts.add(self.clipboard.read(target).decode())
        self.assertLessEqual(len(texts), 1, (item.name, texts))
        return texts.pop() if texts else None

    def copied_picture(self):
        item = next(item for item in ITEMS if "image/png" in item.formats)
        self.clipboard.put_sentinel()
        self.choose(item)
        self.offered(item)
        return png_image(self.clipboard.read("image/png"))

    def picture_as_readers_take_it(self):
        """The copied picture's PNG at its resolution tag, and its SVG as
        rsvg-convert draws it at the PNG's size with no fonts at all."""
        png = self.clipboard.read("image/png")
        svg = self.clipboard.read("image/svg+xml")
        self.assertIsNotNone(svg, "no SVG beside the PNG")
        self.assertNotIn(b"<text", svg)
        # Every shape inside the viewBox (a reader sizes a paste by the
        # shapes' bounds), and nothing behind them: transparent.
        outside, backgrounds = svg_shapes_outside(svg)
        self.assertEqual(outside, [], "shapes out of the viewBox")
        self.assertEqual(backgrounds, [], "a background")
        picture = png_image(png)
        with tempfile.TemporaryDirectory() as folder:
            fonts = os.path.join(folder, "no-fonts.conf")
            with open(fonts, "w") as conf:
                conf.write(f"<fontconfig><dir>{folder}/none</dir>"
                           f"<cachedir>{folder}/cache</cachedir></fontconfig>")
            drawn = subprocess.run(["rsvg-convert", "-w", str(picture.width), "-h",
                                    str(picture.height), "-b", "white"],
                                   input=svg, capture_output=True, timeout=60,
                                   env=dict(os.environ, FONTCONFIG_FILE=fonts))
        self.assertEqual(drawn.returncode, 0, drawn.stderr)
        for name, data in (("picture.png", png), ("picture.svg", svg),
                           ("picture-svg-drawn.png", drawn.stdout)):
            with open(os.path.join(self.artifacts, name), "wb") as out:
                out.write(data)
        return picture, png_resolution(png), png_image(drawn.stdout)

    def writer_pastes(self, saved, *options):
        """LibreOffice Writer's paste of the clipboard into a new document,
        saved as `saved`: what writer_paste.py says it pasted (its options
        after `saved`)."""
        if not shutil.which("soffice"):
            self.fail("LibreOffice Writer is not installed (Debian's libreoffice-writer)")
        stuck = []
        for attempt in (1, 2):
            out = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "writer_paste.py"),
                                  "--profile", os.path.join(os.path.dirname(saved),
                                                            "profile-%d" % attempt),
                                  "--save", saved, *options],
                                 env=self.desktop.env(), capture_output=True, text=True,
                                 timeout=WRITER_PATIENCE)
            if out.returncode != office_watchdog.STUCK:
                break
            # LibreOffice sat in one step past its limit. Unless the program
            # has stopped answering the clipboard, the hang is LibreOffice's:
            # said, and tried once more with a new one.
            self.assert_answers_the_clipboard(out.stderr)
            stuck.append(out.stderr)
            print("\n(attempt %d) %s" % (attempt, out.stderr), file=sys.stderr)
        self.assertEqual(out.returncode, 0, "\n".join(stuck) + out.stderr[-4000:])
        return json.loads(out.stdout.splitlines()[-1])

    def assert_answers_the_clipboard(self, office_said):
        """The program, still running, hands over every format it offers
        within CLIPBOARD_ANSWER seconds, and Qt's log has it give up no
        transfer (an owner that stops answering leaves its reader waiting:
        that hang is the program's)."""
        self.assertIsNone(self.program.poll(), "the program ended: " + office_said)
        with open(self.log) as log:
            given_up = [line for line in log if "timed out while sending" in line]
        self.assertEqual(given_up, [], "the program gave up a transfer, so the hang below is "
                         "the program's, not LibreOffice's:\n" + office_said)
        for target in ["TARGETS"] + [t for t in self.clipboard.targets() if "/" in t]:
            try:
                data = self.clipboard.read(target, timeout=CLIPBOARD_ANSWER)
            except subprocess.TimeoutExpired:
                data = None
            self.assertIsNotNone(data, "the program did not hand over %s in %d s, so the hang "
                                 "below is the program's, not LibreOffice's:\n%s"
                                 % (target, CLIPBOARD_ANSWER, office_said))

    def assert_pastes_at_its_screen_size(self):
        """Writer places the copied picture of ch(2x) (narrower than its page)
        as large as it was on the screen: its layout pixels at 96 to the
        inch. Then ch(20x) is on show again."""
        self.press_ch("2")
        picture = self.copied_picture()
        self.press_ch_20()
        with tempfile.TemporaryDirectory() as folder:
            pasted = self.writer_pastes(os.path.join(folder, "pasted.odt"))
        self.assertEqual(len(pasted["pictures"]), 1, pasted)
        placed = pasted["pictures"][0]
        want = [round(v / self.ratio / 96 * 2540) for v in (picture.width, picture.height)]
        self.assertLessEqual(abs(placed["width"] - want[0]), 30, (placed, want))
        self.assertLessEqual(abs(placed["height"] - want[1]), 30, (placed, want))

    def assert_gimp_pastes_it_at(self, dots_per_inch):
        """GIMP's "Paste as New Image" of the picture of ch(7x): its pixels
        at its resolution (from a PNG alone, read through gdk-pixbuf, GIMP
        took its own 300 dots an inch). Then ch(20x) is on show again."""
        self.press_ch("7")
        picture = self.copied_picture()
        self.press_ch_20()
        with tempfile.TemporaryDirectory() as folder:
            saved = os.path.join(folder, "pasted.png")
            with Gimp(self.desktop.env(), os.path.join(folder, "profile")) as gimp:
                width, height, resolution = gimp.paste_as_new_image(saved)
            with open(saved, "rb") as f:
                pasted = png_image(f.read())
        self.assertEqual((width, height), (picture.width, picture.height))
        self.assertEqual(resolution, (dots_per_inch, dots_per_inch))
        self.assertTrue(pasted.rgb == picture.rgb, "GIMP's pixels are not the picture's")

    def assert_same_drawing(self, png, svg):
        """The SVG drawn is the PNG but for the glyphs' antialiasing: the
        same ink, within one pixel of it."""
        self.assertEqual((svg.width, svg.height), (png.width, png.height))

        def dark(image, x, y):
            return sum(image.pixel(x, y)) < 3 * 128

        def near(image, x, y):
            return any(dark(image, i, j) for i in range(max(x - 1, 0), min(x + 2, image.width))
                       for j in range(max(y - 1, 0), min(y + 2, image.height)))
        inked = strays = 0
        for y in range(png.height):
            for x in range(png.width):
                if dark(png, x, y):
                    inked += 1
                    strays += not near(svg, x, y)
                elif dark(svg, x, y):
                    strays += not near(png, x, y)
        self.assertGreater(inked, 1000)
        self.assertLess(strays, inked / 200, f"{strays} of {inked} ink pixels apart")



class CopyOut(ProgramOnADesktop, unittest.TestCase):
    def test_01_under_the_cover_nothing_is_copied(self):
        self.clipboard.put_sentinel()
        self.click((FORMULA.left + 100, FORMULA.top + 50), button=3)
        self.keys("Down", "Return", "ctrl+c")  # the focus is on the last button
        # Once a press is drawn, the events before it have been handled.
        self.press_ch_20()
        self.assertEqual(self.visible_windows(), 1, "a menu opened under the cover")
        self.assertEqual(self.clipboard.text(), SENTINEL)

    def test_02_each_item_copies_the_whole_formula_whatever_the_scroll(self):
        at_zero = self.area_shot("ch-20-position-0")
        for _ in range(5):
            self.click(SCROLL_RIGHT_ARROW)
        self.area_until("ch-20-scrolled", lambda area: area.rows() != at_zero.rows())
        # Each text item copies one whole form of ch(20x), each a form of its own.
        forms = {value: key for key, value in self.ch20.items() if key not in ("function", "n")}
        copied = {}
        for item in copy_items():
            if "image/png" in item.formats:
                continue
            self.clipboard.put_sentinel()
            self.choose(item)
            text = self.offered(item)
            self.assertIn(text, forms, item.name)
            copied[item.name] = text
        self.assertEqual(len(set(copied.values())), len(copied), copied)
        type(self).copied = copied

        picture = self.copied_picture()
        type(self).picture_size = (picture.width, picture.height)
        self.assertGreater(picture.width, 3 * FORMULA.width, "the picture is cut")
        # A white margin after the last pixel drawn: nothing cut at the right.
        ink = [x for x in range(picture.width)
               if any(picture.pixel(x, y) != WHITE for y in range(picture.height))]
        self.assertTrue(4 <= picture.width - 1 - ink[-1] <= 28, (ink[-1], picture.width))

    def test_02b_the_picture_says_96_dots_an_inch_and_its_svg_is_the_same_drawing(self):
        png, resolution, svg = self.picture_as_readers_take_it()
        self.assertEqual(tuple(round(v) for v in resolution), (96, 96))
        self.assert_same_drawing(png, svg)
        self.assert_pastes_at_its_screen_size()

    def test_02c_gimp_pastes_the_picture_as_a_new_image_at_96_dots_an_inch(self):
        self.assert_gimp_pastes_it_at(96)

    def test_03_each_shortcut_of_a_copy_item_copies_as_the_item_does(self):
        self.click(CH_BUTTON)  # the focus on a button
        for item in copy_items():
            for shortcut in item.shortcuts:
                with self.subTest(item=item.name, shortcut=shortcut):
                    self.clipboard.put_sentinel()
                    self.keys(xdotool_keys(shortcut))
                    if "image/png" in item.formats:
                        self.offered(item)
                    else:
                        self.assertEqual(self.offered(item), self.copied[item.name])

    def ctrl_c_copies_the_line(self, *keys):
        self.clipboard.put_sentinel()
        self.keys(*keys)
        self.assertEqual(self.clipboard.changed(), self.ch20["text"])

    def test_04_ctrl_c_on_a_button_and_on_the_scroll_bar(self):
        for copy in ("ctrl+c", "ctrl+Insert"):
            self.click(CH_BUTTON)  # the focus on the button
            self.ctrl_c_copies_the_line(copy)
            self.click(SCROLL_RIGHT_ARROW)  # and on the scroll bar
            self.ctrl_c_copies_the_line(copy)

    def test_04b_the_menu_key_and_shift_f10_open_the_menu_from_a_button_and_the_scroll_bar(self):
        latex = next(item for item in ITEMS if item.name == "CopyLatex1")
        downs = ITEMS.index(latex) + 1  # Down from no item chosen to the first, and on
        for focus, key in ((CH_BUTTON, "Menu"), (SCROLL_RIGHT_ARROW, "shift+F10")):
            with self.subTest(key=key):
                self.click(focus)
                self.clipboard.put_sentinel()
                self.keys(key)
                self.desktop.wait_for(self.menu_window, what=f"the menu opened by {key}")
                self.keys(*["Down"] * downs, "Return")
                self.assertEqual(self.clipboard.changed(), self.copied[latex.name])
                self.desktop.wait_for(lambda: self.visible_windows() == 1, what="the menu closed")

    def entry_copies_its_own_text(self, select_all, copy):
        self.clipboard.put_sentinel()
        self.click(ENTRY)
        self.keys(select_all, copy)
        self.assertEqual(self.clipboard.changed(), "20")

    def test_05_the_entry_keeps_its_own_ctrl_c(self):
        self.entry_copies_its_own_text("ctrl+a", "ctrl+c")
        self.entry_copies_its_own_text("ctrl+a", "ctrl+Insert")

    def test_06_in_the_russian_layout_the_key_giving_es_is_ctrl_c(self):
        self.desktop.run("setxkbmap", "ru")
        self.addCleanup(self.desktop.run, "setxkbmap", "us")
        self.click(CH_BUTTON)
        self.ctrl_c_copies_the_line("ctrl+Cyrillic_es")
        self.click(SCROLL_RIGHT_ARROW)
        self.ctrl_c_copies_the_line("ctrl+Cyrillic_es")
        self.entry_copies_its_own_text("ctrl+Cyrillic_ef", "ctrl+Cyrillic_es")  # the A and C keys

    def test_07_after_a_press_with_an_empty_entry_nothing_is_copied(self):
        self.click(ENTRY)
        self.keys("ctrl+a", "BackSpace")
        self.click(CH_BUTTON)
        self.desktop.wait_for(lambda: not self.area_shot("ch-empty").has_black(),
                              what="the blank formula drawn")
        self.clipboard.put_sentinel()
        self.keys("ctrl+c", "ctrl+Insert")  # the focus on the button
        # The menu opens, but a click on its first item, disabled, copies nothing.
        self.click((FORMULA.left + 100, FORMULA.top + 50), button=3)
        menu = self.desktop.wait_for(self.menu_window, what="the menu, its copy items disabled")
        self.desktop.click_menu_item(menu, ITEMS[0], MENU)
        self.keys("Escape")
        self.desktop.wait_for(lambda: self.visible_windows() == 1, what="the menu to close")
        # Once a press is drawn, the events before it have been handled.
        self.press_ch_20()
        self.assertEqual(self.clipboard.text(), SENTINEL)

    def test_08_writer_pastes_the_mathml_as_a_formula_object(self):
        item = next(item for item in ITEMS if any(f.startswith(EMBED_SOURCE) for f in item.formats))
        self.clipboard.put_sentinel()
        self.choose(item)
        mathml = self.offered(item)
        self.assertEqual(mathml, self.ch20["mathml"])
        # The package as a zip reader other than Qt's reads it.
        embed = next(f for f in item.formats if f.startswith(EMBED_SOURCE))
        package = zipfile.ZipFile(io.BytesIO(self.clipboard.read(embed)))
        first = package.infolist()[0]
        self.assertEqual((first.filename, first.compress_type), ("mimetype", zipfile.ZIP_STORED))
        self.assertEqual(package.read("mimetype"), b"application/vnd.oasis.opendocument.formula")
        office = office_mathml(mathml)
        self.assertNotEqual(office, mathml)
        self.assertIn(office.encode(), package.read("content.xml"))

        with tempfile.TemporaryDirectory() as folder:
            saved = os.path.join(folder, "pasted.odt")
            pasted = self.writer_pastes(saved)
            self.assertEqual(len(pasted["formulas"]), 1, pasted)
            with zipfile.ZipFile(saved) as document:
                (content,) = [n for n in document.namelist()
                              if re.fullmatch(r"Object \d+/content\.xml", n)]
                kept = document.read(content).decode()
        with open(os.path.join(self.artifacts, "writer-formula.xml"), "w") as out:
            out.write(kept)
        # The formula object's MathML, as Writer saved it, is ch(20x).
        for x in readers_test.XS:
            function, n, value = readers_test.mathml_value(plain_mathml(kept), x)
            self.assertEqual((function, n), ("ch", 20))
            self.assertTrue(math.isclose(value, math.cosh(20 * x), rel_tol=1e-9), (x, value))


    def copy_mathml(self, n, function="ch"):
        """function(nx) on show and copied as MathML."""
        self.press(function, n)
        item = next(item for item in ITEMS if "application/mathml+xml" in item.formats)
        self.clipboard.put_sentinel()
        self.choose(item)
        self.clipboard.changed()

    def test_09_a_browsers_editor_pastes_the_mathml_whole_after_the_text(self):
        self.copy_mathml("7")
        with tempfile.TemporaryDirectory() as folder:
            with Chromium(self.desktop.env(), os.path.join(folder, "profile"),
                          "Text before.") as browser:
                pasted = browser.paste()
        with open(os.path.join(self.artifacts, "chromium-paste.html"), "w") as out:
            out.write(pasted)
        # The paragraph's text, then the formula whole: its left side still
        # starts with the function's name (a bare <math> lost its <mi> to the text).
        before, rest = pasted.split("<math", 1)
        self.assertEqual(re.sub(r"<!--.*?-->", "", before), "Text before.")
        root = ET.fromstring("<math" + rest[:rest.rindex("</math>")] + "</math>")
        function, n, value = readers_test.mathml_value(ET.tostring(root, encoding="unicode"), 0.5)
        self.assertEqual((function, n), ("ch", 7))
        self.assertTrue(math.isclose(value, math.cosh(3.5), rel_tol=1e-9), value)

    def test_10_writers_paste_special_html_pastes_the_formulas_text(self):
        self.copy_mathml("7")
        mathml = forms_of("ch", 7)["mathml"]
        # The characters of the MathML's elements, in order, as Writer's
        # HTML import keeps the text of tags it does not know.
        text = "".join(ET.fromstring(mathml).itertext())
        with tempfile.TemporaryDirectory() as folder:
            pasted = self.writer_pastes(os.path.join(folder, "pasted.odt"), "--paste-as", "HTML")
        self.assertIn("HTML", pasted["choices"])
        self.assertEqual(pasted["text"], text)

    def test_11_x11s_latin1_targets_are_offered_only_for_a_latin1_text(self):
        """The line of ch(20x) has superscripts Latin-1 lacks (⁰); the LaTeX
        is ASCII. Each reads whole through every target offered."""
        self.press_ch_20()
        for name, form, latin1 in (("CopyFormula1", "text", False), ("CopyLatex1", "latex", True)):
            with self.subTest(item=name):
                item = next(item for item in ITEMS if item.name == name)
                self.clipboard.put_sentinel()
                self.choose(item)
                text = self.clipboard.changed()
                self.assertEqual(text, self.ch20[form])
                targets = set(self.clipboard.targets())
                self.assertEqual(LATIN1_TARGETS <= targets, latin1, targets)
                self.assertLessEqual({"UTF8_STRING"}, targets)
                for target in targets & (UTF8_TARGETS | LATIN1_TARGETS):  # each that is offered
                    encoding = "latin-1" if target in LATIN1_TARGETS else "utf-8"
                    self.assertEqual(self.clipboard.read(target).decode(encoding), text, target)


    def test_12_writer_pastes_each_formula_within_its_pdfs_text_area(self):
        """The MathML pasted into Writer and exported as PDF: all the
        formula's numbers (n, coefficients, exponents) there, as pdftotext
        reads them, and every word inside the page's text area (ch(20x) on
        one line ran past it and its PDF was cut at "...+190")."""
        for function, n in WRITER_PDF_CASES:
            with self.subTest(f"{function}({n}x)"):
                self.copy_mathml(str(n), function)
                with tempfile.TemporaryDirectory() as folder:
                    pdf = os.path.join(folder, "pasted.pdf")
                    pasted = self.writer_pastes(os.path.join(folder, "pasted.odt"), "--pdf", pdf)
                    words, page_width = pdf_words(pdf)
                    shutil.copy(pdf, os.path.join(self.artifacts, f"writer-{function}-{n}.pdf"))
                self.assertEqual(len(pasted["formulas"]), 1, pasted)
                numbers = collections.Counter(re.findall(r"\d+", forms_of(function, n)["text"]
                                                         .translate(SUPERSCRIPT_DIGITS)))
                read = collections.Counter(re.findall(r"\d+", " ".join(w[2] for w in words)))
                self.assertEqual(read, numbers)
                page = pasted["page"]
                left = page["left"] * POINTS_PER_HUNDREDTH_MM
                right = (page["width"] - page["right"]) * POINTS_PER_HUNDREDTH_MM
                self.assertAlmostEqual(page_width, page["width"] * POINTS_PER_HUNDREDTH_MM, delta=1)
                outside = [w for w in words if w[0] < left - 0.5 or w[1] > right + 0.5]
                self.assertEqual(outside, [], f"words outside {left:.1f}..{right:.1f} pt")

    def test_13_writers_docx_keeps_the_names_upright(self):
        """Writer's paste of the MathML saved as Word's .docx: every function
        name in word/document.xml a run of normal text (m:nor) or plain
        style (m:sty "p"), as Word sets it upright; a run with neither Word
        sets in italic, as it does a variable."""
        for function, n in (("ch", 20), ("th", 3)):
            with self.subTest(f"{function}({n}x)"):
                self.copy_mathml(str(n), function)
                with tempfile.TemporaryDirectory() as folder:
                    docx = os.path.join(folder, "pasted.docx")
                    self.writer_pastes(os.path.join(folder, "pasted.odt"), "--docx", docx)
                    with zipfile.ZipFile(docx) as document:
                        xml = document.read("word/document.xml").decode()
                names = [run for run in re.findall(r"<m:r>(.*?)</m:r>", xml)
                         if re.search(r"<m:t[^>]*>(ch|sh|th|cth)</m:t>", run)]
                self.assertGreaterEqual(len(names), n, xml[:2000])
                italic = [run for run in names
                          if "<m:nor/>" not in run and '<m:sty m:val="p"/>' not in run]
                self.assertEqual(italic, [], f"{len(italic)} of {len(names)} names italic")


class CopyOutOnWayland(unittest.TestCase):
    """The picture copied under weston with Qt's Wayland platform: each image
    type a program asks for comes in that type, as wl-paste reads it."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = open_desktop(cls.addClassCleanup)
        cls.weston = Weston(cls.desktop).__enter__()
        cls.addClassCleanup(cls.weston.__exit__, None, None, None)
        cls.env = cls.weston.env(QT_QPA_PLATFORM="wayland")
        cls.program = launch(cls.addClassCleanup, [ARGS.program], env=cls.env)
        cls.artifacts = os.path.join(ARGS.artifacts, "copy-wayland")
        os.makedirs(cls.artifacts, exist_ok=True)

    def shot(self, name, condition):
        return self.desktop.capture_until(self.weston.window,
                                          os.path.join(self.artifacts, name + ".png"),
                                          condition, program=self.program)

    @staticmethod
    def origin(image):
        """The client area's corner, from the title band's first cyan pixel."""
        band = load_layout(ARGS.layout)["Label1"]
        for y in range(image.height):
            for x in range(image.width):
                if image.pixel(x, y) == (0, 255, 255):
                    return x - band.left, y - band.top
        return None

    def wl_paste(self, *args):
        result = subprocess.run(["wl-paste", *args], env=self.env, capture_output=True,
                                timeout=60)
        return result.stdout if result.returncode == 0 else None

    def test_the_picture_is_its_own_png_and_svg(self):
        if not shutil.which("wl-paste"):
            self.fail("wl-paste is not installed (Debian's wl-clipboard)")
        shown = self.shot("start", self.origin)
        x, y = self.origin(shown)
        self.weston.click(x + CH_BUTTON[0], y + CH_BUTTON[1])  # ch(x), the focus on its button
        self.shot("ch", lambda image: any(
            p != WHITE for row in image.region(x + FORMULA.left, y + FORMULA.top, 100, 60)
            for p in row))
        picture = next(item for item in ITEMS if "image/png" in item.formats)
        self.desktop.run("xdotool", "key", "--delay", "50", "Menu",
                         *["Down"] * (ITEMS.index(picture) + 1), "Return")
        types = self.desktop.wait_for(
            lambda: "image/svg+xml" in (self.wl_paste("--list-types") or b"").decode().split()
            and self.wl_paste("--list-types").decode().split(),
            what="the picture on Wayland's clipboard", program=self.program)
        self.assertLessEqual({"image/png", "image/x-xcf", "image/svg+xml"}, set(types))
        svg = self.wl_paste("--type", "image/svg+xml")
        png = self.wl_paste("--type", "image/png")
        for name, data in (("picture.svg", svg), ("picture.png", png)):
            with open(os.path.join(self.artifacts, name), "wb") as out:
                out.write(data or b"")
        self.assertRegex(svg[:200], rb"^(<\?xml[^>]*>\s*)?<svg ")
        ET.fromstring(svg)
        self.assertTrue(png.startswith(PNG_SIGNATURE), png[:8])
        self.assertEqual(tuple(round(v) for v in png_resolution(png)), (96, 96))


class CopyOutAt200Percent(ProgramOnADesktop, unittest.TestCase):
    """The same on a desktop at 200 %."""
    ratio = 2

    @classmethod
    def setUpClass(cls):
        cls.desktop = open_desktop(cls.addClassCleanup, size="2560x1600")
        merge_resources(cls.desktop, "Xft.dpi: 192\n")
        cls.clipboard = Clipboard(cls, cls.desktop)
        cls.artifacts = os.path.join(ARGS.artifacts, "copy-200")
        os.makedirs(cls.artifacts, exist_ok=True)
        cls.start(unscaled_env(cls.desktop))

    def test_01_the_picture_has_twice_the_pixels_each_way(self):
        self.press_ch_20()
        picture = self.copied_picture()
        width, height = CopyOut.picture_size
        self.assertEqual((picture.width, picture.height), (2 * width, 2 * height))

    def test_02_it_says_192_dots_an_inch_and_its_svg_is_the_same_drawing(self):
        png, resolution, svg = self.picture_as_readers_take_it()
        self.assertEqual(tuple(round(v) for v in resolution), (192, 192))
        self.assert_same_drawing(png, svg)
        self.assert_pastes_at_its_screen_size()

    def test_03_gimp_pastes_it_as_a_new_image_at_192_dots_an_inch(self):
        self.assert_gimp_pastes_it_at(192)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--forms", required=True, help="the notation_forms program")
    parser.add_argument("--artifacts", required=True)
    add_layout_argument(parser)
    parser.add_argument("tests", nargs="*", help="only the tests whose names hold one of these")
    ARGS, rest = parser.parse_known_args()
    take_layout(ARGS.layout)
    loader = unittest.TestLoader()
    if ARGS.tests:
        loader.testNamePatterns = [f"*{name}*" for name in ARGS.tests]
    suite = unittest.TestSuite([loader.loadTestsFromTestCase(CopyOut),
                                loader.loadTestsFromTestCase(CopyOutAt200Percent),
                                loader.loadTestsFromTestCase(CopyOutOnWayland)])
    runner = unittest.TextTestRunner(verbosity=2, failfast=True)
    return 0 if runner.run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
