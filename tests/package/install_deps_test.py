#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tools/install-deps while another program holds apt's lock, as the automatic
updates do at a desktop's first start: it says that it waits, waits, and goes
on once the lock is free; and what it takes for installed, from dpkg's
status of each package. apt runs on a private state of its own (APT_CONFIG),
with no sources, so that nothing is fetched or installed: the package asked
for is one that no archive has, and apt's last word is that it cannot find
it, which it says only once it holds the lock.

    install_deps_test.py --source .
"""
import argparse
import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

ARGS = None
HOLD = 4  # seconds the lock is held
ABSENT = "kestrin2009-absent-test-package"


class InstallDepsWaitsForApt(unittest.TestCase):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("install-deps runs apt itself only as root (else through sudo, "
                          "which would drop the private APT_CONFIG)")
        self.work = tempfile.mkdtemp(prefix="kestrin-install-deps-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.state = os.path.join(self.work, "state")
        for folder in ("state/lists/partial", "cache/archives/partial", "dpkg", "etc"):
            os.makedirs(os.path.join(self.work, folder))
        for name in ("dpkg/status", "etc/sources.list"):
            open(os.path.join(self.work, name), "w").close()
        self.config = os.path.join(self.work, "apt.conf")
        with open(self.config, "w") as f:
            for key, path in (("Dir::State", "state"), ("Dir::State::status", "dpkg/status"),
                              ("Dir::Cache", "cache"), ("Dir::Etc::SourceList", "etc/sources.list"),
                              ("Dir::Etc::SourceParts", "etc/none")):
                f.write('%s "%s";\n' % (key, os.path.join(self.work, path)))
        # The script and one list that asks for a package that is not installed.
        tools = os.path.join(self.work, "tools")
        os.makedirs(os.path.join(tools, "packages"))
        shutil.copy(os.path.join(ARGS.source, "tools", "install-deps"), tools)
        with open(os.path.join(tools, "packages", "absent.txt"), "w") as f:
            f.write("# SPDX-License-Identifier: MIT\n%s\n" % ABSENT)
        self.script = os.path.join(tools, "install-deps")

    def hold(self, lock):
        """Holds apt's lock file as apt and dpkg take it (fcntl) for HOLD s."""
        fd = os.open(os.path.join(self.work, lock), os.O_RDWR | os.O_CREAT, 0o640)
        fcntl.lockf(fd, fcntl.LOCK_EX)
        timer = threading.Timer(HOLD, os.close, [fd])
        timer.start()
        return timer

    def test_it_waits_for_the_lock_of_each_step_and_says_so(self):
        for step, lock in (("apt-get update", "state/lists/lock"),
                           ("apt-get install", "dpkg/lock-frontend")):
            with self.subTest(step=step):
                held = self.hold(lock)
                start = time.monotonic()
                result = subprocess.run([self.script, "absent"], capture_output=True, text=True,
                                        timeout=120, env=dict(os.environ, APT_CONFIG=self.config))
                took = time.monotonic() - start
                held.join()
                self.assertNotIn("E: Could not get lock", result.stderr)
                self.assertIn("install-deps: apt is busy", result.stderr)
                self.assertIn("waiting for it", result.stderr)
                self.assertGreaterEqual(took, HOLD - 0.5, result.stderr)
                # Past the lock: apt looked for the package (there is none).
                self.assertIn("Unable to locate package " + ABSENT, result.stderr)
                self.assertEqual(result.returncode, 1)


class InstallDepsKnowsWhatIsInstalled(unittest.TestCase):
    """What dpkg says of each package in its status decides: only "installed"
    is installed. A package removed but for its configuration files
    ("config-files"), or one whose unpacking broke off, is installed again.
    dpkg and apt read a private status file (DPKG_ADMINDIR, APT_CONFIG) with
    no sources, so apt only says that it cannot find what it is asked for."""

    STATES = (("kestrin2009-test-installed", "install ok installed", False),
              ("kestrin2009-test-config-files", "deinstall ok config-files", True),
              ("kestrin2009-test-half-installed", "install reinstreq half-installed", True),
              ("kestrin2009-test-unpacked", "install ok unpacked", True))

    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("install-deps runs apt itself only as root (else through sudo, "
                          "which would drop the private APT_CONFIG)")
        self.work = tempfile.mkdtemp(prefix="kestrin-install-deps-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        admin = os.path.join(self.work, "dpkg")
        for folder in ("state/lists/partial", "cache/archives/partial", "dpkg/updates", "dpkg/info", "etc"):
            os.makedirs(os.path.join(self.work, folder))
        with open(os.path.join(admin, "status"), "w") as f:
            for name, status, _ in self.STATES:
                f.write("Package: %s\nStatus: %s\nArchitecture: all\nVersion: 1\n"
                        "Maintainer: nobody <nobody@localhost>\nDescription: a test\n\n" % (name, status))
        open(os.path.join(self.work, "etc/sources.list"), "w").close()
        config = os.path.join(self.work, "apt.conf")
        with open(config, "w") as f:
            for key, path in (("Dir::State", "state"), ("Dir::State::status", "dpkg/status"),
                              ("Dir::Cache", "cache"), ("Dir::Etc::SourceList", "etc/sources.list"),
                              ("Dir::Etc::SourceParts", "etc/none")):
                f.write('%s "%s";\n' % (key, os.path.join(self.work, path)))
        tools = os.path.join(self.work, "tools")
        os.makedirs(os.path.join(tools, "packages"))
        shutil.copy(os.path.join(ARGS.source, "tools", "install-deps"), tools)
        with open(os.path.join(tools, "packages", "states.txt"), "w") as f:
            f.write("# SPDX-License-Identifier: MIT\n" + "".join(n + "\n" for n, _, _ in self.STATES))
        self.env = dict(os.environ, APT_CONFIG=config, DPKG_ADMINDIR=admin)
        self.script = os.path.join(tools, "install-deps")

    def test_only_a_package_dpkg_calls_installed_counts_as_installed(self):
        result = subprocess.run([self.script, "states"], capture_output=True, text=True, timeout=120,
                                env=self.env)
        asked = next((line.split(": installing ", 1)[1].split() for line in result.stderr.splitlines()
                      if line.startswith("install-deps: installing ")), [])
        self.assertEqual(sorted(asked), sorted(n for n, _, missing in self.STATES if missing),
                         result.stderr)
        self.assertEqual(result.returncode, 1, result.stderr)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.source = os.path.abspath(ARGS.source)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
