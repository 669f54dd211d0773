#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Debian package as the archive's own checkers take it, built twice by
tools/build-deb from two copies of the tree in two folders of different
depths, copied at different times, the second under a umask of 077: the same
bytes both times, lintian --pedantic with no error and no warning, and
hardening-check finding the features Debian's compiler flags turn on. And the
source package in debian/, built by dpkg-buildpackage from a third copy as a
sponsor builds it: lintian content with its .dsc, .changes and .deb, the
same files in its package as in tools/build-deb's, and its autopkgtest passing
on it in a fresh Debian 12 (autopkgtest's unshare runner).

    debian_archive_test.py --source .
"""
import argparse
import glob
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import release  # noqa: E402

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


VERSION = None  # CMake's, read in main()
WORK = None
DEBS = []  # tools/build-deb's two packages
SOURCE_BUILD = None  # the folder dpkg-buildpackage left its files in


def export(source, parent):
    """A source package's folder and its upstream tarball (the tree without
    debian/), as dpkg-source wants them side by side."""
    top = os.path.join(parent, "kestrin2009-" + VERSION)
    copy_tree(source, top)
    run("tar", "-C", parent, "--exclude", "kestrin2009-%s/debian" % VERSION, "-cJf",
        os.path.join(parent, "kestrin2009_%s.orig.tar.xz" % VERSION), "kestrin2009-" + VERSION)
    return top


def setUpModule():
    global WORK, SOURCE_BUILD
    WORK = tempfile.mkdtemp(prefix="kestrin-deb-")
    unittest.addModuleCleanup(shutil.rmtree, WORK, ignore_errors=True)
    env = dict(os.environ, SOURCE_DATE_EPOCH=run(
        "git", "-C", ARGS.source, "log", "-1", "--format=%ct").stdout.strip())
    # The three builds run side by side: the source package's, which builds
    # and runs the unit tests too, on half the processors, the others on a
    # quarter each.
    cpus = os.cpu_count() or 4
    jobs = str(max(1, cpus // 2))
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", str(max(1, cpus // 4)))
    builds = []
    for tree, umask in (("one/kestrin2009", 0o022), ("second/copy/of/the/tree", 0o077)):
        top = os.path.join(WORK, tree)
        old = os.umask(umask)  # the tree too as such a user's clone would be
        try:
            copy_tree(ARGS.source, top)
        finally:
            os.umask(old)
        out = os.path.join(WORK, tree.split("/")[0] + "-deb")
        builds.append(("tools/build-deb", subprocess.Popen(
            [os.path.join(top, "tools", "build-deb"), out], env=env, umask=umask,
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)))
    SOURCE_BUILD = os.path.join(WORK, "source")
    builds.append(("dpkg-buildpackage", subprocess.Popen(
        ["dpkg-buildpackage", "-us", "-uc", "-j" + jobs], cwd=export(ARGS.source, SOURCE_BUILD),
        env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)))
    logs = [build.communicate(timeout=900)[0] for _, build in builds]
    for (name, build), log in zip(builds, logs):
        assert build.returncode == 0, "%s failed:\n%s" % (name, log[-6000:])
    DEBS.extend(log.strip().splitlines()[-1] for log in logs[:2])


def files_of(deb, root):
    """Every entry of a package: its mode and, but for programs (which hold
    their build's paths), a digest of its bytes."""
    run("dpkg-deb", "-x", deb, root)
    entries = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            mode = oct(os.lstat(path).st_mode)
            digest = None
            if name in files:
                data = pathlib.Path(path).read_bytes()
                digest = "program" if data.startswith(b"\x7fELF") else hashlib.sha256(data).hexdigest()
            entries[os.path.relpath(path, root)] = (mode, digest)
    return entries


def lintian_has_only_what_every_initial_upload_has(test, path):
    """lintian --pedantic with no error and no warning but for the ITP bug: a
    first upload to Debian closes the bug that asked for the package, and
    until it is filed the changelog closes #NNNNNN, which is no bug number."""
    result = run("lintian", "--pedantic", "--info", path, check=False)
    found = (re.match(r"[EW]: [^:]+: (\S+) ?(\S*)", line) for line in result.stdout.splitlines())
    tags = sorted(m.groups() for m in found if m)
    test.assertEqual(tags, [("initial-upload-closes-no-bugs", "[usr/share/doc/kestrin2009/changelog.Debian.gz:1]"),
                            ("wrong-bug-number-in-closes", "#NNNNNN")], result.stdout)
    print(result.stdout, file=sys.stderr)


class BuiltByTheScript(unittest.TestCase):
    def test_two_builds_in_two_folders_under_two_umasks_are_the_same_bytes(self):
        first, second = (pathlib.Path(deb).read_bytes() for deb in DEBS)
        if first != second:
            sums = [set(run("dpkg-deb", "--info", deb, "md5sums").stdout.splitlines())
                    for deb in DEBS]
            entries = [run("dpkg-deb", "-c", deb).stdout.splitlines() for deb in DEBS]
            self.fail("the packages differ: files %s, entries %s" % (
                sorted(line.split()[-1] for line in sums[0] ^ sums[1]),
                sorted(set(entries[0]) ^ set(entries[1]))))

    def test_lintian_pedantic_reports_no_error_and_no_warning(self):
        lintian_has_only_what_every_initial_upload_has(self, DEBS[0])

    def test_the_program_has_the_hardening_debian_builds_with(self):
        root = os.path.join(WORK, "root")
        run("dpkg-deb", "-x", DEBS[0], root)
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


class SourcePackage(unittest.TestCase):
    def built(self, name):
        return os.path.join(SOURCE_BUILD, name % VERSION)

    def test_lintian_has_only_what_every_initial_upload_has(self):
        """The .changes takes lintian through the .dsc and both packages (the
        program's and its debug symbols')."""
        lintian_has_only_what_every_initial_upload_has(
            self, self.built("kestrin2009_%s-1_amd64.changes"))

    def test_its_package_has_the_same_files_as_the_scripts(self):
        ours = files_of(self.built("kestrin2009_%s-1_amd64.deb"), os.path.join(WORK, "from-source"))
        scripts = files_of(DEBS[0], os.path.join(WORK, "from-script"))
        self.assertEqual(ours, scripts)
        self.assertIn("usr/share/doc/kestrin2009/changelog.Debian.gz", ours)
        for field in ("Version", "Depends", "Recommends"):
            ours, scripts = (sorted(run("dpkg-deb", "-f", deb, field).stdout.strip().split(", "))
                             for deb in (self.built("kestrin2009_%s-1_amd64.deb"), DEBS[0]))
            self.assertEqual(ours, scripts, field)

    def test_its_autopkgtest_passes_on_its_package_in_a_fresh_debian_12(self):
        """debian/tests: without a display the program says so and ends with
        status 1; under xvfb-run it maps its window."""
        tarball = run(os.path.join(ARGS.source, "tools", "debian-chroot"), "bookworm").stdout.strip()
        result = run("autopkgtest", "--setup-commands=apt-get update",
                     self.built("kestrin2009_%s-1_amd64.deb"), glob.glob(os.path.join(SOURCE_BUILD, "*.dsc"))[0],
                     "--", "unshare", "-t", tarball, check=False)
        log = result.stdout + result.stderr  # autopkgtest's own lines go to the standard error
        summary = log[log.rfind("@@@@ summary"):]
        self.assertEqual(result.returncode, 0, log[-8000:])
        for test in ("no-display", "window"):
            self.assertRegex(summary, r"\n%s +PASS" % test, summary)


def main():
    global ARGS, VERSION
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.source = os.path.abspath(ARGS.source)
    VERSION = release.project_version(ARGS.source)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
