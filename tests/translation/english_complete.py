#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the English translation holds every text of the sources and
nothing else: lupdate lists the sources' texts afresh into a scratch file,
and each must be in the translation with a translation that is not marked
unfinished; a text the sources no longer have must not linger there.

    english_complete.py <lupdate> <src folder> <en.ts>

To bring the translation up to date after a change of the texts:

    lupdate -source-language ru -target-language en -locations none src \\
        -ts src/ui/translations/en.ts

then translate what it marks unfinished and remove what it marks vanished.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = translation
    return found


def main():
    lupdate, sources, english = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-source-language", "ru", "-target-language", "en",
                        "-locations", "none", sources, "-ts", fresh], check=True)
        wanted = messages(fresh)
    have = messages(english)
    failures = []
    for key in sorted(wanted):
        translation = have.get(key)
        if translation is None:
            failures.append("not in the translation: %s %r" % key)
        elif translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
            failures.append("not translated: %s %r" % key)
    for key in sorted(set(have) - set(wanted)):
        failures.append("no longer in the sources: %s %r" % key)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
