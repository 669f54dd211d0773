#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Wraps PNG images, each as it is, in one Windows icon file: the Windows
build's MAINICON resource, which Explorer and the Start menu show, made from
the program's icon PNGs at build time.

    tools/png_to_ico.py output.ico input.png [input.png ...]
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return struct.unpack(">II", data[16:24])


def ico(pngs):
    """The icon directory (one entry per image; 0 stands for 256 pixels),
    then the images."""
    directory = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(directory) + 16 * len(pngs)
    for data in pngs:
        width, height = png_size(data)
        if not (0 < width <= 256 and 0 < height <= 256):
            raise ValueError("an icon image is 1 to 256 pixels each way")
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data),
                                 offset)
        offset += len(data)
    return directory + b"".join(pngs)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    pngs = []
    for path in argv[2:]:
        with open(path, "rb") as f:
            pngs.append(f.read())
    with open(argv[1], "wb") as f:
        f.write(ico(pngs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
