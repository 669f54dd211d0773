#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up to window shown, and peak resident memory, of the program beside a
bare Qt Widgets window with the same fifteen controls, measured in one run on
a private Xvfb display.

    tools/startup_bench.py [--build build] [--runs 30]

The two are started in pairs, one right after the other, the order swapped
from pair to pair; each pair gives a ratio measured within a few tens of
milliseconds, so the machine's drift (1.3x and more over minutes on a virtual
machine) cancels out. Reported: the median of each program's times, the median
of the pair ratios and the range of their middle half. The processor time
column is shown beside them, not compared.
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
    return float(fields["map_ms"]), float(fields["cpu_ms"]), int(fields["peak_rss_kb"])


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def measure(build, runs):
    """Per program a list of (map ms, processor ms, peak RSS kB), and the
    pair ratios of the map times."""
    tool = os.path.join(build, "tools", "startup_probe")
    ours, bare = os.path.join(build, "kestrin2009"), os.path.join(build, "bench", "bare_window")
    samples = {ours: [], bare: []}
    ratios = []
    with Desktop() as desktop:
        for program in (ours, bare):  # one warm-up each: caches, fonts
            probe(desktop, tool, program)
        for i in range(runs):
            order = (ours, bare) if i % 2 == 0 else (bare, ours)
            pair = {program: probe(desktop, tool, program) for program in order}
            for program, sample in pair.items():
                samples[program].append(sample)
            ratios.append((pair[ours][0] / pair[bare][0],))
    return samples[ours], samples[bare], ratios


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--runs", type=int, default=30)
    args = parser.parse_args()
    ours, bare, ratios = measure(args.build, args.runs)
    print("%-16s %13s %13s %18s" % ("program", "map ms (med)", "cpu ms (med)",
                                    "peak RSS MB (med)"))
    for name, samples in (("kestrin2009", ours), ("bare Qt window", bare)):
        print("%-16s %13.1f %13.1f %18.1f" % (
            name, statistics.median(s[0] for s in samples),
            statistics.median(s[1] for s in samples), statistics.median(s[2] for s in samples) / 1024))
    values = [r[0] for r in ratios]
    low, high = quartiles(values)
    print("ratio, start to mapped: %.3f (median of %d pairs; middle half %.3f..%.3f)"
          % (statistics.median(values), len(values), low, high))
    memory = statistics.median(s[2] for s in ours) / statistics.median(s[2] for s in bare)
    print("ratio, peak memory: %.3f" % memory)
    return 0


if __name__ == "__main__":
    sys.exit(main())
