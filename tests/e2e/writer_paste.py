#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""LibreOffice Writer pasting from the X clipboard of the display in DISPLAY,
as a person's Ctrl+V does (the .uno:Paste command of a new text document),
then saving the document; it prints what it pasted as JSON: the number of
embedded objects, the formulas among them in LibreOffice's own notation,
each picture's size on the page in hundredths of a millimetre with the
media type of the graphic it holds, and the page's width and margins.

    DISPLAY=:5 /usr/bin/python3 writer_paste.py --profile DIR --save out.odt \
        [--paste-as NAME] [--pdf out.pdf] [--docx out.docx]

Each step (LibreOffice's start, the new document, the paste, the save, the
end) has office_watchdog.STEP_PATIENCE seconds; one that takes longer ends the
script with status office_watchdog.STUCK, saying which step and what
LibreOffice was waiting for.

With --paste-as it pastes the clipboard's format of that name as Paste
Special does ("HTML", "PNG"), and says which it listed ("choices"); with
--pdf and --docx it also exports the document as PDF and as Word's .docx.

Run with Debian's python3, which has LibreOffice's Python bridge (python3-uno)."""
import argparse
import json
import os
import subprocess
import sys
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.frame import XStatusListener
from com.sun.star.util import URL

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from office_watchdog import Watchdog, descendants, end  # noqa: E402

FORMULA_CLASS = "078B7ABA-54FC-457F-8551-6147E776A997"


def connect(pipe, office):
    """The bridge to the office, once it answers (the watchdog bounds the wait)."""
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if office.poll() is not None:
                raise RuntimeError("LibreOffice ended with status %s before it answered"
                                   % office.returncode)
            time.sleep(0.2)


def property_value(name, value):
    prop = PropertyValue()
    prop.Name, prop.Value = name, value
    return prop


class FormatList(unohelper.Base, XStatusListener):
    """The clipboard's formats as Writer lists them in Paste Special (the
    state of its .uno:ClipboardFormatItems): (identifier, name) pairs."""

    def __init__(self):
        self.formats = None

    def statusChanged(self, event):
        state = event.State
        if event.IsEnabled and state is not None and hasattr(state, "Identifiers"):
            self.formats = [(identifier, name or STANDARD_FORMATS.get(identifier, str(identifier)))
                            for identifier, name in zip(state.Identifiers, state.Names)]

    def disposing(self, source):
        pass


# What Paste Special calls the clipboard's standard formats (LibreOffice's
# own SotClipboardFormatId numbers), which its list leaves unnamed.
STANDARD_FORMATS = {1: "Unformatted text", 2: "Bitmap", 3: "GDI metafile", 10: "RTF", 51: "HTML",
                    52: "HTML format", 141: "PNG"}


def paste_special_choices(manager, context, frame):
    command = URL()
    command.Complete = ".uno:ClipboardFormatItems"
    _, command = manager.createInstanceWithContext(
        "com.sun.star.util.URLTransformer", context).parseStrict(command)
    dispatch = frame.queryDispatch(command, "", 0)
    listener = FormatList()
    dispatch.addStatusListener(listener, command)
    dispatch.removeStatusListener(listener, command)
    return listener.formats or []


def paste_as(manager, context, frame, dispatcher, name):
    """Pastes the format Paste Special lists as `name`; the list it chose from."""
    choices = paste_special_choices(manager, context, frame)
    chosen = [identifier for identifier, listed in choices if listed == name]
    if chosen:
        dispatcher.executeDispatch(frame, ".uno:ClipboardFormatItems", "", 0,
                                   (property_value("SelectedFormat", chosen[0]),))
    return [listed for _, listed in choices]


def export(document, path, filter_name):
    document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(path)),
                        (property_value("FilterName", filter_name),
                         property_value("Overwrite", True)))


def pasted_in_text(document):
    objects = document.EmbeddedObjects
    formulas = []
    for i in range(objects.Count):
        embedded = objects.getByIndex(i)
        if embedded.CLSID.upper() == FORMULA_CLASS:
            formulas.append(embedded.getEmbeddedObject().Formula)
    pictures = []
    graphics = document.GraphicObjects
    for i in range(graphics.Count):
        picture = graphics.getByIndex(i)
        pictures.append({"width": picture.Size.Width, "height": picture.Size.Height,
                         "type": picture.Graphic.MimeType})
    # The text area across the page, in hundredths of a millimetre.
    style = document.StyleFamilies.getByName("PageStyles").getByName(
        document.Text.createTextCursor().PageStyleName)
    return {"objects": objects.Count, "formulas": formulas, "pictures": pictures,
            "text": document.Text.String,
            "page": {"width": style.Width, "left": style.LeftMargin, "right": style.RightMargin}}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--profile", required=True, help="a folder for LibreOffice's profile")
    parser.add_argument("--save", required=True, help="the .odt to save the pasted document as")
    parser.add_argument("--paste-as", help="the Paste Special format to paste")
    parser.add_argument("--pdf", help="a PDF to export the pasted document to")
    parser.add_argument("--docx", help="a .docx to export the pasted document to")
    args = parser.parse_args()
    pipe = f"kestrin-writer-{os.getpid()}"
    watchdog = Watchdog()
    watchdog.enter("its start (the bridge's connection)")
    # Not headless: a headless office has no X clipboard.
    office = subprocess.Popen(["soffice", "--norestore", "--nologo", "--nodefault",
                               "--nolockcheck", "-env:UserInstallation=file://"
                               + os.path.abspath(args.profile),
                               f"--accept=pipe,name={pipe};urp;"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watchdog.office = office
    try:
        context = connect(pipe, office)
        manager = context.ServiceManager
        watchdog.enter("a new text document")
        desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        frame = document.CurrentController.Frame
        dispatcher = manager.createInstanceWithContext("com.sun.star.frame.DispatchHelper",
                                                       context)
        watchdog.enter("the paste (from the X clipboard)")
        choices = None
        if args.paste_as:
            choices = paste_as(manager, context, frame, dispatcher, args.paste_as)
        else:
            dispatcher.executeDispatch(frame, ".uno:Paste", "", 0, ())
        watchdog.enter("reading what it pasted")
        pasted = pasted_in_text(document)
        watchdog.enter("saving the document")
        overwrite = PropertyValue()
        overwrite.Name, overwrite.Value = "Overwrite", True
        document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(args.save)), (overwrite,))
        if args.pdf:
            export(document, args.pdf, "writer_pdf_Export")
        if args.docx:
            export(document, args.docx, "MS Word 2007 XML")
        watchdog.enter("its end")
        document.close(True)
        try:
            desktop.terminate()
        except Exception:  # the bridge goes down with the office
            pass
        office.wait()
        watchdog.enter(None)
        print(json.dumps(dict(pasted, choices=choices)))
    finally:
        if office.poll() is None or descendants(office.pid):
            end(office)
    return 0


if __name__ == "__main__":
    sys.exit(main())
