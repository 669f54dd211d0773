#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tools/install-deps while another program holds apt's lock, as the automatic
updates do at a desktop's first start: it says that it waits, waits, and goes
on once the lock is free. apt runs on a private state of its own (APT_CONFIG),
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


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.source = os.path.abspath(ARGS.source)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
