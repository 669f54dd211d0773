#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fills a TS file that lupdate wrote with a pseudo-translation: each text
bracketed, "⟦формула⟧", so that a window in it shows which of its texts came
through the translations and which did not.

    pseudo_ts.py <file.ts>
"""
import sys
import xml.etree.ElementTree as ET


def main():
    path = sys.argv[1]
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        translation.text = "⟦%s⟧" % message.findtext("source")
        translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
