#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows installer in a fresh Wine prefix, as a user's Windows would
take it: installed silently into a folder of its own with nothing else on the
path (no Qt, no MinGW), the Start menu's shortcut there, the program started
from the installed folder on Xvfb with openbox, driven and closed with status 0;
then uninstalled silently, leaving nothing in its folder or the Start menu. And
the portable zip holds the same program and its DLLs.

    wine_install_test.py --build build-windows --layout build-windows/e2e-layout.json

The steps run in order, each on what the one before left.
"""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import window_test as steps  # noqa: E402
from desktop import PATIENCE, add_layout_argument, launch, open_desktop  # noqa: E402

ARGS = None
FOLDER = "Kestrin2009"  # C:\Kestrin2009
NEEDED = ("kestrin2009.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll",
          "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "qt.conf", "platforms/qwindows.dll",
          "styles/qwindowsvistastyle.dll", "translations/qtbase_ru.qm")


def package(suffix):
    found = glob.glob(os.path.join(ARGS.build, "kestrin2009-*-win64" + suffix))
    if len(found) != 1:
        raise AssertionError("not one package *-win64%s in %s: %s" % (suffix, ARGS.build, found))
    return found[0]


class Installer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = os.path.abspath(os.path.join(ARGS.build, "wine-install"))
        shutil.rmtree(cls.prefix, ignore_errors=True)
        subprocess.run([os.path.join(HERE, "..", "..", "tools", "windows", "wine-prefix"),
                        cls.prefix], check=True, timeout=300)
        cls.folder = os.path.join(cls.prefix, "drive_c", FOLDER)

    def wine(self, *command, display=None):
        """Runs a Windows program in the fresh prefix and waits until every
        program of the prefix has ended (an uninstaller runs on from a copy)."""
        env = self.env(display)
        result = subprocess.run(["wine", *command], env=env, capture_output=True, text=True,
                                timeout=PATIENCE)
        subprocess.run(["wineserver", "--wait"], env=env, timeout=PATIENCE)
        return result

    def env(self, display=None):
        env = dict(display.env() if display else os.environ)
        env.pop("WINEPATH", None)  # nothing on the path but what Windows has
        if not display:
            env.pop("DISPLAY", None)
        # Wine's menu builder would copy the Start menu's shortcuts into this
        # machine's own desktop menu.
        env.update(WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="winemenubuilder.exe=d")
        return env

    def start_menu_entries(self):
        """The shortcuts in the Start menu's folder, the one for all users or
        the user's own."""
        return glob.glob(os.path.join(self.prefix, "drive_c", "**", "Start Menu", "Programs",
                                      FOLDER, "*.lnk"), recursive=True)

    def uninstall_entry(self):
        """Whether the system's list of installed programs names it."""
        with open(os.path.join(self.prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
            return "\\\\Uninstall\\\\" + FOLDER + "]" in f.read()  # keys as written there

    def test_1_installs_silently_with_everything_it_needs(self):
        result = self.wine(package(".exe"), "/S", "/D=C:\\" + FOLDER)
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in NEEDED:
            self.assertTrue(os.path.isfile(os.path.join(self.folder, name)), name)
        self.assertIn("Kestrin2009.lnk", [os.path.basename(p) for p in self.start_menu_entries()])
        self.assertTrue(self.uninstall_entry(), "not in the list of installed programs")

    def test_2_the_program_carries_its_icon(self):
        """MAINICON, the images of the icon PNGs, is in the installed program
        (Explorer and the shortcut show it)."""
        with open(os.path.join(self.folder, "kestrin2009.exe"), "rb") as f:
            program = f.read()
        icon = os.path.join(HERE, "..", "..", "src", "ui", "icons", "kestrin2009.png")
        with open(icon, "rb") as f:
            self.assertIn(f.read(), program)

    def test_3_the_installed_program_starts_works_and_closes(self):
        self.addCleanup(subprocess.run, ["wineserver", "--kill"], env=self.env(), timeout=PATIENCE)
        desktop = open_desktop(self.addCleanup, window_manager="openbox")
        program = launch(self.addCleanup, ["wine", os.path.join(self.folder, "kestrin2009.exe")],
                         env=self.env(desktop))
        window = desktop.find_window("^Kestrin2009$")
        desktop.wait_for(lambda: steps.shows_fresh_picture_area(desktop.capture(window)),
                         what="the installed program's first paint")
        desktop.click(window, *steps.ENTRY)
        desktop.type(window, "5")
        desktop.click(window, *steps.BUTTONS["th"])
        desktop.wait_for(lambda: steps.formula_pixel(desktop.capture(window), 11, 42) == steps.BLACK,
                         what="th(5x) and its fraction bar")
        desktop.run("xdotool", "key", "alt+F4")
        self.assertEqual(program.wait(PATIENCE), 0)

    def test_4_uninstalls_silently_and_leaves_nothing(self):
        result = self.wine(os.path.join(self.folder, "Uninstall.exe"), "/S")
        self.assertEqual(result.returncode, 0, result.stderr)
        left = [] if not os.path.isdir(self.folder) else os.listdir(self.folder)
        self.assertEqual(left, [])
        self.assertEqual(self.start_menu_entries(), [])
        self.assertFalse(self.uninstall_entry(), "still in the list of installed programs")


class PortableZip(unittest.TestCase):
    def test_holds_the_program_and_all_it_needs_in_one_folder(self):
        with zipfile.ZipFile(package(".zip")) as archive:
            names = set(archive.namelist())
        top = os.path.basename(package(".zip"))[:-len(".zip")]
        for name in NEEDED:
            self.assertIn(top + "/" + name, names)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    add_layout_argument(parser)
    ARGS = parser.parse_args()
    steps.take_layout(ARGS.layout)
    loader = unittest.TestLoader()
    suite = loader.loadTestsFromTestCase(Installer)
    suite.addTests(loader.loadTestsFromTestCase(PortableZip))
    result = unittest.TextTestRunner(verbosity=2, failfast=True).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
