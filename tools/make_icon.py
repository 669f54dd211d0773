#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the program's icon, MAINICON: 32 by 32 pixels in the 16 colours of
the classic desktop palette, as a 4-bit palette PNG. It shows the graph of
ch x (red) and th x (blue) over black axes on a white tile with a teal frame.

    tools/make_icon.py [output.png]

With no output named, writes src/ui/icons/kestrin2009.png beside this tool.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 32
PALETTE = [  # the 16 colours of the classic desktop
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, TEAL, SILVER, GREY, RED, BLUE, WHITE = 0, 6, 7, 8, 9, 12, 15


def draw():
    icon = [[WHITE] * SIZE for _ in range(SIZE)]
    for i in range(SIZE):
        for t in (0, 1):
            icon[t][i] = icon[SIZE - 1 - t][i] = icon[i][t] = icon[i][SIZE - 1 - t] = TEAL
    origin_x, origin_y = 16, 21
    for i in range(3, SIZE - 3):
        icon[origin_y][i] = GREY
        icon[i][origin_x] = GREY
    scale = 6.0  # pixels per unit

    def plot(f, colour):
        for step in range(0, 400):
            x = -2.2 + step * 4.4 / 400
            px, py = round(origin_x + x * scale), round(origin_y - f(x) * scale)
            for dx, dy in ((0, 0), (0, 1)):
                if 2 <= px + dx < SIZE - 2 and 2 <= py + dy < SIZE - 2:
                    icon[py + dy][px + dx] = colour
    plot(math.tanh, BLUE)
    plot(math.cosh, RED)
    return icon


def write_png(path, icon):
    raw = b""
    for row in icon:
        line = bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
        raw += b"\x00" + line

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    output = argv[1] if len(argv) > 1 else os.path.join(here, "..", "src", "ui", "icons", "kestrin2009.png")
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    write_png(output, draw())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
