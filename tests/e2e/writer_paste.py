#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""LibreOffice Writer pasting from the X clipboard of the display in DISPLAY,
as a person's Ctrl+V does (the .uno:Paste command of a new text document),
then saving the document; it prints what it pasted as JSON: the number of
embedded objects, the formulas among them in LibreOffice's own notation, and
each picture's size on the page in hundredths of a millimetre with the
media type of the graphic it holds.

    DISPLAY=:5 /usr/bin/python3 writer_paste.py --profile DIR --save out.odt

Run with Debian's python3, which has LibreOffice's Python bridge (python3-uno)."""
import argparse
import json
import os
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

FORMULA_CLASS = "078B7ABA-54FC-457F-8551-6147E776A997"
PATIENCE = 60


def connect(pipe):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + PATIENCE
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.2)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--profile", required=True, help="a folder for LibreOffice's profile")
    parser.add_argument("--save", required=True, help="the .odt to save the pasted document as")
    args = parser.parse_args()
    pipe = f"kestrin-writer-{os.getpid()}"
    # Not headless: a headless office has no X clipboard.
    office = subprocess.Popen(["soffice", "--norestore", "--nologo", "--nodefault",
                               "--nolockcheck", "-env:UserInstallation=file://"
                               + os.path.abspath(args.profile),
                               f"--accept=pipe,name={pipe};urp;"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        context = connect(pipe)
        manager = context.ServiceManager
        desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        frame = document.CurrentController.Frame
        dispatcher = manager.createInstanceWithContext("com.sun.star.frame.DispatchHelper",
                                                       context)
        dispatcher.executeDispatch(frame, ".uno:Paste", "", 0, ())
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
        overwrite = PropertyValue()
        overwrite.Name, overwrite.Value = "Overwrite", True
        document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(args.save)), (overwrite,))
        print(json.dumps({"objects": objects.Count, "formulas": formulas, "pictures": pictures,
                          "text": document.Text.String}))
        document.close(True)
        try:
            desktop.terminate()
        except Exception:  # the bridge goes down with the office
            pass
        office.wait(timeout=PATIENCE)
    finally:
        if office.poll() is None:
            office.kill()
            office.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
