#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where the window stands after a start under a window manager (openbox):
its outer bounds, frame and title bar included, must be the layout's, at
every start, on a quiet machine and on a loaded one.

    placement_test.py --program build/kestrin2009 --layout build/e2e-layout.json \
                      [--starts 5] [--busy-loops 0]

Each start runs the program on one desktop, reads where the frame stood as
the window manager mapped it (xev on the root window), waits for the first
paint and then until the outer bounds have not changed for a second, and
reads them: all three must be the designed bounds. With
--busy-loops the script loads the machine with that many busy processes of its
own for the run (and ends them). Prints one line per wrong start and a count.
"""
import argparse
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (PATIENCE, Desktop, add_layout_argument, have_tools, load_layout,  # noqa: E402
                     outer_bounds, stop)

ARGS = None
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def first_painted(desktop, window, picture):
    """The picture area as a fresh start leaves it: white but for (10, 10)."""
    try:
        image = desktop.capture(window)
    except subprocess.CalledProcessError:
        return False
    return (image.pixel(picture.left + 10, picture.top + 10) == BLACK and
            image.pixel(picture.left + 11, picture.top + 10) == WHITE)


class MapWatch:
    """The root window's substructure events while the block runs (xev), for
    where the window manager's frame stood as it was mapped: the window is
    to appear at its bounds, not be moved there after its first paint."""

    def __init__(self, desktop):
        self.desktop = desktop

    def __enter__(self):
        self._log = tempfile.TemporaryFile("w+")
        self._xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure",
                                      "-event", "property"],
                                     env=self.desktop.env(), stdout=self._log,
                                     stderr=subprocess.DEVNULL)
        # A property set on the root shows once xev listens.
        try:
            self.desktop.wait_for(lambda: self._poke() and "KESTRIN_WATCH" in self._text(),
                                  what="xev to listen")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _poke(self):
        subprocess.run(["xprop", "-root", "-f", "KESTRIN_WATCH", "8s", "-set", "KESTRIN_WATCH", "1"],
                       env=self.desktop.env(), check=False, timeout=PATIENCE)
        return True

    def _text(self):
        self._log.seek(0)
        return self._log.read()

    def __exit__(self, *exc):
        stop(self._xev)
        self._log.close()

    def mapped_frame(self, window):
        """The outer bounds of window's frame as the frame was first mapped."""
        events = [" ".join(block.split()) for block in self._text().split("\n\n")]
        ids = ("0x%x" % int(window),)
        frame = None
        for event in events:
            m = re.search(r"ReparentNotify .* window (0x[0-9a-f]+), parent (0x[0-9a-f]+)", event)
            if m and m.group(1) in ids:
                frame = m.group(2)
        bounds = None
        for event in events:
            m = re.search(r"ConfigureNotify .* window (0x[0-9a-f]+), \((-?\d+),(-?\d+)\), "
                          r"width (\d+), height (\d+)", event)
            if m and m.group(1) == frame:
                bounds = tuple(int(v) for v in m.groups()[1:])
            if frame and re.search(r"MapNotify .* window %s," % frame, event):
                return bounds
        return None


def one_start(desktop, program, picture, still=1.0, limit=PATIENCE):
    """Starts the program, waits for its first paint and for its outer bounds
    to stay put for `still` seconds; returns the bounds of the frame as it was
    mapped, at the first paint and those it stayed at, and ends the program."""
    with MapWatch(desktop) as watch:
        process = subprocess.Popen([program], env=desktop.env(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = desktop.find_window("^Kestrin2009$", limit, program=process)
            desktop.wait_for(lambda: first_painted(desktop, window, picture), limit,
                             "the window's first paint", program=process)
            at_first_paint = outer_bounds(desktop, window)
            deadline = time.monotonic() + limit
            last, since = None, time.monotonic()
            while time.monotonic() < deadline and process.poll() is None:
                bounds = outer_bounds(desktop, window)
                if bounds != last:
                    last, since = bounds, time.monotonic()
                elif bounds and time.monotonic() - since >= still:
                    break
                time.sleep(0.05)
            return watch.mapped_frame(window), at_first_paint, last
        finally:
            stop(process)


def busy():
    while True:
        pass


class Load:
    """That many busy processes while the block runs."""

    def __init__(self, count):
        self.count = count
        self.processes = []

    def __enter__(self):
        for _ in range(self.count):
            process = multiprocessing.Process(target=busy, daemon=True)
            process.start()
            self.processes.append(process)
        return self

    def __exit__(self, *exc):
        for process in self.processes:
            process.terminate()
        for process in self.processes:
            process.join(5)


def starts(program, layout, count, busy_loops, report=print):
    """The wrong ones of `count` starts, each as (number, bounds as mapped, at
    the first paint, and those it stayed at); the designed bounds are the
    layout's window. The window is to stand at them as it first shows, not
    move there later."""
    designed = tuple(layout["Form1"])
    wrong = []
    with Load(busy_loops), Desktop("openbox") as desktop:
        for number in range(1, count + 1):
            bounds = one_start(desktop, program, layout["Image2"])
            if bounds != (designed,) * 3:
                wrong.append((number,) + bounds)
                report("start %d: outer bounds %s as mapped, %s at the first paint, then %s; "
                       "designed %s" % ((number,) + bounds + (designed,)))
    return wrong


class PlacementAtStart(unittest.TestCase):
    def test_every_start_puts_the_frame_at_the_designed_bounds(self):
        if not have_tools("openbox"):
            self.skipTest("openbox is not installed")
        layout = load_layout(ARGS.layout)
        wrong = starts(ARGS.program, layout, ARGS.starts, ARGS.busy_loops,
                       report=lambda line: print(line, file=sys.stderr))
        self.assertEqual(wrong, [], "%d of %d starts misplaced" % (len(wrong), ARGS.starts))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--busy-loops", type=int, default=0,
                        help="load the machine with this many busy processes meanwhile")
    add_layout_argument(parser)
    ARGS, rest = parser.parse_known_args()
    print("%d starts, %d busy loops" % (ARGS.starts, ARGS.busy_loops), file=sys.stderr)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
