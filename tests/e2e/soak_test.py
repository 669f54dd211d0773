#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A soak test of the real window: 10,000 random events (typing, presses,
scroll moves, resizes) with a fixed seed, after which the program must still
answer and its resident memory must have grown by less than 5 MB.

    soak_test.py --program build/kestrin2009 --layout build/e2e-layout.json \
                 [--events 10000] [--seed 2009]
"""
import argparse
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, add_layout_argument, load_layout, stop  # noqa: E402

# Where things are in the window's client area, from the layout file.
ENTRY = BUTTONS = SCROLL_LEFT = SCROLL_RIGHT = SCROLL_TRACK = FORMULA = None
WARM_UP = 1000
LIMIT_KB = 5 * 1024


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def take_layout(path):
    global ENTRY, BUTTONS, SCROLL_LEFT, SCROLL_RIGHT, SCROLL_TRACK, FORMULA
    layout = load_layout(path)
    ENTRY = layout["Edit1"].centre
    BUTTONS = [layout["Button%d" % i].centre for i in range(1, 5)]
    bar = layout["ScrollBar1"]
    y = bar.centre[1]
    SCROLL_LEFT, SCROLL_RIGHT, SCROLL_TRACK = (bar.left + 8, y), (bar.right - 8, y), (bar.centre[0], y)
    FORMULA = layout["Image1"]


def random_event(rng, window):
    """One event as xdotool words."""
    kind = rng.random()
    if kind < 0.35:
        words = ["mousemove", "--window", window, str(ENTRY[0]), str(ENTRY[1]), "click", "--delay", "0", "1"]
        key = rng.choice(list("0123456789-+$x ab") + ["BackSpace", "BackSpace", "ctrl+a"])
        return words + ["key", "--delay", "0", "--window", window, {"-": "minus", "+": "plus", "$": "dollar",
                                                      " ": "space"}.get(key, key)]
    if kind < 0.60:
        x, y = rng.choice(BUTTONS)
        return ["mousemove", "--window", window, str(x), str(y), "click", "--delay", "0", "1"]
    if kind < 0.85:
        x, y = rng.choice([SCROLL_LEFT, SCROLL_RIGHT, SCROLL_TRACK])
        words = ["mousemove", "--window", window, str(x), str(y), "click", "--delay", "0", "1"]
        if rng.random() < 0.5:
            words += ["key", "--delay", "0", "--window", window, rng.choice(["Left", "Right", "Home", "End",
                                                              "Prior", "Next"])]
        return words
    return ["windowsize", window, str(rng.randint(420, 800)), str(rng.randint(300, 520))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--events", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=2009)
    parser.add_argument("--chain", type=int, default=50, help="events for one xdotool call")
    add_layout_argument(parser)
    args = parser.parse_args()
    take_layout(args.layout)
    rng = random.Random(args.seed)
    with Desktop() as desktop:
        program = subprocess.Popen([args.program], env=desktop.env(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = desktop.find_window("^Kestrin2009$", program=program)
            picture = load_layout(args.layout)["Image2"]
            def first_painted(image):  # the picture area white but for (10, 10)
                return image.pixel(picture.left + 10, picture.top + 10) == (0, 0, 0) and \
                    image.pixel(picture.left + 11, picture.top + 10) == (255, 255, 255)
            desktop.capture_until(window, None, first_painted, program=program)

            def prove_answering():
                """Once every event sent so far is handled: th for n = 1 at position 0 draws its bar."""
                desktop.run("xdotool", "windowsize", window, "640", "420",
                            "mousemove", "--window", window, *map(str, SCROLL_LEFT), "click", "--delay", "0", "1",
                            "key", "--window", window, "Home",
                            "mousemove", "--window", window, *map(str, ENTRY), "click", "--delay", "0", "1",
                            "key", "--window", window, "ctrl+a", "BackSpace", "1",
                            "mousemove", "--window", window, *map(str, BUTTONS[2]), "click", "--delay", "0", "1")

                def answered(image):
                    return image.pixel(FORMULA.left + 30, FORMULA.top + 42) == (0, 0, 0) and \
                        image.pixel(FORMULA.left + 45, FORMULA.top + 42) == (255, 255, 255)
                desktop.capture_until(window, None, answered, program=program)

            started = time.monotonic()
            baseline = None
            done = 0
            while done < args.events:
                words = []
                for _ in range(min(args.chain, args.events - done)):
                    words += random_event(rng, window)
                    done += 1
                desktop.run("xdotool", *words)
                if program.poll() is not None:
                    print("FAIL: the program ended after %d events" % done)
                    return 1
                if baseline is None and done >= WARM_UP:
                    prove_answering()
                    baseline = resident_kb(program.pid)
            prove_answering()
            grown = resident_kb(program.pid) - baseline
            print("soak: %d events in %.1f s, resident memory grew by %d kB" %
                  (args.events, time.monotonic() - started, grown))
            if grown >= LIMIT_KB:
                print("FAIL: resident memory grew by %d kB (limit %d kB)" % (grown, LIMIT_KB))
                return 1
            print("1 passed, 0 failed")
            return 0
        finally:
            stop(program)


if __name__ == "__main__":
    sys.exit(main())
