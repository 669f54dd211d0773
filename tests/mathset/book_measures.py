# SPDX-License-Identifier: MIT
"""Measures of a typeset formula read from its pixels alone, the same code for
any typesetter's picture: the ink split into connected pieces, the pieces
named by where they stand (the left side's digits, the exponents above the
baseline, the "=" as two equal bars, a "+" as a cross, a fraction's bar as a
lone rule), and the gaps between their ink measured in whole pixel columns
or rows.

    measures = measure(read_pgm(path), "ch", 20)

The picture is black on white. A glyph's ink is its pixels darker than half
grey (INK_BELOW), so that antialiased edges do not join neighbouring glyphs;
but its thin strokes can fall apart at that level at small sizes, so the
pieces that one piece of any visible ink (FAINT_BELOW) holds and that share
columns are taken as one glyph, and faint ink with no dark ink in it (a
hairline bar on a pixel's edge) as a glyph of its own.
"""
import bisect
import re
from dataclasses import dataclass, field

INK_BELOW = 160
FAINT_BELOW = 224
CRUMB = 2  # pixels: less than any glyph's dark ink


@dataclass
class Picture:
    width: int
    height: int
    grey: bytes  # a byte a pixel, row by row


def read_pgm(path):
    """A binary (P5) 8-bit PGM, as pdftoppm -gray and QImage write it."""
    with open(path, "rb") as f:
        data = f.read()
    fields = re.match(rb"P5\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not fields or int(fields[3]) != 255:
        raise ValueError(f"{path}: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    grey = data[fields.end():fields.end() + width * height]
    if len(grey) != width * height:
        raise ValueError(f"{path}: {len(grey)} bytes of pixels for {width} x {height}")
    return Picture(width, height, grey)


@dataclass
class Piece:
    """A connected piece of ink (8-connected), its box inclusive."""
    left: int
    top: int
    right: int
    bottom: int
    runs: list = field(default_factory=list)  # (y, first x, last x)
    area: int = 0
    kind: str = ""  # "=", "bar", "+", or "" for any other

    @property
    def width(self):
        return self.right - self.left + 1

    @property
    def height(self):
        return self.bottom - self.top + 1

    @property
    def middle(self):
        return (self.top + self.bottom) / 2


def pieces_of(picture, ink_below=INK_BELOW):
    """The connected pieces of ink, found run by run: a run of ink in a row
    joins every run of the row above that touches it, diagonals included."""
    table = bytes(1 if v < ink_below else 0 for v in range(256))
    parent = []

    def root(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    runs = []  # (y, first, last), its index the run's label
    above = []
    for y in range(picture.height):
        row = picture.grey[y * picture.width:(y + 1) * picture.width].translate(table)
        here = []
        j = 0
        for m in re.finditer(b"\x01+", row):
            first, last = m.start(), m.end() - 1
            label = len(runs)
            runs.append((y, first, last))
            parent.append(label)
            while j < len(above) and runs[above[j]][2] < first - 1:
                j += 1
            k = j
            while k < len(above) and runs[above[k]][1] <= last + 1:
                a, b = root(above[k]), root(label)
                if a != b:
                    parent[max(a, b)] = min(a, b)
                k += 1
            here.append(label)
        above = here
    pieces = {}
    for label, (y, first, last) in enumerate(runs):
        r = root(label)
        p = pieces.get(r)
        if p is None:
            p = pieces[r] = Piece(first, y, last, y)
        p.left, p.right = min(p.left, first), max(p.right, last)
        p.bottom = y
        p.runs.append((y, first, last))
        p.area += last - first + 1
    return sorted(pieces.values(), key=lambda p: (p.left, p.top))


def joined(pieces):
    """One piece of the pieces' ink."""
    runs = [r for p in pieces for r in p.runs]
    return Piece(min(p.left for p in pieces), min(p.top for p in pieces),
                 max(p.right for p in pieces), max(p.bottom for p in pieces),
                 sorted(runs), sum(p.area for p in pieces))


def glyph_pieces(picture):
    """The ink as glyphs: the dark pieces, those that share columns inside
    one faint piece joined, and the faint pieces with no dark ink."""
    faint = pieces_of(picture, FAINT_BELOW)
    rows = {}  # y -> sorted (first, last, index of the faint piece)
    for index, p in enumerate(faint):
        for y, first, last in p.runs:
            rows.setdefault(y, []).append((first, last, index))
    for runs in rows.values():
        runs.sort()
    inside = {}
    for p in pieces_of(picture, INK_BELOW):
        y, first, _ = p.runs[0]
        runs = rows[y]
        at = bisect.bisect_right(runs, (first, float("inf"), 0)) - 1
        inside.setdefault(runs[at][2], []).append(p)
    glyphs = []
    for index, p in enumerate(faint):
        dark = sorted(inside.get(index, []), key=lambda d: d.left)
        if not dark:
            if is_rule(p):
                glyphs.append(p)
            continue  # else a crumb of a glyph's edge
        # A crumb of dark ink goes with the nearest piece of its glyph.
        crumbs = [d for d in dark if d.area <= CRUMB] if len(dark) > 1 else []
        dark = [d for d in dark if d not in crumbs] or crumbs
        for c in crumbs:
            nearest = min(dark, key=lambda d: max(d.left - c.right, c.left - d.right, 0)
                          + max(d.top - c.bottom, c.top - d.bottom, 0))
            dark[dark.index(nearest)] = joined([nearest, c])
        group = [dark[0]]
        for d in dark[1:]:
            if d.left <= max(g.right for g in group):
                group.append(d)
            else:
                glyphs.append(joined(group))
                group = [d]
        glyphs.append(joined(group))
    return glyphs


def is_rule(p):
    return p.width >= 3.5 * p.height and p.width >= 4


def is_cross(p):
    """A "+": about square, a run across its middle rows and ink in its middle
    columns from top to bottom (a pixel either way: a thin stroke can fall
    between two), little ink besides."""
    if not 0.7 <= p.width / p.height <= 1.4 or p.width < 3:
        return False
    middle_row = (p.top + p.bottom) // 2
    across = max((last - first + 1 for y, first, last in p.runs if abs(y - middle_row) <= 1),
                 default=0)
    centre = (p.left + p.right) // 2
    down = len({y for y, first, last in p.runs if first <= centre + 1 and last >= centre - 1})
    return across >= 0.85 * p.width and down >= 0.85 * p.height \
        and p.area <= 0.6 * p.width * p.height


def glyphs_of(pieces):
    """The pieces with the two bars of every "=" made one glyph of kind "="
    and a rule left alone, wider than the "="s, a fraction's "bar"."""
    rules = sorted((p for p in pieces if is_rule(p)), key=lambda p: (p.top, p.left))
    used = set()
    glyphs = [p for p in pieces if not is_rule(p)]
    for i, a in enumerate(rules):
        for b in rules[i + 1:]:
            if id(a) in used or id(b) in used:
                continue
            if abs(a.left - b.left) <= 2 and abs(a.right - b.right) <= 2 \
                    and 0 < b.top - a.bottom <= a.width:
                glyphs.append(Piece(min(a.left, b.left), a.top, max(a.right, b.right),
                                    b.bottom, a.runs + b.runs, a.area + b.area, "="))
                used.update((id(a), id(b)))
    for r in rules:
        if id(r) not in used:
            r.kind = "bar"
            glyphs.append(r)
    for g in glyphs:
        if not g.kind and is_cross(g):
            g.kind = "+"
    return sorted(glyphs, key=lambda g: (g.left, g.top))


def gap(a, b):
    """Blank columns between the ink of a and of b, b to the right."""
    return b.left - a.right - 1


class Unreadable(Exception):
    """The picture does not hold the formula's parts where they belong."""


def measure(picture, function, n, two_digit_exponent=False):
    """The measures of function(nx) as typeset in `picture`, in pixels:
    digit (the left side's first digit's height), exponent (the first
    exponent's first digit's height), exponent_gap (between the first
    exponent's two digits, when it has two), plus and equals (the blank
    columns before and after the first "+" and the "="), dots (width,
    height, area and middle row of every piece too small to be a letter or
    a digit), and for a fraction bar_gaps (blank rows from the numerator's
    ink to the bar and from the bar to the denominator's), bar (its
    thickness) and axis (the "="'s middle row less the bar's)."""
    glyphs = glyphs_of(glyph_pieces(picture))
    equals = [g for g in glyphs if g.kind == "="]
    if not equals:
        raise Unreadable("no \"=\" (two equal bars one over the other)")
    eq = equals[0]
    left = [g for g in glyphs if g.right < eq.left]
    # The left side, "ch(20x)": its parentheses are the glyphs that reach
    # below the baseline; the tallest ink between them is a digit's (the "x"
    # is lower), standing on the baseline. Glyphs that touch at a small size,
    # or a thin "0" that falls apart, change neither.
    if not left:
        raise Unreadable("nothing left of the \"=\"")
    lowest = max(g.bottom for g in left)
    reach = 0.1 * max(g.height for g in left)
    parentheses = [i for i, g in enumerate(left) if g.bottom >= lowest - reach]
    if len(parentheses) != 2 or parentheses[1] - parentheses[0] < 2:
        raise Unreadable(f"the left side of {function}({n}x) has {len(parentheses)} "
                         "glyphs reaching below the baseline, not two round its argument")
    inside = left[parentheses[0] + 1:parentheses[1]]
    first_digit = max(inside, key=lambda g: (g.height, -g.left))
    digit = first_digit.height
    baseline = first_digit.bottom
    m = {"digit": digit, "equals": (gap(left[-1], eq), None)}

    bars = [g for g in glyphs if g.kind == "bar"]
    if bars:
        bar = max(bars, key=lambda g: g.width)
        within = [g for g in glyphs if g is not bar and g.left >= bar.left - 1
                  and g.right <= bar.right + 1]
        numerator = [g for g in within if g.bottom < bar.top]
        denominator = [g for g in within if g.top > bar.bottom]
        if not numerator or not denominator:
            raise Unreadable("a bar with nothing over or under it")
        m["bar"] = bar.height
        m["bar_gaps"] = (bar.top - max(g.bottom for g in numerator) - 1,
                         min(g.top for g in denominator) - bar.bottom - 1)
        m["axis"] = eq.middle - bar.middle
        m["equals"] = (m["equals"][0], gap(eq, min(numerator + denominator + [bar],
                                                   key=lambda g: g.left)))
        # The sum whose "+" and exponent are measured: the denominator.
        line = sorted(denominator, key=lambda g: g.left)
        base = line[0].bottom
    else:
        # The first line: the glyphs level with the "=".
        line = [g for g in glyphs if g.left > eq.right and g.top < eq.bottom
                and g.bottom > eq.top - digit]
        m["equals"] = (m["equals"][0], gap(eq, line[0]))
        base = baseline
    raised = [g for g in line if g.bottom < base - 0.25 * digit and g.kind != "+"]
    if not raised:
        raise Unreadable("no exponent above the baseline")
    first = raised[0]
    m["exponent"] = first.height
    # Its next digit, if the exponent has two: raised on the same line, before
    # any glyph on the baseline. Two digits that touch are one piece: no gap.
    after = [g for g in line if g.left > first.right]
    if two_digit_exponent:
        if after and after[0] in raised:
            m["exponent"] = max(first.height, after[0].height)
            m["exponent_gap"] = gap(first, after[0])
        else:
            m["exponent_gap"] = 0
    pluses = [i for i, g in enumerate(line) if g.kind == "+"]
    if not pluses or pluses[0] in (0, len(line) - 1):
        raise Unreadable("no \"+\" between two terms")
    i = pluses[0]
    m["plus"] = (gap(line[i - 1], line[i]), gap(line[i], line[i + 1]))
    m["plus_middle"] = line[i].middle
    small = 0.35 * digit
    m["dots"] = [(g.width, g.height, g.area, g.middle) for g in glyphs
                 if not g.kind and g.width < small and g.height < small]
    return m
