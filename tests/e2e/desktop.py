# SPDX-License-Identifier: MIT
"""A private X display for tests: Xvfb on a display number of its own choosing,
optionally a window manager, and the few xdotool and ImageMagick calls the
tests drive the program with; and the window's layout as the build wrote it.

Three rules keep the tests steady on a busy machine, quick and clean when
they fail:
- A wait polls until the state it wants is there; its limit (PATIENCE) only
  says when to give up, and is far beyond what a loaded machine needs.
- A wait also gives up, saying what it saw, once its answer cannot come: the
  program it is told of has ended, the window is gone, or the screenshots
  showed nothing new for STILL seconds while every process of the desktop
  slept, all but idle (a starved program is runnable, not asleep, so a
  loaded machine only makes the wait longer).
- Every process is stopped by a cleanup registered as it starts (open_desktop,
  launch), so a set-up or a step that raises leaves nothing running.
- A click or a drag returns once the server has let its buttons go up, so the
  keys sent after it reach the program after it, even where a window manager
  holds the pointer's events back while it looks at a press."""
import argparse
import collections
import ctypes
import ctypes.util
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

# How long a wait goes on before it gives up, in seconds. A wait ends as soon
# as its state is there, so this costs nothing when all is well; it is only
# the point past which the state is taken never to come.
PATIENCE = 60

# How long a window must stay the same, with nothing of its desktop running,
# for a wait on its pixels to take them as final.
STILL = 1.0
# The share of one processor the desktop's processes may use meanwhile: a
# caret's blink, not a program at work.
IDLE_SHARE = 0.05

# Every program a script starts runs in one locale, whichever shell started
# the script and whichever environment it hands on (the C library has
# C.UTF-8 built in; ctest sets the same).
LOCALE = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}
os.environ.update(LOCALE)


def in_locale(lang, language=""):
    """The locale variables of a desktop in another language, for env():
    desktop.env(**in_locale("en_US.UTF-8")) starts a program under LANG=en_US.UTF-8
    (LC_ALL empty, so that LANG and LANGUAGE speak). Where the machine has
    not generated that locale (only C.UTF-8 is built in), the C library stays
    in C and Xlib writes a title's UTF-8 bytes into WM_NAME as Latin-1, which
    xdotool's --name does not match: find such a window by its _NET_WM_NAME."""
    return {"LANG": lang, "LC_ALL": "", "LANGUAGE": language}


# xdotool's commands that send input or move the focus; before each the
# program's windows are noted, so that a wait after it knows what it showed.
INPUT_COMMANDS = {"key", "keydown", "keyup", "type", "click", "mousedown", "mouseup",
                  "windowactivate", "windowfocus"}


class Rect(collections.namedtuple("Rect", "left top width height")):
    """A control's bounds in the window's client area (the window's own are
    its outer bounds on the screen)."""

    @property
    def centre(self):
        return (self.left + self.width // 2, self.top + self.height // 2)

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height


def add_layout_argument(parser):
    """The --layout option every end-to-end script takes (ctest passes the
    file the build wrote)."""
    parser.add_argument("--layout", required=True,
                        help="the layout file the build writes (build/e2e-layout.json)")


def load_layout(path):
    """Control name -> Rect, as the program's own form lays them out
    ("Form1" is the window, "Image1" the formula area, "Image2" the picture
    area, ...)."""
    with open(path) as f:
        return {name: Rect(*bounds) for name, bounds in json.load(f).items()
                if isinstance(bounds, list)}


def load_band(path, name):
    """Control name -> Rect of another window's controls under its own key
    ("TDerivationForm": the x entry under the steps), their tops counted from
    the client area's foot, so negative."""
    with open(path) as f:
        return {control: Rect(*bounds) for control, bounds in json.load(f)[name].items()}


class MenuItem:
    """An item of a menu as the layout file has it: name, caption, shortcuts
    (the first is the one the menu shows), needs_formula, formats (the MIME
    types it copies out) and bounds (a Rect in the menu at scale 1)."""

    def __init__(self, fields):
        self.__dict__.update(fields)
        self.bounds = Rect(*fields["bounds"])


def load_menu(path, name="PopupMenu1"):
    """The menu's size at scale 1 (a Rect at 0, 0) and its items in order."""
    with open(path) as f:
        menu = json.load(f)[name]
    return Rect(*menu["bounds"]), [MenuItem(item) for item in menu["items"]]


class Desktop:
    def __init__(self, window_manager=None, size="1024x768"):
        self.window_manager = window_manager
        self.size = size
        self.display = None
        self._xvfb = None
        self._wm = None
        self._popups = set()  # windows known to be menus
        self._before = None  # the program's windows before the last input (_note_input)
        self._aimed = None  # the window the last xdotool command aimed at
        self._runtime = tempfile.mkdtemp(prefix="kestrin-e2e-")  # Qt wants it private (0700)

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__(None, None, None)  # what did start, stops
            raise

    def _start(self):
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size + "x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        if self.window_manager:
            self._wm = subprocess.Popen([self.window_manager], env=self.env(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.wait_for(lambda: self._wm_running(), what="the window manager to start")
        return self

    def __exit__(self, *exc):
        for process in (self._wm, self._xvfb):
            stop(process)
        shutil.rmtree(self._runtime, ignore_errors=True)

    def kill_server(self):
        """Ends the X server at once, under its clients, as a crash would."""
        self._xvfb.kill()
        self._xvfb.wait(5)

    def env(self, **extra):
        env = dict(os.environ, **LOCALE)
        env.pop("QT_QPA_PLATFORM", None)
        env.update(DISPLAY=self.display, QT_ENABLE_HIGHDPI_SCALING="0", QT_SCALE_FACTOR="1",
                   XDG_RUNTIME_DIR=self._runtime)
        env.update(extra)
        return env

    def run(self, *args, check=True):
        if args[:1] == ("xdotool",):
            self._note_input(args)
        result = subprocess.run(args, env=self.env(), capture_output=True, text=True,
                                timeout=PATIENCE)
        if check and result.returncode != 0:
            raise RuntimeError("%s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout.strip()

    def client_geometry(self, window):
        """Where a window's client area is on the screen, (x, y, width,
        height); None where the server knows no such window."""
        info = self.run("xwininfo", "-id", window, check=False)
        field = {line.split(":")[0].strip(): line.split(":", 1)[1].strip()
                 for line in info.splitlines() if ":" in line}
        try:
            return tuple(int(field[k]) for k in
                         ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        except (KeyError, ValueError):
            return None

    def _wm_running(self):
        out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        return "window id" in out

    @staticmethod
    def wait_for(condition, seconds=None, what="the state", program=None, still=None, seen=None):
        """condition's first true value, polled until it comes. Fails once it
        cannot come: past seconds (PATIENCE unless given); once program (a
        Popen) has ended; once still() has shown nothing new for STILL
        seconds. still() returns None while something is going on, else
        (a picture of what the wait looks at, the processor time used so
        far): a picture seen before (a caret blinking) is nothing new, nor
        is a trickle of processor time. The failure says what seen()
        returns, else the last value."""
        start = time.monotonic()
        deadline = start + (PATIENCE if seconds is None else seconds)
        pictures, since, used_then = set(), start, None
        while True:
            value = condition()
            if value:
                return value
            now = time.monotonic()
            why = None
            if program is not None and program.poll() is not None:
                why = "the program ended with status %s" % program.returncode
            elif still is not None:
                state = still()
                if state is None:
                    since, used_then = now, None
                else:
                    picture, used = state
                    if (picture not in pictures or used_then is None
                            or used - used_then > IDLE_SHARE * 1e9 * (now - since)):
                        pictures.add(picture)
                        since, used_then = now, used
                    elif now - since >= STILL:
                        why = "nothing new for %.1f s with nothing running" % (now - since)
            if why is None and now >= deadline:
                why = "no answer in %.0f s" % (now - start)
            if why:
                raise AssertionError("gave up waiting for %s: %s; last seen: %s"
                                     % (what, why, seen() if seen else repr(value)))
            time.sleep(0.05)

    def activity(self, window=None):
        """What the desktop's processes are doing: None while one of them is
        runnable, else the processor time they have used, in nanoseconds
        (the X server's left out: screenshots use it). Its processes: the X
        server, the window manager, whoever owns window, and every process
        started with this desktop's environment."""
        pids = set()
        for process in (self._xvfb, self._wm):
            if process and process.poll() is None:
                pids.add(process.pid)
        if window:
            owner = self.run("xprop", "-id", window, "_NET_WM_PID", check=False).partition("=")[2]
            if owner.strip().isdigit():
                pids.add(int(owner))
        pids.update(_processes_with(b"XDG_RUNTIME_DIR=" + self._runtime.encode()))
        used = 0
        for pid in pids:
            state = _run_state(pid)
            if state is None:
                continue  # gone meanwhile
            runnable, time_used = state
            if runnable:
                return None
            if pid != self._xvfb.pid:
                used += time_used
        return used

    # --- driving the program as a person would -------------------------------
    def find_window(self, name, seconds=None, program=None):
        """The first window on show whose title matches the pattern name.
        After input (a key, a click), fails at once when the program shows
        another of its windows instead (the key or the item opened the wrong
        one), under a title that does not match: a window it did not show
        before that input, or one of its windows brought to the front that the
        input was not aimed at. (Windows the program opens of itself, as at
        its start, are only waited for.)"""
        pattern = re.compile(name)
        before, self._before = self._before, None

        def search():
            out = self.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
            if out:
                return out.split()[0]
            if before is None:
                return None
            shown, active = self._windows_now()
            brought = active if active not in (before[1], self._aimed) else None
            for window in shown:
                if window not in before[0] or window == brought:
                    title = self._query("getwindowname", window)
                    if not pattern.search(title):
                        raise AssertionError("gave up waiting for a window named %s: the program"
                                             " showed %r (window %s) instead"
                                             % (name, title, window))
            return None
        return self.wait_for(search, seconds, "a window named " + name, program=program)

    def _note_input(self, args):
        """Before input is sent (a key, a click, a window activated), notes
        the program's windows and the active one; and notes the window any
        xdotool command aims at (--window, windowactivate)."""
        words = [word for word in args[1:] if not word.startswith("--") or word == "--window"]
        for i, word in enumerate(words[:-1]):
            if word in ("--window", "windowactivate", "windowfocus"):
                self._aimed = words[i + 1]
        if INPUT_COMMANDS & set(words):
            self._before = self._windows_now()

    def _windows_now(self):
        """The program's windows on show, but its menus (which the window
        manager never sees: override-redirect), and the active window."""
        shown = set()
        for window in self._query("search", "--onlyvisible", "--class", "^kestrin2009$").split():
            if window not in self._popups:
                if "Override Redirect State: yes" in self._query_tool("xwininfo", "-id", window):
                    self._popups.add(window)
                    continue
                shown.add(window)
        active = self._query("getactivewindow")
        return shown, (active if active.isdigit() else None)

    def _query(self, *args):
        return self._query_tool("xdotool", *args)

    def _query_tool(self, *args):
        """A question to the display that sends nothing: its answer, empty if none."""
        result = subprocess.run(args, env=self.env(), capture_output=True, text=True,
                                timeout=PATIENCE)
        return result.stdout.strip() if result.returncode == 0 else ""

    def wait_for_the_buttons_up(self):
        """Returns once the server has seen every button sent go up. A window
        manager that focuses on click holds the pointer's events back until
        it has looked at the press, but not the keyboard's; so a key sent
        right after a click could reach the program before the click does."""
        self.wait_for(lambda: not buttons_down(self.display), what="the mouse buttons to be up")

    def click(self, window, x, y, button=1):
        self.run("xdotool", "mousemove", "--window", window, str(x), str(y))
        self.run("xdotool", "click", "--delay", "0", str(button))
        self.wait_for_the_buttons_up()

    def click_menu_item(self, menu, item, layout_menu):
        """Clicks `item` of the open menu window `menu` in the middle of its
        bounds as the layout file has them (`layout_menu` is the menu's size
        there), scaled to the menu's size on the screen."""
        geometry = self.run("xdotool", "getwindowgeometry", menu)
        width, height = map(int, geometry.split("Geometry:")[1].split()[0].split("x"))
        x, y = item.bounds.centre
        self.run("xdotool", "mousemove", "--window", menu,
                 str(int(x * width / layout_menu.width)), str(int(y * height / layout_menu.height)),
                 "click", "1")

    def drag(self, window, start, end, steps=10):
        """Press at start, move in steps to end, release: one xdotool run, so
        that the events arrive in order and nothing waits on a clock. Without
        a window, the points are on the screen."""
        def move(x, y):
            return ["mousemove"] + (["--window", window] if window else []) + [str(x), str(y)]
        words = move(*start) + ["mousedown", "1"]
        for i in range(1, steps + 1):
            words += move(start[0] + (end[0] - start[0]) * i // steps,
                          start[1] + (end[1] - start[1]) * i // steps)
        self.run("xdotool", *words, "mouseup", "1")
        self.wait_for_the_buttons_up()

    def double_click(self, x, y, button=1):
        """A double click at a point of the screen, as one xdotool click."""
        self.run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "50",
                 str(button))
        self.wait_for_the_buttons_up()

    def key(self, window, *keys):
        self.run("xdotool", "key", "--window", window, "--clearmodifiers", *keys)

    def type(self, window, text):
        self.run("xdotool", "type", "--window", window, "--delay", "30", text)

    def capture(self, window, path=None):
        """The window's contents as an Image; also saved as PNG at path."""
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=self.env(),
                              capture_output=True, timeout=PATIENCE, check=True).stdout
        image = Image.from_ppm(data)
        if path:
            image.save(path)
        return image

    def capture_until(self, window, path, condition, seconds=None, must=True, program=None):
        """Screenshots of the window (each saved at path) until one satisfies
        condition, which is returned. Ends early when the window is gone, when
        program has ended, or when the window has stayed the same with nothing
        of the desktop running (see wait_for). Then raises if must is set,
        saying where the last screenshot is; otherwise returns the last one,
        for the caller's own checks to say what it shows."""
        last = [None]

        def shows():
            try:
                last[0] = self.capture(window, path)
            except subprocess.CalledProcessError:
                raise AssertionError("the window %s is gone (waiting for a screenshot for %s)"
                                     % (window, path or "the window"))
            return condition(last[0])

        def still():
            used = self.activity(window)
            return None if used is None else (hash(last[0].rgb), used)

        def seen():
            if last[0] is None:
                return "no screenshot"
            shown = path
            if not shown:
                handle, shown = tempfile.mkstemp(prefix="kestrin-e2e-", suffix=".png")
                os.close(handle)
                last[0].save(shown)
            return "the screenshot " + shown
        try:
            self.wait_for(shows, seconds, "a screenshot for " + (path or "the window"),
                          program=program, still=still, seen=seen)
        except AssertionError as failure:
            if must or last[0] is None:
                raise
            print(failure, file=sys.stderr)
        return last[0]


def _processes_with(entry):
    """The processes whose environment holds entry (b"NAME=value")."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % name, "rb") as f:
                if entry in f.read().split(b"\0"):
                    found.append(int(name))
        except OSError:
            pass  # gone, or not ours
    return found


def _run_state(pid):
    """(whether a thread of the process is runnable or in an uninterruptible
    wait, the processor time its threads have used in nanoseconds), or None
    when the process is gone."""
    runnable, used = False, 0
    try:
        for thread in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/stat" % (pid, thread)) as f:
                state = f.read().rpartition(")")[2].split()[0]
            with open("/proc/%d/task/%s/schedstat" % (pid, thread)) as f:
                used += int(f.read().split()[0])
            runnable = runnable or state in ("R", "D")
    except (OSError, ValueError, IndexError):
        return None
    return runnable, used


def _xlib():
    """Xlib through ctypes, for the one question xdotool does not answer."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
        [ctypes.POINTER(ctypes.c_ulong)] * 2 + [ctypes.POINTER(ctypes.c_int)] * 4 + \
        [ctypes.POINTER(ctypes.c_uint)]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


def buttons_down(display):
    """Whether the server at display has a mouse button down. A connection
    of its own for each question: Xlib ends the process when the server of
    an open connection goes away, and some tests end the server on purpose."""
    xlib = _xlib()
    connection = xlib.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError("cannot open display " + display)
    try:
        windows = [ctypes.c_ulong() for _ in range(2)]
        places = [ctypes.c_int() for _ in range(4)]
        mask = ctypes.c_uint()
        xlib.XQueryPointer(connection, xlib.XDefaultRootWindow(connection),
                           *map(ctypes.byref, windows + places), ctypes.byref(mask))
        return bool(mask.value & 0x1F00)  # Button1Mask .. Button5Mask
    finally:
        xlib.XCloseDisplay(connection)


class Image:
    def __init__(self, width, height, pixels):
        self.width, self.height, self._pixels = width, height, pixels

    @property
    def rgb(self):
        """The pixels as bytes, red, green and blue, row after row."""
        return self._pixels

    @staticmethod
    def from_ppm(data):
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b"#":
                at = data.index(b"\n", at)
                continue
            start = at
            while not data[at:at + 1].isspace():
                at += 1
            fields.append(data[start:at])
        at += 1
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("not an 8-bit PPM")
        return Image(int(fields[1]), int(fields[2]), data[at:])

    def save(self, path):
        header = b"P6\n%d %d\n255\n" % (self.width, self.height)
        subprocess.run(["convert", "ppm:-", path], input=header + self._pixels, check=True,
                       timeout=PATIENCE)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self._pixels[i:i + 3])

    def region(self, left, top, width, height):
        return [[self.pixel(left + x, top + y) for x in range(width)] for y in range(height)]


def outer_bounds(desktop, window):
    """The window's outer bounds on the screen, (left, top, width, height),
    from its client area and the frame extents the window manager set; None
    before it has set them."""
    extents = desktop.run("xprop", "-id", window, "_NET_FRAME_EXTENTS", check=False)
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.partition("=")[2].split(","))
    client = desktop.client_geometry(window)
    if client is None:
        return None
    x, y, w, h = client
    return (x - left, y - top, w + left + right, h + top + bottom)


def have_tools(*names):
    return all(shutil.which(n) for n in names)


def run_cases(*cases, needs=()):
    """Runs the tests of the given cases in turn; the exit status for ctest. A
    tool in `needs` that is not installed fails the run: tools/test installs
    every one, so a missing one is a fault of the set-up, not a reason to pass."""
    missing = [name for name in needs if not shutil.which(name)]
    if missing:
        print("cannot run: %s not installed (tools/install-deps run test installs it)"
              % ", ".join(missing))
        return 1
    loader = unittest.TestLoader()
    suite = unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in cases)
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


def program_main(cases, take_arguments):
    """The main() of a script that drives the program in its window: parses
    --program, --artifacts and --layout, hands them to take_arguments, then
    runs the cases in turn (test names on the command line pick some of
    them); the exit status for ctest."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    add_layout_argument(parser)
    arguments, rest = parser.parse_known_args()
    take_arguments(arguments)
    result = unittest.main(module="__main__", defaultTest=[case.__name__ for case in cases],
                           argv=[sys.argv[0]] + rest, verbosity=2, exit=False).result
    return 0 if result.wasSuccessful() else 1


def start_window_manager(desktop, *command):
    """A window manager of the test's own choosing, with its own options, on a
    desktop made without one; returns once it manages the screen."""
    process = subprocess.Popen(command, env=desktop.env(), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    desktop.wait_for(desktop._wm_running, what="the window manager to start")
    return process


def stop(process):
    """Ends a process and waits for it: asked first, killed if it does not go."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def open_desktop(add_cleanup, **options):
    """A Desktop (see its options) whose ending is registered with add_cleanup
    (a test's addCleanup or a class's addClassCleanup) as soon as it runs:
    unittest runs cleanups even when the set-up raises."""
    desktop = Desktop(**options).__enter__()
    add_cleanup(desktop.__exit__, None, None, None)
    return desktop


def launch(add_cleanup, command, **popen):
    """subprocess.Popen(command, **popen), stopped by a cleanup registered at
    once with add_cleanup (output goes nowhere unless popen says otherwise)."""
    popen.setdefault("stdout", subprocess.DEVNULL)
    popen.setdefault("stderr", subprocess.DEVNULL)
    process = subprocess.Popen(command, **popen)
    add_cleanup(stop, process)
    return process


class Weston:
    """A Wayland compositor in a window of the desktop (weston's X11 backend):
    its clients are driven with xdotool through that window and read back from
    its screenshots. env() is what a Wayland client needs and no X display."""

    SOCKET = "kestrin-wayland"

    def __init__(self, desktop, width=800, height=600):
        self.desktop = desktop
        self.size = (width, height)
        self.window = None
        self._process = None
        self._log = None

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def _start(self):
        runtime = self.desktop.env()["XDG_RUNTIME_DIR"]
        self._log = tempfile.TemporaryFile()
        self._process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--socket=" + self.SOCKET,
             "--width=%d" % self.size[0], "--height=%d" % self.size[1], "--idle-time=0"],
            env=self.desktop.env(), stdout=self._log, stderr=subprocess.STDOUT)
        socket = os.path.join(runtime, self.SOCKET)
        self.desktop.wait_for(lambda: os.path.exists(socket) or self._process.poll() is not None,
                              what="weston's socket")
        if self._process.poll() is not None:
            self._log.seek(0)
            raise RuntimeError("weston did not start: " + self._log.read().decode(errors="replace"))
        def search():  # weston names its window only in the form xdotool's --name does not read
            out = self.desktop.run("xdotool", "search", "--onlyvisible", "--class", "^weston", check=False)
            return out.split()[0] if out else None
        self.window = self.desktop.wait_for(search, what="weston's window")
        return self

    def __exit__(self, *exc):
        stop(self._process)
        if self._log:
            self._log.close()

    def env(self, **extra):
        env = self.desktop.env(WAYLAND_DISPLAY=self.SOCKET, **extra)
        env.pop("DISPLAY")
        return env

    def click(self, x, y):
        """A click at x, y of the compositor's screen. Its pointer follows the
        X pointer's motion from where it entered, so it enters at 0, 0."""
        self.desktop.run("xdotool", "mousemove", "--window", self.window, "0", "0")
        self.desktop.run("xdotool", "mousemove", "--window", self.window, str(x), str(y))
        self.desktop.run("xdotool", "click", "--delay", "0", "1")
        self.desktop.wait_for_the_buttons_up()

    def capture(self, path=None):
        return self.desktop.capture(self.window, path)


def merge_resources(desktop, text):
    """Sets X resources on the display, as a desktop's settings daemon does
    (the display runs with -noreset, so they stay when xrdb leaves)."""
    subprocess.run(["xrdb", "-merge"], input=text, text=True, env=desktop.env(), check=True,
                   timeout=PATIENCE)


QT_SCALING_VARIABLES = ("QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                        "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                        "QT_USE_PHYSICAL_DPI")


def unscaled_env(desktop):
    """The desktop's environment without any of Qt's scaling variables, as a
    user's session has it: the program scales by the desktop's own setting."""
    env = desktop.env()
    for name in QT_SCALING_VARIABLES:
        env.pop(name, None)
    return env


def drawn_at_double_resolution(image, height=None, least=500):
    """Whether the image, from its top to height, was drawn at twice the
    resolution rather than drawn at 1x and enlarged: an enlarged drawing
    repeats each pixel over a 2 x 2 block, glyphs drawn at 2x differ inside
    at least `least` of their blocks."""
    differing = 0
    for y in range(0, min(image.height, height or image.height) - 1, 2):
        for x in range(0, image.width - 1, 2):
            block = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                     image.pixel(x + 1, y + 1)}
            differing += len(block) > 1
    return differing >= least


def last_ink_column(image, left, top, width, height):
    """The rightmost column of a rectangle holding a pixel unlike the
    rectangle's top-left one (its background), or None."""
    background = image.pixel(left, top)
    for x in range(left + width - 1, left - 1, -1):
        if any(image.pixel(x, top + y) != background for y in range(height)):
            return x
    return None


def texts_clear_their_neighbours(testcase, image):
    """Label2's caption ends before the entry and the credit line before the
    formula area, as the layout measured them in Liberation Sans; a wider face
    runs them under their neighbours."""
    label2_end = last_ink_column(image, 20, 59, 137 - 20, 13)
    testcase.assertIsNotNone(label2_end)
    testcase.assertLess(label2_end, 137 - 2, "Label2 runs under the entry")
    credit_end = last_ink_column(image, 102, 176, 202 - 102, 13)
    testcase.assertIsNotNone(credit_end)
    testcase.assertLess(credit_end, 202 - 2, "the credit line runs into the formula area")
