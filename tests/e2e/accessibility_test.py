#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real program as a screen reader sees it: a private session bus, the
accessibility bus on it, the program under Xvfb with Qt's AT-SPI bridge on,
read and driven through pyatspi and typed into with xdotool; the formula area's
menu opened through its show-menu action and the formula read back with xclip.

Run it with Debian's /usr/bin/python3, which has python3-pyatspi; it starts
its own D-Bus session (dbus-run-session) unless it is already inside one it
made."""
import argparse
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (Desktop, add_layout_argument, have_tools, launch, load_layout,  # noqa: E402
                     open_desktop)

OWN_BUS = "KESTRIN_A11Y_OWN_BUS"
PROGRAM = None
LAYOUT = None
ENTRY_NAME = "количество частей n"


wait_for = Desktop.wait_for


class ScreenReaderView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.pyatspi = pyatspi
        cls.desktop = open_desktop(cls.addClassCleanup)
        cls.program = launch(cls.addClassCleanup, [PROGRAM],
                             env=cls.desktop.env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        cls.window = cls.desktop.find_window("^Kestrin2009$", program=cls.program)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == os.path.basename(PROGRAM) and app.childCount:
                    return app
            return None
        cls.app = wait_for(application, what="the program on the accessibility bus",
                           program=cls.program)

    # --- the tree ------------------------------------------------------------
    def all(self, role):
        found = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getRole() == role:
                    found.append(child)
                walk(child)
        walk(self.app)
        return found

    def find(self, role, name):
        matches = [a for a in self.all(role) if a.name == name]
        self.assertEqual(len(matches), 1, "one %s named %r" % (role, name))
        return matches[0]

    def entry(self):
        return self.find(self.pyatspi.ROLE_TEXT, ENTRY_NAME)

    def entry_text(self):
        text = self.entry().queryText()
        return text.getText(0, -1)

    def caret(self):
        return self.entry().queryText().caretOffset

    def formula(self):
        return self.find(self.pyatspi.ROLE_IMAGE, "формула")

    def press(self, caption):
        action = self.find(self.pyatspi.ROLE_PUSH_BUTTON, caption).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def viewable_windows(self):
        """The program's windows on the screen: its own, and a menu while one is open."""
        ids = self.desktop.run("xdotool", "search", "--class", "^kestrin2009$", check=False).split()
        return [w for w in ids
                if "IsViewable" in self.desktop.run("xwininfo", "-id", w, check=False)]

    # --- typing as a person does ----------------------------------------------
    def click_entry(self):
        extents = self.entry().queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.desktop.run("xdotool", "mousemove", str(extents.x + extents.width // 2),
                         str(extents.y + extents.height // 2))
        self.desktop.run("xdotool", "click", "1")

    def keys(self, *steps):
        """Each step a text typed key by key or a key name in angle brackets."""
        for step in steps:
            if step.startswith("<") and step.endswith(">"):
                self.desktop.key(self.window, step[1:-1])
            else:
                # "--": a text that begins with "-" is not an option
                self.desktop.run("xdotool", "type", "--window", self.window, "--delay", "30",
                                 "--", step)

    def clear_entry(self):
        self.click_entry()
        self.keys("<ctrl+a>", "<BackSpace>")
        wait_for(lambda: self.entry_text() == "", what="an empty entry")

    # --- the checks -------------------------------------------------------------
    def test_1_every_control_by_role_and_name(self):
        p = self.pyatspi
        labels = [a.name for a in self.all(p.ROLE_LABEL)]
        self.assertEqual(labels, [
            "   разложение гиперболических функций    ",
            ENTRY_NAME,
            "  (  теоремы сложения для кратных аргументов: ch(nx), sh(nx), th(nx), cth(nx)  )",
            "",
            "© Kestrin, 2009",
        ])
        for caption in ("ch", "sh", "th", "cth"):
            self.find(p.ROLE_PUSH_BUTTON, caption)
        self.find(p.ROLE_IMAGE, "графики ch x, sh x и th x")
        self.assertEqual(self.formula().description, "")
        entry = self.entry()
        # Where a screen reader highlights it: the entry's place on the screen.
        extents = entry.queryComponent().getExtents(p.DESKTOP_COORDS)
        x, y = self.desktop.client_geometry(self.window)[:2]
        self.assertEqual((extents.x - x, extents.y - y, extents.width, extents.height),
                         tuple(LAYOUT["Edit1"]))
        self.assertTrue(entry.getState().contains(p.STATE_EDITABLE))
        self.assertEqual(self.entry_text(), "1")
        label = self.find(p.ROLE_LABEL, ENTRY_NAME)
        targets = [r.getTarget(i) for r in label.getRelationSet()
                   if r.getRelationType() == p.RELATION_LABEL_FOR for i in range(r.getNTargets())]
        self.assertEqual(targets, [entry])
        # The hidden edits that keep the texts on show are not in the tree.
        self.assertEqual([a.name for a in self.all(p.ROLE_TEXT)], [ENTRY_NAME])
        bars = self.all(p.ROLE_SCROLL_BAR)
        self.assertEqual([bar.name for bar in bars], ["прокрутка формулы"])
        value = bars[0].queryValue()
        self.assertEqual((value.minimumValue, value.currentValue, value.maximumValue),
                         (0, 0, 100))

    def test_2_set_through_the_entry_and_press_th(self):
        # What makes a screen reader speak the new formula: the description's change event.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        told = []
        listener = Atspi.EventListener.new(lambda event: told.append(event.source.get_name()))
        listener.register("object:property-change:accessible-description")
        context = GLib.MainContext.default()

        def spoken_after(caption, expected):
            told.clear()
            self.press(caption)
            wait_for(lambda: (context.iteration(False), told)[1], what="the description's change")
            self.assertEqual(told[:1], ["формула"])
            wait_for(lambda: self.formula().description == expected, what=expected)

        # The cover, gone at the first press, is told as no longer showing.
        hidden = []
        showing = Atspi.EventListener.new(lambda event: hidden.append(
            (event.source.get_role_name(), event.source.get_name(), event.detail1)))
        showing.register("object:state-changed:showing")
        self.entry().queryEditableText().setTextContents("25")
        wait_for(lambda: self.entry_text() == "20", what="the entry held at 20")
        self.press("th")
        wait_for(lambda: (context.iteration(False), ("label", "", 0) in hidden)[1],
                 what="the cover told hidden")
        showing.deregister("object:state-changed:showing")
        spoken = wait_for(lambda: self.formula().description, what="the formula spoken")
        self.assertTrue(spoken.startswith("th(20x) = (20·th x + 1140·th³x + "), spoken)
        self.assertTrue(spoken.endswith(" + 190·th¹⁸x + th²⁰x)"), spoken)
        self.entry().queryEditableText().setTextContents("2")
        wait_for(lambda: self.entry_text() == "2", what="the entry at 2")
        spoken_after("th", "th(2x) = (2·th x) / (1 + th²x)")
        spoken_after("ch", "ch(2x) = ch²x + sh²x")
        spoken_after("ch", "ch(2x) = ch²x + sh²x")  # the same formula is told again
        listener.deregister("object:property-change:accessible-description")

    def test_3_the_cover_leaves_the_tree_at_the_first_press(self):
        p = self.pyatspi
        self.press("sh")
        wait_for(lambda: "" not in [a.name for a in self.all(p.ROLE_LABEL)],
                 what="the cover gone from the tree")
        self.assertEqual([a.name for a in self.all(p.ROLE_TEXT)], [ENTRY_NAME])

    def test_4_typing_goes_through_every_text(self):
        cases = [
            # keys into an empty entry, the text, the caret
            (["-"], "1", 0),
            (["-", "5"], "20", 0),
            (["7", "<Home>", "-"], "1", 0),
            (["1", "2"], "12", 2),
            (["5aaaaaaaaaaaaaaaaaaaa", "<ctrl+a>", "-"], "1", 0),
            (["abc"], "1", 0),
        ]
        for steps, text, caret in cases:
            with self.subTest(steps=steps):
                self.clear_entry()
                self.keys(*steps)
                wait_for(lambda: self.entry_text() == text, what="%r in the entry" % text)
                self.assertEqual(self.caret(), caret)

    def test_5_the_formula_area_opens_its_menu_as_an_action(self):
        p = self.pyatspi
        self.clear_entry()
        self.keys("2")
        wait_for(lambda: self.entry_text() == "2", what="2 in the entry")
        self.press("th")
        wait_for(lambda: self.formula().description.startswith("th(2x)"), what="th(2x) on show")
        action = self.formula().queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("ShowMenu", names)
        action.doAction(names.index("ShowMenu"))
        # Open, the menu has the keyboard, as one opened by the mouse has.
        wait_for(lambda: len(self.viewable_windows()) == 2, what="the formula's menu open")
        self.desktop.run("xdotool", "key", "--delay", "20", "Down", "Return")
        clipboard = ["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"]
        wait_for(lambda: subprocess.run(clipboard, env=self.desktop.env(), capture_output=True,
                                        text=True).stdout == "th(2x) = (2·th x) / (1 + th²x)",
                 what="the formula's line on the clipboard")

    def test_5b_the_enlarged_view_reads_as_the_formula_area(self):
        p = self.pyatspi
        # th clicked, so that the focus leaves the entry: without a window
        # manager Qt keeps sending the keys to the window whose entry had
        # the focus, and the view would never see its Esc.
        self.desktop.click(self.window, *LAYOUT["Button3"].centre)
        wait_for(lambda: self.formula().description.startswith("th(2x)"), what="th(2x) on show")
        self.keys("<ctrl+plus>")
        self.desktop.find_window("^Kestrin2009 — th\\(2x\\)$")

        def both():
            found = [a for a in self.all(p.ROLE_IMAGE) if a.name == "формула"]
            return found if len(found) == 2 else None
        formulas = wait_for(both, what="the view's formula in the tree")
        for formula in formulas:
            self.assertEqual(formula.description, "th(2x) = (2·th x) / (1 + th²x)")
            action = formula.queryAction()
            self.assertIn("ShowMenu", [action.getName(i) for i in range(action.nActions)])

        def closed():
            views = self.desktop.run("xdotool", "search", "--onlyvisible", "--name",
                                     "^Kestrin2009 — ", check=False).split()
            for view in views:
                self.desktop.run("xdotool", "key", "--window", view, "--clearmodifiers", "Escape",
                                 check=False)
            return not views
        wait_for(closed, what="Esc to close the view")
        # The closed view's formula is no longer showing.
        wait_for(lambda: len([a for a in self.all(p.ROLE_IMAGE) if a.name == "формула"
                              and a.getState().contains(p.STATE_SHOWING)]) == 1,
                 what="the view's formula no longer showing")
        # The keyboard's focus back on the main window, where the view found it.
        self.desktop.run("xdotool", "windowfocus", "--sync", self.window)


    def test_6_the_derivation_reads_as_a_document(self):
        p = self.pyatspi
        self.desktop.run("xdotool", "key", "--delay", "20", "ctrl+shift+d")

        def document():
            found = [a for a in self.all(p.ROLE_DOCUMENT_FRAME) if a.name == "вывод формулы"]
            return found[0] if found else None
        page = wait_for(document, what="the derivation's document")
        read = []

        def walk(node):
            for child in node:
                if child is None:
                    continue
                if child.getRole() == p.ROLE_LABEL:
                    read.append(child.name)
                elif child.getRole() == p.ROLE_IMAGE:
                    read.append("[%s]" % child.name)
                walk(child)
        walk(page)
        self.assertEqual(read[0], "Вывод формулы th(2x)")
        self.assertIn("1 2 1", read)
        self.assertIn("[(ch x + sh x)² = ch²x + 2·ch x·sh x + sh²x]", read)
        self.assertEqual(read[-1], "[th(2x) = (2·th x) / (1 + th²x)]")
        self.assertTrue(self.find(p.ROLE_TEXT, "x =").getState().contains(p.STATE_EDITABLE))


def main():
    global PROGRAM, LAYOUT
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    add_layout_argument(parser)
    args, rest = parser.parse_known_args()
    PROGRAM = os.path.abspath(args.program)
    LAYOUT = load_layout(args.layout)
    if not have_tools("Xvfb", "xdotool", "dbus-run-session"):
        print("skipped: Xvfb, xdotool or dbus-run-session missing")
        return 0
    if os.environ.get(OWN_BUS) != "1":
        env = dict(os.environ, **{OWN_BUS: "1"})
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                               *sys.argv[1:]], env=env).returncode
    result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
