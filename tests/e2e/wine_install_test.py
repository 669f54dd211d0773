#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows installer in a fresh Wine prefix, as a user's Windows would
take it: installed silently into a folder of its own with nothing else on the
path (no Qt, no MinGW), with the Start menu's shortcut and the installed-
programs entry; the program, its DLLs and the installer described as Explorer
shows them (icon, version, manifest) and without debug data; the program
started through the shortcut's own target on Xvfb with openbox, driven and
closed with status 0; installed again over it while it runs; uninstalled
by the entry's silent command, leaving nothing in its folder, the Start menu or
the registry; then installed page by page, in Russian, over the running program,
which the finish page starts again. And the portable zip holds the same program and its DLLs, none
with debug data.

    wine_install_test.py --build build-windows --layout build-windows/e2e-layout.json

The steps run in order, each on what the one before left.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import time
import unittest
import xml.etree.ElementTree as ET
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "package"))
import window_test as steps  # noqa: E402
from desktop import PATIENCE, add_layout_argument, launch, open_desktop  # noqa: E402
from pe_file import PeFile, shortcut_target  # noqa: E402
import release  # noqa: E402

ARGS = None
FOLDER = "Kestrin2009"  # C:\Kestrin2009
NEEDED = ("kestrin2009.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6PrintSupport.dll",
          "libstdc++-6.dll",
          "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "qt.conf", "platforms/qwindows.dll",
          "styles/qwindowsvistastyle.dll", "translations/qtbase_ru.qm", "LICENSE.txt",
          "THIRD-PARTY-NOTICES.txt", "fonts/texgyretermes-math.otf")
# The licence texts the notices refer to, each with a line it must hold.
LICENCE_TEXTS = {"licenses/LGPL-3.txt": "GNU LESSER GENERAL PUBLIC LICENSE\n                       Version 3",
                 "licenses/GPL-3.txt": "GNU GENERAL PUBLIC LICENSE\n                       Version 3",
                 "licenses/GPL-2.txt": "GNU GENERAL PUBLIC LICENSE\n                       Version 2",
                 "licenses/Qt.txt": "License: LGPL-3 or GPL-2",
                 "licenses/gcc-mingw-w64.txt": "GCC RUNTIME LIBRARY EXCEPTION",
                 "licenses/mingw-w64.txt": "Files: mingw-w64-libraries/winpthreads/*",
                 "licenses/GUST-FONT-LICENSE.txt": "of the GUST Font License",
                 "licenses/tex-gyre.txt": "fonts/opentype/public/tex-gyre-math/texgyretermes-math.otf"}
UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + FOLDER
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def without_debug_data(test, files):
    """No PE file among files ({name: bytes}) keeps debug sections: the
    shipped DLLs are stripped as the program is."""
    pes = {name: data for name, data in files.items() if name.lower().endswith((".exe", ".dll"))}
    test.assertGreaterEqual(len(pes), 6, sorted(files))
    debug = {name: [s for s in PeFile(data).section_names() if s.startswith(".debug")]
             for name, data in pes.items()}
    test.assertEqual({name: s for name, s in debug.items() if s}, {})


def carries_the_notices(test, files):
    """Beside the program's own licence ({name: bytes}, names relative to the
    program's folder): the licence texts of what it ships, and a notice that
    names every shipped DLL, the translation and the font, refers only to texts
    that are there, and says which Debian source Qt, and HarfBuzz and libzip
    (with zlib) where the program holds them, were built from."""
    for name, line in LICENCE_TEXTS.items():
        test.assertIn(name, files)
        test.assertIn(line, files[name].decode("utf-8"), name)
    notice = files["THIRD-PARTY-NOTICES.txt"].decode("utf-8")
    shipped = [n for n in files if n.lower().endswith((".dll", ".qm", ".otf"))]
    test.assertEqual([n for n in shipped if n.replace(os.sep, "/") not in notice], [])
    referred = set(re.findall(r"licenses/[\w.+-]+\.txt", notice))
    texts = {n.replace(os.sep, "/") for n in files if n.replace(os.sep, "/").startswith("licenses/")}
    test.assertEqual(referred, texts)
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "qt6-base-dev"], check=True,
                        capture_output=True, text=True).stdout
    test.assertIn("apt-get source qt6-base=" + qt, notice)
    # HarfBuzz, linked into the program, leaves in it the name of a variable it reads.
    if b"HB_SHAPER_LIST" in files["kestrin2009.exe"]:
        harfbuzz = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libharfbuzz-dev"],
                                  check=True, capture_output=True, text=True).stdout
        test.assertIn("apt-get source harfbuzz=" + harfbuzz, notice)
        test.assertIn("Upstream-Name: HarfBuzz", files["licenses/harfbuzz.txt"].decode("utf-8"))
    else:
        test.assertNotIn("HarfBuzz", notice)
    # libzip and zlib, linked into the program, leave their messages in it.
    if b"Not a zip archive" in files["kestrin2009.exe"]:
        libzip = subprocess.run(["dpkg-query", "-W", "-f=${source:Version}", "libzip-dev"],
                                check=True, capture_output=True, text=True).stdout
        test.assertIn("apt-get source libzip=" + libzip, notice)
        test.assertIn("Dieter Baron", files["licenses/libzip.txt"].decode("utf-8"))
        test.assertIn(b"Jean-loup Gailly", files["kestrin2009.exe"])
        test.assertIn("Upstream-Name: zlib", files["licenses/zlib.txt"].decode("utf-8"))
    else:
        test.assertNotIn("libzip", notice)


def folder_files(folder):
    found = {}
    for top, _, names in os.walk(folder):
        for name in names:
            with open(os.path.join(top, name), "rb") as f:
                found[os.path.relpath(os.path.join(top, name), folder)] = f.read()
    return found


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

    def registry(self):
        """The machine's registry as Wine keeps it: {key: {value name: value}},
        strings as they are, other values as written there (dword:...)."""
        keys = {}
        with open(os.path.join(self.prefix, "system.reg"), encoding="utf-8", errors="replace") as f:
            values = None
            for line in f:
                if line.startswith("["):
                    values = keys.setdefault(line[1:line.index("]")].replace("\\\\", "\\"), {})
                elif values is not None and line.startswith('"') and "=" in line:
                    name, value = line.rstrip("\n").split("=", 1)
                    if value.startswith('"') and value.endswith('"'):
                        value = re.sub(r"\\(.)", r"\1", value[1:-1])
                    values[name.strip('"')] = value
        return keys

    def uninstall_entry(self):
        """The system's list of installed programs' entry, or None."""
        return self.registry().get(UNINSTALL_KEY)

    def shortcut(self):
        entries = [p for p in self.start_menu_entries() if os.path.basename(p) == "Kestrin2009.lnk"]
        self.assertEqual(len(entries), 1, self.start_menu_entries())
        with open(entries[0], "rb") as f:
            return shortcut_target(f.read())

    def unix_path(self, windows_path):
        drive, rest = windows_path.split(":", 1)
        self.assertEqual(drive.upper(), "C", windows_path)
        return os.path.normpath(os.path.join(self.prefix, "drive_c", *re.split(r"\\+", rest)))

    def start(self, desktop):
        """The program as the Start menu's shortcut starts it: its target."""
        target = self.shortcut()
        self.assertEqual(self.unix_path(target), os.path.join(self.folder, "kestrin2009.exe"), target)
        return launch(self.addCleanup, ["wine", target], env=self.env(desktop))

    def test_1_installs_silently_with_everything_it_needs(self):
        result = self.wine(package(".exe"), "/S", "/D=C:\\" + FOLDER)
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in NEEDED:
            self.assertTrue(os.path.isfile(os.path.join(self.folder, name)), name)
        self.assertTrue(os.path.isfile(self.unix_path(self.shortcut())), self.shortcut())
        entry = self.uninstall_entry()
        self.assertIsNotNone(entry, "not in the list of installed programs")
        # The list shows the folder's size (in KiB) and can remove it silently.
        size = sum(len(data) for data in folder_files(self.folder).values()) / 1024
        self.assertAlmostEqual(int(entry.get("EstimatedSize", "dword:0")[6:], 16), size,
                               delta=size * 0.05)
        self.assertEqual(entry.get("QuietUninstallString"), '"C:\\%s\\Uninstall.exe" /S' % FOLDER)

    def test_2_the_program_and_the_installer_say_what_they_are(self):
        """What Explorer shows of the program (its icon at every size of its
        views, its version and publisher) and how Windows starts it (its
        manifest); the installer's version, and a manifest that keeps it sharp
        on a scaled desktop."""
        with open(os.path.join(self.folder, "kestrin2009.exe"), "rb") as f:
            program = PeFile(f.read())
        with open(package(".exe"), "rb") as f:
            installer = PeFile(f.read())
        self.assertEqual(program.icon_sizes("MAINICON"), ICON_SIZES)
        for pe in (program, installer):
            strings = pe.version_strings()
            self.assertEqual(strings.get("ProductName"), "Kestrin2009", strings)
            self.assertEqual(strings.get("CompanyName"), "Kestrin2009 developers", strings)
            self.assertTrue(strings.get("FileVersion", "").startswith(release.project_version()), strings)
            self.assertIn("Kestrin2009", strings.get("FileDescription", ""), strings)
            self.assertIn("Kestrin2009 developers", strings.get("LegalCopyright", ""), strings)
        ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "c": "urn:schemas-microsoft-com:compatibility.v1",
              "v3": "urn:schemas-microsoft-com:asm.v3",
              "ws": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
        manifest = ET.fromstring(program.manifest())
        self.assertIn("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
                      [e.get("Id") for e in manifest.iterfind("c:compatibility/c:application/c:supportedOS", ns)])
        settings = "v3:application/v3:windowsSettings/"
        self.assertEqual(manifest.findtext(settings + "ws16:dpiAwareness", namespaces=ns), "PerMonitorV2")
        self.assertEqual(manifest.findtext(settings + "ws:dpiAware", namespaces=ns), "true/pm")
        controls = manifest.find("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity", ns)
        self.assertEqual((controls.get("name"), controls.get("version")),
                         ("Microsoft.Windows.Common-Controls", "6.0.0.0"))
        self.assertEqual(ET.fromstring(installer.manifest()).findtext(settings + "ws:dpiAware", namespaces=ns),
                         "true")

    def test_2b_no_installed_program_or_dll_keeps_debug_data(self):
        without_debug_data(self, folder_files(self.folder))

    def test_2b_the_notices_of_qt_and_the_runtime_are_installed(self):
        carries_the_notices(self, folder_files(self.folder))

    def test_2c_the_licence_page_shows_the_projects_licence(self):
        """(NSIS keeps the page's text compressed: it is read from the script
        the installer was made from.)"""
        script = os.path.join(ARGS.build, "_CPack_Packages", "win64", "NSIS", "project.nsi")
        with open(script, encoding="utf-8", errors="replace") as f:
            pages = re.findall(r'^\s*!insertmacro MUI_PAGE_LICENSE "(.*)"', f.read(), re.M)
        self.assertEqual(len(pages), 1, "one licence page")
        with open(pages[0], "rb") as shown, open(os.path.join(HERE, "..", "..", "LICENSE"), "rb") as ours:
            self.assertEqual(shown.read(), ours.read())

    def test_3_the_shortcut_starts_the_program_which_works_and_closes(self):
        self.addCleanup(subprocess.run, ["wineserver", "--kill"], env=self.env(), timeout=PATIENCE)
        desktop = open_desktop(self.addCleanup, window_manager="openbox")
        program = self.start(desktop)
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

    def test_3b_installs_again_while_the_program_runs(self):
        """The installer closes the running program (as its close button does)
        rather than fail to write its files, and then installs every file."""
        self.addCleanup(subprocess.run, ["wineserver", "--kill"], env=self.env(), timeout=PATIENCE)
        desktop = open_desktop(self.addCleanup, window_manager="openbox")
        program = self.start(desktop)
        desktop.find_window("^Kestrin2009$")
        licence = os.path.join(self.folder, "LICENSE.txt")
        open(licence, "w").close()  # a file the installer must write again
        result = self.wine(package(".exe"), "/S", "/D=C:\\" + FOLDER, display=desktop)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(program.wait(PATIENCE), 0)
        self.assertGreater(os.path.getsize(licence), 0, "the files were not installed again")

    def test_4_uninstalls_by_its_silent_command_and_leaves_nothing(self):
        program, arguments = re.fullmatch(r'"([^"]+)"(.*)',
                                          self.uninstall_entry()["QuietUninstallString"]).groups()
        result = self.wine(program, *arguments.split())
        self.assertEqual(result.returncode, 0, result.stderr)
        left = [] if not os.path.isdir(self.folder) else os.listdir(self.folder)
        self.assertEqual(left, [])
        self.assertEqual(self.start_menu_entries(), [])
        keys = self.registry()
        self.assertNotIn(UNINSTALL_KEY, keys, "still in the list of installed programs")
        self.assertEqual([k for k in keys if k.lower().startswith("software\\kestrin2009")], [])

    def test_5_an_install_page_by_page_over_the_running_program(self):
        """Installed as a user installs it, in Russian, while the program runs,
        each page and question taken with its default button (Return): asked,
        the installer closes the program, and the finish page's "Run
        Kestrin2009", checked, starts it again."""
        self.addCleanup(subprocess.run, ["wineserver", "--kill"], env=self.env(), timeout=PATIENCE)
        desktop = open_desktop(self.addCleanup, window_manager="openbox")
        self.assertEqual(self.wine(package(".exe"), "/S", "/D=C:\\" + FOLDER).returncode, 0)
        running = self.start(desktop)
        first = desktop.find_window("^Kestrin2009$")
        env = dict(self.env(desktop), LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        installer = launch(self.addCleanup, ["wine", package(".exe"), "/D=C:\\" + FOLDER], env=env)
        artifacts = os.path.join(ARGS.build, "e2e-artifacts")
        os.makedirs(artifacts, exist_ok=True)
        pages = []

        def windows(name):
            """The windows so named but the first program's while it runs (its
            window's id can come again for the next one)."""
            found = desktop.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
            return [w for w in found.split() if w != first or running.poll() is not None]

        def started_again():
            if running.poll() is not None and windows("^Kestrin2009$"):
                return windows("^Kestrin2009$")[0]
            setup = windows("Kestrin2009")
            if setup and len(pages) < 20:
                pages.append(os.path.join(artifacts, "installer-page-%02d.png" % len(pages)))
                desktop.capture("root", pages[-1])  # the page and any question over it
                desktop.run("xdotool", "key", "Return", check=False)
            time.sleep(1)
            return None

        def state():
            names = desktop.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False)
            return "first program's status %s, windows %s, pages %s" % (
                running.poll(), [(w, desktop.run("xdotool", "getwindowname", w, check=False))
                                 for w in names.split()], pages)

        window = desktop.wait_for(started_again, seconds=3 * PATIENCE, seen=state,
                                  what="the program closed and started again")
        self.assertEqual(running.returncode, 0)
        self.assertEqual(installer.wait(PATIENCE), 0)
        desktop.wait_for(lambda: steps.shows_fresh_picture_area(desktop.capture(window)),
                         what="the program's first paint")
        desktop.run("xdotool", "windowactivate", "--sync", window, "key", "alt+F4")
        subprocess.run(["wineserver", "--wait"], env=self.env(), timeout=PATIENCE)


class PortableZip(unittest.TestCase):
    def test_holds_the_program_and_all_it_needs_in_one_folder_without_debug_data(self):
        with zipfile.ZipFile(package(".zip")) as archive:
            files = {name: archive.read(name) for name in archive.namelist() if not name.endswith("/")}
        top = os.path.basename(package(".zip"))[:-len(".zip")]
        for name in NEEDED:
            self.assertIn(top + "/" + name, set(files))
        without_debug_data(self, files)
        carries_the_notices(self, {name[len(top) + 1:]: data for name, data in files.items()})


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
