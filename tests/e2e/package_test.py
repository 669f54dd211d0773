#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The install tree and the Debian package: files in place, a valid desktop
entry, dependencies taken from the linked libraries, and the program started
from the packaged menu entry showing its window with its icon.

    package_test.py --build build
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, stop, texts_clear_their_neighbours  # noqa: E402

ARGS = None
ENTRY = "share/applications/kestrin2009.desktop"
ICON = "share/icons/hicolor/32x32/apps/kestrin2009.png"


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=300, **kw).stdout


class InstallTree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kestrin-install-")

    def tearDown(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def test_install_puts_program_entry_and_icon_in_place(self):
        run("cmake", "--install", ARGS.build, "--prefix", self.root)
        program = os.path.join(self.root, "bin", "kestrin2009")
        self.assertTrue(os.access(program, os.X_OK))
        self.assertTrue(os.path.isfile(os.path.join(self.root, ICON)))
        run("desktop-file-validate", os.path.join(self.root, ENTRY))
        self.assertIn("32 x 32", run("file", os.path.join(self.root, ICON)))


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kestrin-package-")
        run("cpack", "-B", cls.work, cwd=ARGS.build)
        debs = [f for f in os.listdir(cls.work) if f.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.work, debs[0])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_dependencies_come_from_the_linked_libraries(self):
        depends = run("dpkg-deb", "-f", self.deb, "Depends")
        for package in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "qt6-qpa-plugins",
                        "qt6-translations-l10n"):
            self.assertIn(package, depends)

    def test_the_menu_entry_starts_the_program_with_its_icon(self):
        root = os.path.join(self.work, "root")
        run("dpkg-deb", "-x", self.deb, root)
        entry = os.path.join(root, "usr", ENTRY)
        run("desktop-file-validate", entry)
        with open(entry, encoding="utf-8") as f:
            fields = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        self.assertEqual(fields["Icon"], "kestrin2009")
        command = fields["Exec"].split()
        with Desktop() as desktop:
            env = desktop.env(PATH=os.path.join(root, "usr", "bin") + os.pathsep + os.environ["PATH"])
            program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            try:
                window = desktop.find_window("^Kestrin2009$")
                icon = desktop.run("xprop", "-id", window, "_NET_WM_ICON")
                self.assertIn("Icon (32 x 32)", icon)
                desktop.wait_for(lambda: desktop.capture(window).pixel(101, 7) == (0, 255, 255),
                                 what="the first paint")
                texts_clear_their_neighbours(self, desktop.capture(window))
            finally:
                stop(program)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    ARGS, _ = parser.parse_known_args()
    suite = unittest.TestLoader().loadTestsFromModule(sys.modules[__name__])
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
