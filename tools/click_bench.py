#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Click to pixels on the X server: the program's "ch" beside a bare Qt window
whose "ch" sets a label's text, and beside a plain X client that puts a ready
image (the floor), on one private Xvfb display.

    tools/click_bench.py [--build build] [--clicks 300] [--n 1]

build/tools/click_probe presses and releases the mouse button over each
window's "ch" with XTest and times the release to the server's Damage report
of drawing in the formula area (367 x 117 at 202, 59). The windows take turns
click by click, so a drift of the machine's speed reaches them alike; the
figures are medians, and the ratio is the median of the ratios of
neighbouring clicks. --n types n into the program's entry first.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from desktop import Desktop  # noqa: E402

CH = (55, 104)  # the centre of "ch" in the window
AREA = (202, 59, 367, 117)  # where the formula is drawn
PLACES = {"kestrin2009": (0, 0), "bare Qt window": (620, 0), "put-image floor": (0, 420)}


def start(desktop, name, command, title):
    process = subprocess.Popen(command, env=desktop.env(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = desktop.find_window(title, seconds=15) if name == "put-image floor" else \
        desktop.wait_for(lambda: desktop.run("xdotool", "search", "--onlyvisible", "--pid",
                                             str(process.pid), check=False).split()[:1], 15,
                         name + "'s window")[0]
    desktop.run("xdotool", "windowmove", window, *map(str, PLACES[name]))
    return process, window


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--clicks", type=int, default=300)
    parser.add_argument("--n", type=int, default=1)
    args = parser.parse_args()
    programs = [("kestrin2009", [os.path.join(args.build, "kestrin2009")], None),
                ("bare Qt window", [os.path.join(args.build, "bench", "bare_window")], None),
                ("put-image floor", [os.path.join(args.build, "tools", "put_image_window")],
                 "^put-image floor$")]
    processes = []
    with Desktop(size="1280x1024") as desktop:
        try:
            windows = {}
            for name, command, title in programs:
                process, windows[name] = start(desktop, name, command, title)
                processes.append(process)
            if args.n != 1:
                desktop.click(windows["kestrin2009"], 150, 69)
                desktop.key(windows["kestrin2009"], "ctrl+a")
                desktop.type(windows["kestrin2009"], str(args.n))
            time.sleep(0.5)
            targets = ["%s:%d:%d:%d:%d:%d:%d" % ((int(windows[name], 0),) + CH + AREA)
                       for name, _, _ in programs]
            out = subprocess.run([os.path.join(args.build, "tools", "click_probe"),
                                  str(args.clicks)] + targets, env=desktop.env(),
                                 capture_output=True, text=True, timeout=600, check=True).stdout
        finally:
            for process in processes:
                process.terminate()
                process.wait(5)
    samples = {name: [] for name, _, _ in programs}
    names = [name for name, _, _ in programs]
    for line in out.split("\n"):
        if line:
            index, ms = line.split()
            samples[names[int(index)]].append(float(ms))
    print("n = %d, %d clicks each" % (args.n, args.clicks))
    for name in names:
        q = statistics.quantiles(samples[name], n=4)
        print("%-16s median %.3f ms (middle half %.3f..%.3f)"
              % (name, statistics.median(samples[name]), q[0], q[2]))
    ratios = [a / b for a, b in zip(samples["kestrin2009"], samples["bare Qt window"])]
    q = statistics.quantiles(ratios, n=4)
    print("ratio to the bare Qt window: %.3f (middle half %.3f..%.3f)"
          % (statistics.median(ratios), q[0], q[2]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
