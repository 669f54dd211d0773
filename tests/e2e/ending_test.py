#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""However the real program ends, its last word on the standard error says
why: its window closed by the window manager (status 0), or a signal (the
process then ends by that signal, as it would without the word). The
X connection's loss is display_loss_test.py's, the start without a display
no_display_test.py's.

    ending_test.py --program build/kestrin2009 --layout build/e2e-layout.json
"""
import os
import resource
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import PATIENCE, launch, open_desktop, program_main  # noqa: E402

ARGS = None


class Ending(unittest.TestCase):
    def start(self):
        desktop = open_desktop(self.addCleanup, window_manager="openbox")
        # No core dump of the crash sent to it.
        program = launch(self.addCleanup, [ARGS.program], env=desktop.env(),
                         stderr=subprocess.PIPE, text=True,
                         preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
        self.addCleanup(program.stderr.close)  # run after the stop registered above
        window = desktop.find_window("^Kestrin2009$", program=program)
        desktop.wait_for(lambda: desktop.client_geometry(window), what="the window mapped")
        return desktop, program, window

    def last_word(self, program):
        program.wait(PATIENCE)
        lines = program.stderr.read().splitlines()
        return lines[-1] if lines else ""

    def test_closed_by_the_window_manager_it_says_so_and_ends_with_status_0(self):
        desktop, program, window = self.start()
        desktop.run("xdotool", "windowactivate", "--sync", window)
        desktop.run("xdotool", "key", "alt+F4")
        self.assertEqual(self.last_word(program), "kestrin2009: ended: the main window was closed")
        self.assertEqual(program.returncode, 0)

    def test_a_signal_is_said_by_name_and_still_ends_it(self):
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGSEGV):
            with self.subTest(signal=number.name):
                desktop, program, window = self.start()
                program.send_signal(number)
                self.assertEqual(self.last_word(program), "kestrin2009: ended by signal %d (%s)"
                                 % (number, number.name))
                self.assertEqual(program.returncode, -number)


def take_arguments(arguments):
    global ARGS
    ARGS = arguments


if __name__ == "__main__":
    sys.exit(program_main([Ending], take_arguments))
