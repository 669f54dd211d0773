#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Debian package as the archive's own checkers take it, built twice by
tools/build-deb from two copies of the tree in two folders of different
depths, copied at different times: the same bytes both times, lintian
--pedantic with no error and no warning, and hardening-check finding the
features Debian's compiler flags turn on.

    debian_archive_test.py --source .
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None


def run(*args, check=True, **kw):
    result = subprocess.run(args, capture_output=True, text=True, timeout=600, **kw)
    if check and result.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (" ".join(args), result.returncode,
                                                       result.stdout, result.stderr))
    return result


def copy_tree(source, target):
    """The tree's files as git sees them (new ones too), copied afresh."""
    listed = run("git", "-C", source, "ls-files", "-z", "--cached", "--others",
                 "--exclude-standard").stdout
    for name in filter(None, listed.split("\0")):
        path = os.path.join(source, name)
        os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
        try:
            shutil.copy(path, os.path.join(target, name))  # mode, not times
        except (FileNotFoundError, IsADirectoryError):
            pass  # gone since it was listed: a test running beside this one made it for a moment


class DebianArchive(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kestrin-deb-")
        cls.addClassCleanup(shutil.rmtree, cls.work, ignore_errors=True)
        env = dict(os.environ, SOURCE_DATE_EPOCH=run(
            "git", "-C", ARGS.source, "log", "-1", "--format=%ct").stdout.strip())
        # The two builds run side by side, each on half the processors.
        env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", str(max(1, (os.cpu_count() or 2) // 2)))
        builds = []
        for tree in ("one/kestrin2009", "second/copy/of/the/tree"):
            top = os.path.join(cls.work, tree)
            copy_tree(ARGS.source, top)
            out = os.path.join(cls.work, tree.split("/")[0] + "-deb")
            builds.append(subprocess.Popen(
                [os.path.join(top, "tools", "build-deb"), out], env=env,
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True))
        logs = [build.communicate(timeout=900)[0] for build in builds]
        for build, log in zip(builds, logs):
            assert build.returncode == 0, "tools/build-deb failed:\n" + log
        cls.debs = [log.strip().splitlines()[-1] for log in logs]

    def test_two_builds_in_two_folders_are_the_same_bytes(self):
        first, second = (pathlib.Path(deb).read_bytes() for deb in self.debs)
        if first != second:
            sums = [set(run("dpkg-deb", "--info", deb, "md5sums").stdout.splitlines())
                    for deb in self.debs]
            entries = [run("dpkg-deb", "-c", deb).stdout.splitlines() for deb in self.debs]
            self.fail("the packages differ: files %s, entries %s" % (
                sorted(line.split()[-1] for line in sums[0] ^ sums[1]),
                sorted(set(entries[0]) ^ set(entries[1]))))

    def test_lintian_pedantic_reports_no_error_and_no_warning(self):
        result = run("lintian", "--pedantic", "--info", "--fail-on", "error,warning",
                     self.debs[0], check=False)
        tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(tags, [], result.stdout)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        print(result.stdout or "lintian: no tag at all", file=sys.stderr)

    def test_the_program_has_the_hardening_debian_builds_with(self):
        root = os.path.join(self.work, "root")
        run("dpkg-deb", "-x", self.debs[0], root)
        program = os.path.join(root, "usr", "bin", "kestrin2009")
        # Control-flow protection is not among the flags Debian 12's
        # dpkg-buildflags gives (later ones add -fcf-protection, and
        # tools/build-deb takes them as they come).
        report = run("hardening-check", "--nocfprotection", program, check=False)
        for feature in ("Position Independent Executable", "Stack protected",
                        "Fortify Source functions", "Read-only relocations", "Immediate binding"):
            line = next((l for l in report.stdout.splitlines() if feature in l), "")
            self.assertIn(": yes", line, report.stdout)
        self.assertEqual(report.returncode, 0, report.stdout)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.source = os.path.abspath(ARGS.source)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
