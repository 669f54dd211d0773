#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program beside the tools a user would otherwise take for the same job,
measured in one run: SymPy's expand_trig with latex(), Maxima's trigexpand
with tex(), and KaTeX typesetting the same expansion (SymPy's LaTeX of it).

    tools/peers_bench.py [--build build] [--runs 7]

Two jobs, for ch(20x) and th(20x):
- warm: build the expansion and typeset it once, the tool already loaded.
  The program: a button press, handler entry to the formula drawn
  (bench/ui_bench). SymPy: expand_trig and latex() with SymPy's cache
  cleared first. Maxima: trigexpand and tex() in one session (its clock ticks
  in 10 ms, so the mean of 1000). KaTeX: renderToString of the LaTeX (it only
  typesets: the expansion comes from SymPy).
- cold: from starting the tool to its result. The program: start to its
  window mapped, ready for a press (tools/startup_probe under Xvfb). The
  others: a process that loads the tool and does the job once.
Figures are medians of --runs, the cold starts taking turns tool by tool;
ratios are the peer's figure over the program's.

Not run by the test suite. Needs /usr/bin/python3 with python3-sympy, maxima
and node; KaTeX is installed from the npm registry into tools/peers/
(package-lock.json pins it) on first use.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PEERS = os.path.join(HERE, "peers")
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from desktop import Desktop  # noqa: E402

PYTHON = "/usr/bin/python3"  # Debian's, which has python3-sympy
FUNCTIONS = {"ch": "cosh", "th": "tanh"}

SYMPY_WARM = """
import json, sys, time
from sympy import symbols, cosh, tanh, expand_trig, latex
from sympy.core.cache import clear_cache
x = symbols("x")
f = {"cosh": cosh, "tanh": tanh}[sys.argv[1]]
times = []
for _ in range(int(sys.argv[2])):
    clear_cache()
    start = time.perf_counter()
    text = latex(expand_trig(f(20 * x)))
    times.append(time.perf_counter() - start)
print(json.dumps({"times": times, "latex": text}))
"""

SYMPY_COLD = ("from sympy import symbols, {f}, expand_trig, latex; "
              "x = symbols('x'); latex(expand_trig({f}(20 * x)))")

MAXIMA_WARM = ("display2d:false$ t0:elapsed_real_time()$ "
               "for i:1 thru {n} do s:tex(trigexpand({f}(20*x)),false)$ "
               "print(\"seconds\", (elapsed_real_time()-t0)/{n})$")

MAXIMA_COLD = "s:tex(trigexpand({f}(20*x)),false)$"

KATEX_WARM = """
const katex = require(process.argv[1]);
const latex = require("fs").readFileSync(process.argv[2], "utf8");
const times = [];
for (let i = 0; i < Number(process.argv[3]); i++) {
  const start = process.hrtime.bigint();
  katex.renderToString(latex);
  times.push(Number(process.hrtime.bigint() - start) / 1e9);
}
console.log(JSON.stringify(times));
"""

KATEX_COLD = ("require(process.argv[1]).renderToString("
              "require('fs').readFileSync(process.argv[2], 'utf8'))")


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, check=True, timeout=300,
                          **kwargs).stdout


def timed(command):
    start = time.perf_counter()
    run(command)
    return time.perf_counter() - start


def ensure_katex():
    module = os.path.join(PEERS, "node_modules", "katex")
    if not os.path.isdir(module):
        run(["npm", "ci", "--no-audit", "--no-fund"], cwd=PEERS)
    return module


def ours_warm(build):
    out = run([os.path.join(build, "bench", "ui_bench"), "--benchmark_filter=BM_ButtonPress",
               "--benchmark_repetitions=7", "--benchmark_report_aggregates_only=true",
               "--benchmark_format=json"])
    figures = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[entry["time_unit"]]
            key = "ch" if "Ch" in entry["run_name"] else "th"
            figures[key] = entry["real_time"] * scale
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    katex = ensure_katex()
    warm = {name: {} for name in ("kestrin2009", "SymPy", "Maxima", "KaTeX")}
    cold = {name: {} for name in warm}
    with tempfile.TemporaryDirectory() as scratch:
        for key in ("ch", "th"):
            f = FUNCTIONS[key]
            result = json.loads(run([PYTHON, "-c", SYMPY_WARM, f, str(args.runs + 1)]))
            warm["SymPy"][key] = statistics.median(result["times"][1:])
            latex_file = os.path.join(scratch, key + ".tex")
            with open(latex_file, "w") as out:
                out.write(result["latex"])
            out = run(["maxima", "--very-quiet", "--batch-string",
                       MAXIMA_WARM.format(f=f, n=1000)])
            warm["Maxima"][key] = float(out.split("seconds")[-1].split()[0])
            times = json.loads(run(["node", "-e", KATEX_WARM, katex, latex_file,
                                    str(10 * args.runs)]))
            warm["KaTeX"][key] = statistics.median(times[len(times) // 2:])
            commands = {
                "SymPy": [PYTHON, "-c", SYMPY_COLD.format(f=f)],
                "Maxima": ["maxima", "--very-quiet", "--batch-string", MAXIMA_COLD.format(f=f)],
                "KaTeX": ["node", "-e", KATEX_COLD, katex, latex_file],
            }
            samples = {name: [] for name in commands}
            for _ in range(args.runs):
                for name, command in commands.items():
                    samples[name].append(timed(command))
            for name in commands:
                cold[name][key] = statistics.median(samples[name])
        warm["kestrin2009"] = ours_warm(args.build)
        probe = os.path.join(args.build, "tools", "startup_probe")
        program = os.path.join(args.build, "kestrin2009")
        with Desktop() as desktop:
            maps = []
            for _ in range(args.runs + 1):
                out = run([probe, program], env=desktop.env())
                maps.append(float(dict(i.split("=") for i in out.split())["map_ms"]) / 1000)
        cold["kestrin2009"]["ch"] = cold["kestrin2009"]["th"] = statistics.median(maps[1:])

    def show(title, figures, unit, scale):
        print(title)
        print("  %-12s %22s %22s" % ("", "ch(20x)", "th(20x)"))
        for name, values in figures.items():
            cells = []
            for key in ("ch", "th"):
                ratio = values[key] / figures["kestrin2009"][key]
                cells.append("%10.3f %s (%6.0fx)" % (values[key] * scale, unit, ratio)
                             if name != "kestrin2009" else "%10.3f %s         " % (
                                 values[key] * scale, unit))
            print("  %-12s %22s %22s" % (name, cells[0], cells[1]))
    show("warm: build the expansion and typeset it (ratio to the program)", warm, "ms", 1e3)
    show("cold: start the tool and get the result (the program: start to window mapped)",
         cold, "ms", 1e3)
    return 0


if __name__ == "__main__":
    sys.exit(main())
