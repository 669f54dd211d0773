# SPDX-License-Identifier: MIT
"""A limit on each step of a script that drives LibreOffice: a step that
outlasts STEP_PATIENCE ends the script with status STUCK, saying on the
standard error which step it was and what each of LibreOffice's threads was
waiting for (the system call it sat in, its sockets, and with gdb installed
its stack). No LibreOffice module is needed to import it."""
import os
import shutil
import subprocess
import sys
import threading
import time

# A step's limit: far beyond what a loaded machine needs (LibreOffice starts
# in 2 to 7 s beside 40 busy loops, the other steps take under a second).
STEP_PATIENCE = 45
# The exit status of a step that did not end.
STUCK = 3

# x86-64 Linux's numbers of the calls a waiting thread sits in.
SYSCALLS = {0: "read", 1: "write", 7: "poll", 23: "select", 35: "nanosleep", 202: "futex",
            230: "clock_nanosleep", 232: "epoll_wait", 270: "pselect6", 271: "ppoll",
            281: "epoll_pwait", 441: "epoll_pwait2"}


def descendants(pid):
    """The processes below pid, children first."""
    children = []
    for task in os.listdir("/proc/%d/task" % pid) if os.path.isdir("/proc/%d" % pid) else ():
        try:
            with open("/proc/%d/task/%s/children" % (pid, task)) as f:
                children += [int(c) for c in f.read().split()]
        except OSError:
            pass
    return [p for c in children for p in [c] + descendants(c)]


def unix_socket_paths():
    """inode -> path of the Unix sockets that have one (the X server's is
    /tmp/.X11-unix/X<n>; its clients' ends have none, their peers do)."""
    paths = {}
    with open("/proc/net/unix") as f:
        next(f)
        for line in f:
            fields = line.split()
            if len(fields) >= 8:
                paths[fields[6]] = fields[7]
    return paths


def what_a_thread_waits_for(pid, tid, sockets):
    base = "/proc/%d/task/%s/" % (pid, tid)
    try:
        with open(base + "comm") as f:
            name = f.read().strip()
        with open(base + "stat") as f:
            state = f.read().rpartition(")")[2].split()[0]
        with open(base + "wchan") as f:
            wchan = f.read().strip()
        with open(base + "syscall") as f:
            call = f.read().split()
    except OSError:
        return "thread %s: gone" % tid
    said = "thread %s %r: state %s, in %s" % (tid, name, state, wchan or "-")
    if call and call[0].lstrip("-").isdigit():
        number = int(call[0])
        said += ", system call %s" % SYSCALLS.get(number, number)
        if SYSCALLS.get(number) in ("read", "write") and len(call) > 1:
            said += " on fd %d (%s)" % (int(call[1], 16), fd_target(pid, int(call[1], 16), sockets))
    return said


def fd_target(pid, fd, sockets):
    try:
        target = os.readlink("/proc/%d/fd/%d" % (pid, fd))
    except OSError:
        return "closed"
    if target.startswith("socket:["):
        return "%s %s" % (target, sockets.get(target[8:-1], "unnamed"))
    return target


def describe_office(office):
    """What each of LibreOffice's processes and threads is waiting for."""
    lines = []
    try:
        sockets = unix_socket_paths()
    except OSError:
        sockets = {}
    for pid in [office.pid] + descendants(office.pid):
        try:
            with open("/proc/%d/cmdline" % pid, "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace")[:120]
            tasks = sorted(os.listdir("/proc/%d/task" % pid), key=int)
        except OSError:
            continue
        lines.append("process %d: %s" % (pid, command))
        for tid in tasks:
            lines.append("  " + what_a_thread_waits_for(pid, tid, sockets))
        try:
            targets = [(fd, fd_target(pid, int(fd), sockets))
                       for fd in sorted(os.listdir("/proc/%d/fd" % pid), key=int)]
            lines.append("  its sockets: " + ", ".join("fd %s %s" % (fd, target)
                                                       for fd, target in targets
                                                       if target.startswith("socket")))
        except OSError:
            pass
        if shutil.which("gdb") and "soffice.bin" in command:
            stacks = subprocess.run(["gdb", "-batch", "-nx", "-p", str(pid), "-ex",
                                     "thread apply all bt 25"],
                                    capture_output=True, text=True, timeout=30)
            lines += ["  " + line for line in stacks.stdout.splitlines()
                      if line.startswith(("#", "Thread"))]
    return "\n".join(lines)


class Watchdog:
    """Ends the script with STUCK, saying why, when a step outlasts STEP_PATIENCE."""

    def __init__(self):
        self.office = None
        self.step = None
        self.since = time.monotonic()
        self.lock = threading.Lock()
        threading.Thread(target=self.watch, daemon=True).start()

    def enter(self, step):
        with self.lock:
            self.step, self.since = step, time.monotonic()

    def watch(self):
        while True:
            time.sleep(0.5)
            with self.lock:
                step, late = self.step, time.monotonic() - self.since > STEP_PATIENCE
            if step and late:
                try:
                    said = describe_office(self.office) if self.office else "(not started)"
                except Exception as error:  # whatever it was waiting for, it is stuck
                    said = "(not said: %r)" % error
                print("LibreOffice did not finish %s in %s s; what it was waiting for:\n%s"
                      % (step, STEP_PATIENCE, said), file=sys.stderr, flush=True)
                if self.office:
                    end(self.office)
                os._exit(STUCK)  # the main thread sits in the call that never returns


def end(office):
    """Kills LibreOffice: the process started (oosplash) and soffice.bin under it."""
    for pid in descendants(office.pid) + [office.pid]:
        try:
            os.kill(pid, 9)
        except OSError:
            pass
    office.wait()
