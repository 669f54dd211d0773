# SPDX-License-Identifier: MIT
"""What the tree says of its release and its Debian packaging, read from the
files themselves: the version CMake's project() gives, the newest entry of
debian/changelog, NEWS and the metainfo, the manual page's header, the
package lists in tools/packages/ and debian/control's relations."""
import email.utils
import os
import re
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
METAINFO = os.path.join("src", "ui", "org.kestrin2009.kestrin2009.metainfo.xml")
MANUAL = os.path.join("src", "ui", "kestrin2009.1")


def read(root, name):
    with open(os.path.join(root, name), encoding="utf-8") as f:
        return f.read()


def project_version(root=ROOT, text=None):
    """The one place the version is written: project() in CMakeLists.txt
    (in root, or the text given of such a file)."""
    text = read(root, "CMakeLists.txt") if text is None else text
    found = re.search(r"^project\(kestrin2009 VERSION (\d+\.\d+\.\d+) ", text, re.M)
    assert found, "no version in CMakeLists.txt's project()"
    return found.group(1)


def changelog_top(root=ROOT):
    """The newest entry of debian/changelog: (version, distribution, date as
    YYYY-MM-DD, its text)."""
    text = read(root, "debian/changelog")
    head = re.match(r"kestrin2009 \(([^)]+)\) (\S+); urgency=\S+\n", text)
    assert head, "debian/changelog does not start with an entry of kestrin2009"
    trailer = re.search(r"^ -- .+ <.+>  (.+)$", text, re.M)
    when = email.utils.parsedate_to_datetime(trailer.group(1))
    return head.group(1), head.group(2), when.date().isoformat(), text[head.end():trailer.start()]


def news_top(root=ROOT):
    """The newest release NEWS names: (version, date)."""
    found = re.search(r"^(\d+\.\d+\.\d+) \((\d{4}-\d\d-\d\d)\)$", read(root, "NEWS"), re.M)
    assert found, "NEWS names no release as 'VERSION (YYYY-MM-DD)'"
    return found.group(1), found.group(2)


def metainfo_releases(root=ROOT):
    """The metainfo's releases in its order: [(version, date)]."""
    tree = ET.parse(os.path.join(root, METAINFO))
    return [(r.get("version"), r.get("date")) for r in tree.getroot().iter("release")]


def manual_header(root=ROOT):
    """The manual page's .TH line: (date, the program and version it names)."""
    found = re.search(r'^\.TH KESTRIN2009 1 (\S+) "([^"]+)"', read(root, MANUAL), re.M)
    assert found, "the manual page has no .TH line"
    return found.group(1), found.group(2)


def package_list(name, root=ROOT):
    """tools/packages/NAME.txt as install-deps reads it: the packages, the
    optional command after a name left out."""
    lines = (line.split("#", 1)[0].split() for line in read(root, "tools/packages/%s.txt" % name).splitlines())
    return {words[0] for words in lines if words}


def control_fields(root=ROOT):
    """debian/control's paragraphs, each a dict of its fields (continuation
    lines joined, comments left out)."""
    paragraphs, fields, last = [], {}, None
    for line in read(root, "debian/control").splitlines() + [""]:
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                paragraphs.append(fields)
            fields, last = {}, None
        elif line[0] in " \t":
            fields[last] += " " + line.strip()
        else:
            last, value = line.split(":", 1)
            fields[last] = value.strip()
    return paragraphs


def relations(field):
    """A relation field as a list of alternatives, each a list of
    (package, version constraint or '', build profiles or '')."""
    groups = []
    for group in filter(None, (g.strip() for g in field.split(","))):
        if group.startswith("${"):  # a substitution variable
            groups.append([(group, "", "")])
            continue
        alternatives = []
        for alternative in group.split("|"):
            found = re.fullmatch(r"\s*([a-z0-9][a-z0-9+.-]*)(?::\w+)?\s*(\([^)]*\))?\s*(\[[^]]*\])?\s*((?:<[^>]*>\s*)*)",
                                 alternative)
            assert found, "cannot read the relation %r" % alternative
            alternatives.append((found.group(1), found.group(2) or "", found.group(4).strip()))
        groups.append(alternatives)
    return groups
