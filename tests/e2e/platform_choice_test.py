#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The start-up check reads the platform as Qt does: QT_QPA_PLATFORM's names
in any case, a ';' list tried in its order, Wayland first in a Wayland
session, and a socket a compositor hands over in WAYLAND_SOCKET. Where Qt
would find a display the program starts; where it would not, the program
says so and ends with status 1 (rather than Qt's abort).

    platform_choice_test.py --program build/kestrin2009
"""
import argparse
import os
import socket
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Weston, have_tools, run_cases, stop  # noqa: E402

ARGS = None
AQUA = (0, 255, 255)  # the title band's cyan


def without(env, *names):
    return {k: v for k, v in env.items() if k not in names}


def window_named(desktop):
    return desktop.run("xdotool", "search", "--onlyvisible", "--name", "^Kestrin2009$",
                       check=False)


def shows_title_band(image):
    return any(image.pixel(x, y) == AQUA for y in range(0, image.height, 2)
               for x in range(0, image.width, 4))


class PlatformChoice(unittest.TestCase):
    def start(self, env, pass_fds=()):
        program = subprocess.Popen([ARGS.program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True, pass_fds=pass_fds)
        self.addCleanup(program.stderr.close)
        self.addCleanup(stop, program)
        return program

    def assert_shown(self, desktop, program, shown):
        """Waits until shown() is true or the program has ended; it must be the first."""
        desktop.wait_for(lambda: program.poll() is not None or shown(), what="the window shown")
        self.assertIsNone(program.poll(), "ended: " + program.stderr.read()
                          if program.poll() is not None else "")

    def test_an_x11_session_takes_the_names_qt_takes(self):
        with Desktop() as desktop:
            for platform in ("wayland;xcb", "XCB", "Wayland;Xcb", "xcb:some-argument"):
                with self.subTest(platform):
                    # No compositor in this session: Wayland is tried and given up, as Qt does.
                    program = self.start(desktop.env(QT_QPA_PLATFORM=platform))
                    self.assert_shown(desktop, program, lambda: window_named(desktop))
                    stop(program)
                    desktop.wait_for(lambda: not window_named(desktop), what="the window gone")

    def test_without_a_display_qt_would_reach_it_is_said_plainly(self):
        number = 32000
        while os.path.exists("/tmp/.X11-unix/X%d" % number):
            number += 1
        nobody = ":%d" % number
        base = without(os.environ, "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                       "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")
        # A WAYLAND_SOCKET that is no open socket in the program: a number no
        # descriptor has there, and one that is an open file.
        closed = "1000"
        a_file = tempfile.TemporaryFile()
        self.addCleanup(a_file.close)
        stale = 'WAYLAND_SOCKET ("%s") is no open socket'
        cases = [
            # the environment, what the program says, descriptors handed over
            (dict(DISPLAY=nobody, QT_QPA_PLATFORM="XCB"), 'cannot reach the display "%s"' % nobody,
             ()),
            (dict(DISPLAY=nobody, QT_QPA_PLATFORM="wayland;xcb", XDG_RUNTIME_DIR="/nonexistent"),
             'cannot reach the Wayland display "wayland-0"', ()),
            (dict(QT_QPA_PLATFORM="xcb;wayland", WAYLAND_DISPLAY="nobody-here",
                  XDG_RUNTIME_DIR="/nonexistent"), "no X display", ()),
            (dict(QT_QPA_PLATFORM="wayland;xcb", WAYLAND_SOCKET=closed), stale % closed, ()),
            (dict(QT_QPA_PLATFORM="xcb;wayland", WAYLAND_SOCKET=closed), "no X display", ()),
            (dict(QT_QPA_PLATFORM="wayland;xcb", WAYLAND_SOCKET=str(a_file.fileno())),
             stale % a_file.fileno(), (a_file.fileno(),)),
        ]
        for extra, said, fds in cases:
            with self.subTest(extra):
                result = subprocess.run([ARGS.program], env=dict(base, **extra), capture_output=True,
                                        text=True, timeout=60, pass_fds=fds)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(said, result.stderr)

    def test_a_wayland_session_takes_the_names_and_the_socket_qt_takes(self):
        if not have_tools("weston"):
            self.skipTest("weston is not installed")
        with Desktop() as desktop, Weston(desktop) as weston:
            runtime_socket = os.path.join(desktop.env()["XDG_RUNTIME_DIR"], Weston.SOCKET)
            cases = [
                # what a compositor gives, what QT_QPA_PLATFORM asks for, the session type
                ("WAYLAND_DISPLAY", "xcb;wayland", None),
                ("WAYLAND_SOCKET", "wayland", None),
                ("WAYLAND_SOCKET", None, "wayland"),
            ]
            for given, platform, session in cases:
                with self.subTest(given=given, platform=platform, session=session):
                    env = weston.env()
                    env.pop("QT_QPA_PLATFORM", None)
                    if platform:
                        env["QT_QPA_PLATFORM"] = platform
                    if session:
                        env["XDG_SESSION_TYPE"] = session
                    fds = ()
                    if given == "WAYLAND_SOCKET":
                        # An open connection to the compositor, as a compositor
                        # hands one to a client it starts itself.
                        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                        connection.connect(runtime_socket)
                        self.addCleanup(connection.close)
                        del env["WAYLAND_DISPLAY"]
                        env["WAYLAND_SOCKET"] = str(connection.fileno())
                        fds = (connection.fileno(),)
                    program = self.start(env, fds)
                    if fds:
                        connection.close()  # the program holds its own copy
                    self.assert_shown(desktop, program,
                                      lambda: shows_title_band(desktop.capture(weston.window)))
                    stop(program)
                    desktop.capture_until(weston.window, None,
                                          lambda image: not shows_title_band(image))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    ARGS, rest = parser.parse_known_args()
    return run_cases(PlatformChoice, needs=("Xvfb", "xdotool", "import"))


if __name__ == "__main__":
    sys.exit(main())
