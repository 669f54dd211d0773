#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The release as a sponsor takes it: one version, CMake's, with one date in
every file that names the release (debian/changelog, NEWS, the metainfo, the
manual page) and in the package names the README and the guide give; the
tarball tools/dist makes, the same bytes from two clones in two folders under
two umasks, holding the commit's tree; and the package lists tools/install-deps
installs agreeing with debian/control, so that a fresh Debian 12 that ran them
has every build dependency, and what the build needs is declared.

    release_test.py --source .
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import release  # noqa: E402

ARGS = None


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=300, **kw).stdout


class OneVersionOneDate(unittest.TestCase):
    def test_every_file_naming_the_release_names_cmakes_version_and_one_date(self):
        version = release.project_version(ARGS.source)
        debian_version, distribution, changelog_date, text = release.changelog_top(ARGS.source)
        news_version, news_date = release.news_top(ARGS.source)
        metainfo_version, metainfo_date = release.metainfo_releases(ARGS.source)[0]
        manual_date, manual_names = release.manual_header(ARGS.source)
        self.assertEqual(debian_version, version + "-1")
        self.assertEqual(news_version, version)
        self.assertEqual(metainfo_version, version)
        self.assertEqual(manual_names, "kestrin2009 " + version)
        self.assertEqual({news_date, metainfo_date, manual_date}, {changelog_date})
        # A first upload: one entry, for unstable, closing the ITP bug.
        self.assertEqual(distribution, "unstable")
        self.assertIn("Initial release.", text)
        self.assertEqual(text.count("kestrin2009 ("), 0, "one entry only before the upload")

    def test_the_metainfos_releases_are_news_releases_newest_first(self):
        news = re.findall(r"^(\d+\.\d+\.\d+) \((\d{4}-\d\d-\d\d)\)$", release.read(ARGS.source, "NEWS"), re.M)
        self.assertEqual(release.metainfo_releases(ARGS.source), news)
        self.assertEqual(news, sorted(news, key=lambda r: r[1], reverse=True))

    def test_the_readme_and_the_guide_name_the_packages_of_this_version(self):
        version = release.project_version(ARGS.source)
        for name in ("README.md", "docs/HACKING.md"):
            named = re.findall(r"kestrin2009[_-](\d+\.\d+\.\d+)", release.read(ARGS.source, name))
            with self.subTest(name):
                self.assertTrue(named)
                self.assertEqual(set(named), {version})


class TarballOfToolsDist(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kestrin-dist-")
        cls.addClassCleanup(run, "rm", "-rf", cls.work)
        cls.commit = run("git", "-C", ARGS.source, "rev-parse", "HEAD").strip()
        cls.version = release.project_version(
            text=run("git", "-C", ARGS.source, "show", cls.commit + ":CMakeLists.txt"))
        # A clone, as another machine has it: another folder, another depth,
        # files written under another umask.
        clone = os.path.join(cls.work, "another", "clone")
        old = os.umask(0o077)
        try:
            run("git", "clone", "-q", "--no-hardlinks", ARGS.source, clone)
            run("git", "-C", clone, "checkout", "-q", cls.commit)
            # The script as it is in this tree, whether committed yet or not.
            os.makedirs(os.path.join(clone, "tools"), exist_ok=True)
            shutil.copy(os.path.join(ARGS.source, "tools", "dist"), os.path.join(clone, "tools", "dist"))
        finally:
            os.umask(old)
        cls.tarballs = [run(os.path.join(tree, "tools", "dist"), os.path.join(cls.work, out)).strip()
                        for tree, out in ((ARGS.source, "one"), (clone, "two"))]

    def test_two_clones_give_the_same_bytes(self):
        first, second = (open(path, "rb").read() for path in self.tarballs)
        self.assertEqual(os.path.basename(self.tarballs[0]), "kestrin2009-%s.tar.xz" % self.version)
        self.assertTrue(first == second, "the two tarballs differ")

    def test_it_holds_the_commits_tree_in_the_versioned_folder_at_the_commits_time(self):
        top = "kestrin2009-%s/" % self.version
        committed = set(run("git", "-C", ARGS.source, "ls-tree", "-r", "--name-only", self.commit).splitlines())
        when = int(run("git", "-C", ARGS.source, "log", "-1", "--format=%ct", self.commit))
        with tarfile.open(self.tarballs[0]) as tar:
            members = [m for m in tar.getmembers() if not m.isdir()]
            self.assertEqual({m.name for m in members}, {top + name for name in committed})
            self.assertEqual({m.mtime for m in members}, {when})
            self.assertEqual({m.uid for m in members}, {0})


class PackageListsAndControl(unittest.TestCase):
    """tools/test installs the lists run, test and package; dpkg-buildpackage
    wants every Build-Depends and build-essential. A package added to a list
    for the build and not to debian/control, or the other way round, shows
    here rather than on a fresh machine or a buildd."""

    @classmethod
    def setUpClass(cls):
        source, binary = release.control_fields(ARGS.source)[:2]
        cls.build_depends = release.relations(source["Build-Depends"])
        # The run-time relations but for what debhelper works out.
        cls.depends = [group for group in release.relations(binary["Depends"])
                       if not group[0][0].startswith("${")]
        cls.lists = {name: release.package_list(name, ARGS.source) for name in ("run", "test", "package")}
        cls.installed = set().union(*cls.lists.values())

    def test_a_machine_with_the_lists_has_every_build_dependency(self):
        self.assertIn("build-essential", self.installed)
        for group in self.build_depends:
            names = [name for name, _, _ in group]
            if names == ["debhelper-compat"]:
                self.assertIn("debhelper", self.lists["package"])
                continue
            with self.subTest(" | ".join(names)):
                self.assertTrue(self.installed & set(names), "no list names any of them")

    def test_what_the_build_alone_needs_is_in_the_run_list_and_not_marked_nocheck(self):
        for group in self.build_depends:
            names = {name for name, _, _ in group}
            profiles = {profile for _, _, profile in group}
            if names & {"debhelper-compat"}:
                continue
            with self.subTest(" | ".join(sorted(names))):
                if profiles == {"<!nocheck>"}:
                    self.assertTrue(names & (self.lists["run"] | self.lists["test"]))
                else:
                    self.assertEqual(profiles, {""}, "a relation half marked")
                    self.assertTrue(names & self.lists["run"], "needed by the build, not in run.txt")

    def test_every_package_of_the_run_list_is_declared_in_debian_control(self):
        """For the build, for the program's run (Depends), or as one that
        build-essential brings."""
        declared = {name for group in self.build_depends + self.depends for name, _, _ in group}
        essential = {name for group in release.relations(
            run("dpkg-query", "-W", "-f", "${Depends}", "build-essential")) for name, _, _ in group}
        for name in sorted(self.lists["run"]):
            with self.subTest(name):
                self.assertTrue(name in declared or name in essential,
                                "run.txt names it, debian/control does not")

    def test_every_run_time_dependency_is_in_the_run_list(self):
        for group in self.depends:
            names = [name for name, _, _ in group]
            with self.subTest(" | ".join(names)):
                self.assertTrue(set(names) & self.lists["run"], "tools/run would not install it")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.source = os.path.abspath(ARGS.source)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
