#!/usr/bin/env python3
"""Start-up to window shown, and peak resident memory, of the program beside a
bare Qt Widgets window with the same fifteen controls, measured in one run on
a private Xvfb display, the two alternating.

    tools/startup_bench.py [--build build] [--runs 20]
"""
import argparse
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from desktop import Desktop  # noqa: E402


def probe(desktop, probe_tool, program):
    out = subprocess.run([probe_tool, program], env=desktop.env(), capture_output=True,
                         text=True, timeout=60, check=True).stdout
    fields = dict(item.split("=") for item in out.split())
    return float(fields["map_ms"]), int(fields["peak_rss_kb"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    tool = os.path.join(args.build, "tools", "startup_probe")
    programs = {"kestrin2009": os.path.join(args.build, "kestrin2009"),
                "bare Qt window": os.path.join(args.build, "bench", "bare_window")}
    results = {name: [] for name in programs}
    with Desktop() as desktop:
        for name, program in programs.items():  # one warm-up each: caches, fonts
            probe(desktop, tool, program)
        for _ in range(args.runs):
            for name, program in programs.items():
                results[name].append(probe(desktop, tool, program))
    print("%-16s %14s %16s" % ("program", "map ms (med)", "peak RSS MB (med)"))
    medians = {}
    for name, samples in results.items():
        map_ms = statistics.median(s[0] for s in samples)
        rss = statistics.median(s[1] for s in samples) / 1024
        medians[name] = (map_ms, rss)
        print("%-16s %14.1f %16.1f" % (name, map_ms, rss))
    ours, bare = medians["kestrin2009"], medians["bare Qt window"]
    print("ratio: start-up %.2f, peak memory %.2f" % (ours[0] / bare[0], ours[1] / bare[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
