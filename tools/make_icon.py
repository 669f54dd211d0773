#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the program's icon, MAINICON: the graph of ch x (red) and th x (blue)
over grey axes on a white tile with a teal frame, in the 16 colours of the
classic desktop palette. The 32 by 32 pixel drawing is the one the window
shows at scale 1; the others draw the same picture at 0.5, 0.75, 1.5, 2, 4
and 8 times its resolution (not enlarged pixels), each as a 4-bit palette
PNG, and the scalable one is the same picture in SVG. The 16 and 24 px ones
are for Windows' icon (Explorer's lists, the taskbar at 100 %).

    tools/make_icon.py [output-folder]

With no folder named, writes into src/ui/icons/ beside this tool:
kestrin2009.png (32 px), kestrin2009-16.png ... kestrin2009-256.png and
kestrin2009.svg.
"""
import math
import os
import struct
import sys
import zlib

BASE = 32  # the size the picture is designed at
SIZES = (16, 24, 32, 48, 64, 128, 256)
PALETTE = [  # the 16 colours of the classic desktop
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, TEAL, SILVER, GREY, RED, BLUE, WHITE = 0, 6, 7, 8, 9, 12, 15
ORIGIN_X, ORIGIN_Y = 16, 21  # where the axes cross, in design pixels
SCALE = 6.0  # design pixels per unit of x and y
FRAME = 2  # the frame's width and the curves' height, in design pixels
CURVES = ((math.tanh, BLUE), (math.cosh, RED))  # ch x drawn over th x
X_RANGE = (-2.2, 2.2)


def draw(size):
    """The picture as rows of palette indices, size by size pixels."""
    k = size / BASE
    frame, line = round(FRAME * k), max(1, round(k))
    icon = [[WHITE] * size for _ in range(size)]
    for i in range(size):
        for t in range(frame):
            icon[t][i] = icon[size - 1 - t][i] = icon[i][t] = icon[i][size - 1 - t] = TEAL
    origin_x, origin_y = round(ORIGIN_X * k), round(ORIGIN_Y * k)
    for i in range(round(3 * k), size - round(3 * k)):
        for t in range(line):
            icon[origin_y + t][i] = GREY
            icon[i][origin_x + t] = GREY
    steps = round(400 * k)
    for f, colour in CURVES:
        for step in range(steps):
            x = X_RANGE[0] + step * (X_RANGE[1] - X_RANGE[0]) / steps
            px, py = round(origin_x + x * SCALE * k), round(origin_y - f(x) * SCALE * k)
            for dx in range(line):
                for dy in range(FRAME * line):
                    if frame <= px + dx < size - frame and frame <= py + dy < size - frame:
                        icon[py + dy][px + dx] = colour
    return icon


def png(icon):
    size = len(icon)
    raw = b"".join(b"\x00" + bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2))
                   for row in icon)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    """The same picture in the design's coordinates: a pixel (x, y) is the unit
    square from (x, y), so lines run through pixel centres."""
    def colour(index):
        return "#%02x%02x%02x" % PALETTE[index]

    inner = BASE - 2 * FRAME
    parts = [
        f'<rect width="{BASE}" height="{BASE}" fill="{colour(TEAL)}"/>',
        f'<rect x="{FRAME}" y="{FRAME}" width="{inner}" height="{inner}" fill="{colour(WHITE)}"/>',
        f'<path d="M3 {ORIGIN_Y + 0.5}H{BASE - 3}M{ORIGIN_X + 0.5} 3V{BASE - 3}" '
        f'stroke="{colour(GREY)}" stroke-width="1"/>',
    ]
    for f, index in CURVES:
        points = []
        for step in range(89):
            x = X_RANGE[0] + step * (X_RANGE[1] - X_RANGE[0]) / 88
            points.append("%.2f,%.2f" % (ORIGIN_X + 0.5 + x * SCALE, ORIGIN_Y + 1 - f(x) * SCALE))
        parts.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="{colour(index)}" '
                     f'stroke-width="{FRAME}" clip-path="url(#inside)"/>')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- SPDX-License-Identifier: MIT -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{BASE}" height="{BASE}" '
            f'viewBox="0 0 {BASE} {BASE}">\n'
            f'<clipPath id="inside"><rect x="{FRAME}" y="{FRAME}" width="{inner}" '
            f'height="{inner}"/></clipPath>\n' + "\n".join(parts) + "\n</svg>\n")


def file_name(size):
    return "kestrin2009.png" if size == BASE else f"kestrin2009-{size}.png"


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "src", "ui", "icons")
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(folder, file_name(size)), "wb") as f:
            f.write(png(draw(size)))
    with open(os.path.join(folder, "kestrin2009.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
