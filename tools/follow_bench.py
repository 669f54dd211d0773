#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Click to pixels in the main window while the enlarged view and the
derivation follow it: the program started as `kestrin2009 ch 20` alone on one
private Xvfb display, and as `kestrin2009 ch 20 --large --derivation` (both
windows open, 900 x 700, beside the main window) on another; their "ch" and
"th" clicked in turn by build/tools/click_probe, which times the release to
the server's Damage report of drawing in the formula area. The displays take
turns, a batch of clicks each, so that a drift of the machine's speed reaches
both; at every click the followed program's view and derivation are set for
the other formula.

    tools/follow_bench.py [--build build] [--clicks 200] [--batch 20] [--pause 150]

Clicks come --pause ms apart (after each one's drawing), as a person's do,
so that the followers have done following before the next.

Prints each program's median, the processor time each used, and the ratio of
the medians (followed over alone).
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

# The centres of "ch" and "th" in the main window, and the formula area.
BUTTONS = ((55, 104), (55, 156))
AREA = (202, 59, 367, 117)
# Where the followers stand, clear of the main window at the top left.
FOLLOWERS = {"^Kestrin2009 — ch": (0, 460), "^Kestrin2009 — вывод": (960, 460)}


def processor_seconds(process):
    """The processor time a process has used, user and system."""
    with open("/proc/%d/stat" % process.pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def start(desktop, command, followed):
    process = subprocess.Popen(command, env=desktop.env(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = desktop.find_window("^Kestrin2009$", seconds=15)
    desktop.run("xdotool", "windowmove", window, "0", "0")
    if followed:
        for title, place in FOLLOWERS.items():
            follower = desktop.find_window(title, seconds=15)
            desktop.run("xdotool", "windowsize", follower, "900", "700")
            desktop.run("xdotool", "windowmove", follower, *map(str, place))
    return process, window


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--clicks", type=int, default=200)
    parser.add_argument("--batch", type=int, default=20)
    # Between clicks, as a person's come: time for the followers to follow.
    parser.add_argument("--pause", type=int, default=150)
    args = parser.parse_args()
    program = os.path.join(args.build, "kestrin2009")
    probe = os.path.join(args.build, "tools", "click_probe")
    runs = {"alone": ([program, "ch", "20"], False),
            "followed": ([program, "ch", "20", "--large", "--derivation"], True)}
    samples = {name: [] for name in runs}
    cpu = {}
    with Desktop(size="1920x1200") as first, Desktop(size="1920x1200") as second:
        desktops = dict(zip(runs, (first, second)))
        started = {}
        try:
            for name, (command, followed) in runs.items():
                started[name] = start(desktops[name], command, followed)
            time.sleep(1)
            for _ in range(max(1, args.clicks // args.batch)):
                for name in runs:
                    window = int(started[name][1], 0)
                    targets = ["%d:%d:%d:%d:%d:%d:%d" % ((window,) + button + AREA)
                               for button in BUTTONS]
                    out = subprocess.run([probe, "--pause", str(args.pause), str(args.batch // 2)]
                                         + targets,
                                         env=desktops[name].env(), capture_output=True,
                                         text=True, timeout=600, check=True).stdout
                    samples[name] += [float(line.split()[1]) for line in out.splitlines()]
            # The followers followed: they show the last press, th(20x).
            last = desktops["followed"].run("xdotool", "search", "--name", "^Kestrin2009 — ")
            titles = [desktops["followed"].run("xdotool", "getwindowname", w)
                      for w in last.split()]
            if sorted(titles) != ["Kestrin2009 — th(20x)", "Kestrin2009 — вывод th(20x)"]:
                raise SystemExit("the followers did not follow: %s" % titles)
            cpu = {name: processor_seconds(process) for name, (process, _) in started.items()}
        finally:
            for process, _ in started.values():
                process.terminate()
                process.wait(5)
    print("ch(20x) and th(20x) in turn, %d clicks each" % len(samples["alone"]))
    for name in runs:
        q = statistics.quantiles(samples[name], n=4)
        print("%-9s median %.3f ms (middle half %.3f..%.3f), %.2f s of processor time"
              % (name, statistics.median(samples[name]), q[0], q[2], cpu[name]))
    print("followed / alone: %.3f"
          % (statistics.median(samples["followed"]) / statistics.median(samples["alone"])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
