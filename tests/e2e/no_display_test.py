#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Without a desktop to show its window on, the program says so on the
standard error and ends with status 1 (rather than Qt's abort).

    no_display_test.py --program build/kestrin2009
"""
import argparse
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import run_cases  # noqa: E402

ARGS = None


def unused_display():
    number = 32000
    while os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
        number += 1
    return ":%d" % number


class WithoutADisplay(unittest.TestCase):
    def test_it_says_so_and_exits_with_status_1(self):
        cases = [("DISPLAY is not set", None, "DISPLAY is not set"),
                 ("a display nobody serves", unused_display(), "cannot reach the display")]
        for name, display, said in cases:
            with self.subTest(name):
                env = {k: v for k, v in os.environ.items()
                       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                if display:
                    env["DISPLAY"] = display
                result = subprocess.run([ARGS.program], env=env, capture_output=True, text=True,
                                        timeout=30)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(said, result.stderr)
                self.assertIn("Start the program from a graphical session.", result.stderr)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    ARGS, _ = parser.parse_known_args()
    return run_cases(WithoutADisplay)


if __name__ == "__main__":
    sys.exit(main())
