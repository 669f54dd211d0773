#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The install tree and the Debian package: files in place, a valid desktop
entry, the software centres' catalogue made from the tree, dependencies taken
from the linked libraries, and the program started from the packaged menu
entry showing its window with its icon at every size, and telling a Wayland
compositor its menu entry's name whatever its file is called.

    package_test.py --build build
"""
import argparse
import gzip
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Weston, stop, texts_clear_their_neighbours  # noqa: E402

ARGS = None
ENTRY = "share/applications/kestrin2009.desktop"
ICON_SIZES = (32, 48, 64, 128, 256)  # in the icon theme
WINDOW_ICON_SIZES = (32, 48, 64, 128)  # in the window's icon
HICOLOR = "share/icons/hicolor"
METAINFO = "share/metainfo/org.kestrin2009.kestrin2009.metainfo.xml"


def names(relations):
    """The package names of a Depends-like field."""
    return {part.split()[0] for part in relations.replace("|", ",").split(",") if part.strip()}


def run(*args, **kw):
    result = subprocess.run(args, capture_output=True, text=True, timeout=300, **kw)
    if result.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (" ".join(args), result.returncode,
                                                       result.stdout, result.stderr))
    return result.stdout


class InstallTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="kestrin-install-")
        cls.addClassCleanup(shutil.rmtree, cls.root, ignore_errors=True)
        cls.usr = os.path.join(cls.root, "usr")
        run("cmake", "--install", ARGS.build, "--prefix", cls.usr)

    def test_install_puts_program_entry_icons_and_manual_in_place(self):
        self.assertTrue(os.access(os.path.join(self.usr, "bin", "kestrin2009"), os.X_OK))
        run("desktop-file-validate", os.path.join(self.usr, ENTRY))
        for size in ICON_SIZES:
            icon = os.path.join(self.usr, HICOLOR, "%dx%d" % (size, size), "apps", "kestrin2009.png")
            self.assertIn("%d x %d" % (size, size), run("file", icon))
        self.assertIn("SVG", run("file", os.path.join(self.usr, HICOLOR, "scalable/apps/kestrin2009.svg")))
        manual = run("man", "-l", os.path.join(self.usr, "share/man/man1/kestrin2009.1.gz"),
                     env=dict(os.environ, MANWIDTH="80"))
        for section in ("SYNOPSIS", "ENVIRONMENT", "EXIT STATUS"):
            self.assertIn(section, manual)

    def test_the_software_centres_catalogue_lists_it_with_its_icons(self):
        run("appstreamcli", "validate", "--no-net", "--pedantic", os.path.join(self.usr, METAINFO))
        out = os.path.join(self.root, "catalogue")
        report = run("appstreamcli", "compose", "--no-net", "--print-report=full", "--origin",
                     "kestrin2009", "--result-root", out, self.root)
        with gzip.open(os.path.join(out, "usr/share/swcatalog/xml/kestrin2009.xml.gz"), "rt") as f:
            catalogue = f.read()
        self.assertIn("<id>org.kestrin2009.kestrin2009</id>", catalogue, report)
        self.assertIn('<launchable type="desktop-id">kestrin2009.desktop</launchable>', catalogue)
        # A Russian program described in Russian too, and its developer named.
        metainfo = ET.parse(os.path.join(self.usr, METAINFO)).getroot()
        ru = "{http://www.w3.org/XML/1998/namespace}lang"
        for path in ("name", "summary", "description/p", "developer/name", "developer_name"):
            texts = {e.get(ru): e.text.strip() for e in metainfo.findall(path)}
            self.assertEqual(set(texts), {None, "ru"}, path)
            if path != "name":  # the program's name is the same in Russian
                self.assertRegex(texts["ru"], "[а-я]", path)
        self.assertEqual(metainfo.find("developer").get("id"), "org.kestrin2009")
        for size in (64, 128):  # the sizes the software centres show
            self.assertIn('<icon type="cached" width="%d" height="%d">' % (size, size), catalogue)
            self.assertTrue(os.path.isfile(os.path.join(
                out, "usr/share/swcatalog/icons/kestrin2009/%dx%d" % (size, size),
                "org.kestrin2009.kestrin2009.png")))


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kestrin-package-")
        cls.addClassCleanup(shutil.rmtree, cls.work, ignore_errors=True)
        run("cpack", "-B", cls.work, cwd=ARGS.build)
        debs = [f for f in os.listdir(cls.work) if f.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(cls.work, debs[0])

    def test_dependencies_come_from_the_linked_libraries(self):
        depends = names(run("dpkg-deb", "-f", self.deb, "Depends"))
        for package in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "qt6-qpa-plugins",
                        "fonts-liberation2", "fonts-texgyre-math"):
            self.assertIn(package, depends)
        # Qt's translations only put the entry's context menu into Russian.
        self.assertNotIn("qt6-translations-l10n", depends)
        # The formula package is zipped by libzip, not by Qt's private zip
        # writer, which would tie the package to one Qt upload.
        self.assertIn("libzip4", depends)
        self.assertNotIn("qt6-base-private-abi", depends)
        self.assertEqual(names(run("dpkg-deb", "-f", self.deb, "Recommends")),
                         {"qt6-wayland", "qt6-translations-l10n"})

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
                window = desktop.find_window("^Kestrin2009$", program=program)
                icon = desktop.run("xprop", "-len", "10000000", "-id", window, "_NET_WM_ICON")
                for size in WINDOW_ICON_SIZES:
                    self.assertIn("Icon (%d x %d)" % (size, size), icon)
                desktop.capture_until(window, None, lambda im: im.pixel(101, 7) == (0, 255, 255),
                                      program=program)
                texts_clear_their_neighbours(self, desktop.capture(window))
            finally:
                stop(program)

    def test_a_renamed_program_keeps_its_name_and_title_on_wayland(self):
        root = os.path.join(self.work, "renamed")
        run("dpkg-deb", "-x", self.deb, root)
        program = os.path.join(root, "usr", "bin", "hyperbolic")
        os.rename(os.path.join(root, "usr", "bin", "kestrin2009"), program)
        log = pathlib.Path(self.work, "wayland.log")
        with Desktop() as desktop, Weston(desktop) as weston, log.open("w") as stderr:
            # libwayland-client logs every request the program makes.
            started = subprocess.Popen([program], env=weston.env(WAYLAND_DEBUG="client"),
                                       stdout=subprocess.DEVNULL, stderr=stderr)
            try:
                desktop.wait_for(lambda: "set_app_id" in log.read_text() or started.poll() is not None,
                                 what="a window on weston")
            finally:
                stop(started)
        log = log.read_text()
        def sent(request):
            return [line.split(request, 1)[1] for line in log.splitlines() if request + "(" in line]
        self.assertEqual(sent("set_app_id"), ['("kestrin2009")'], log[-2000:])
        self.assertEqual(sent("set_title"), ['("Kestrin2009")'], log[-2000:])
        # And the manual says what the title is.
        manual = run("man", "-l", os.path.join(root, "usr/share/man/man1/kestrin2009.1.gz"),
                     env=dict(os.environ, MANWIDTH="1000"))
        said = [line for line in manual.splitlines() if "title" in line]
        self.assertTrue(said and all("title is Kestrin2009," in " ".join(l.split()) for l in said),
                        said)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    ARGS, _ = parser.parse_known_args()
    suite = unittest.TestLoader().loadTestsFromModule(sys.modules[__name__])
    return 0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
