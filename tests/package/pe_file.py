# SPDX-License-Identifier: MIT
"""What the Windows package's tests read from a Windows program or DLL (a PE
file) and from a shortcut (.lnk), as Windows and Explorer read them: the
sections' names, the resources (icon, manifest, version) and the shortcut's
target."""
import struct

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


class PeFile:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not a PE file")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        (self.machine, count, _, symbols, symbol_count, optional_size,
         _) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + (112 if magic == 0x20B else 96)
        self.resource_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
        strings = symbols + 18 * symbol_count  # the COFF string table, for long names
        self.sections = []
        for i in range(count):
            header = optional + optional_size + 40 * i
            name = data[header:header + 8].rstrip(b"\0").decode("ascii")
            if name.startswith("/"):  # a long name such as .debug_info
                start = strings + int(name[1:])
                name = data[start:data.index(b"\0", start)].decode("ascii")
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, header + 8)
            self.sections.append((name, rva, max(size, raw_size), raw))

    def section_names(self):
        return [name for name, *_ in self.sections]

    def _offset(self, rva):
        for _, start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("RVA %#x is in no section" % rva)

    def resources(self):
        """{(type, name): bytes}, names and types as numbers or strings, the
        first language of each."""
        if not self.resource_rva:
            return {}
        base = self._offset(self.resource_rva)
        data = self.data

        def entries(offset):
            named, numbered = struct.unpack_from("<HH", data, base + offset + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * i)
                if key & 0x80000000:
                    length = struct.unpack_from("<H", data, base + (key & 0x7FFFFFFF))[0]
                    start = base + (key & 0x7FFFFFFF) + 2
                    key = data[start:start + 2 * length].decode("utf-16-le")
                yield key, target

        found = {}
        for kind, names in entries(0):
            for name, languages in entries(names & 0x7FFFFFFF):
                _, leaf = next(entries(languages & 0x7FFFFFFF))
                rva, size = struct.unpack_from("<II", data, base + leaf)
                start = self._offset(rva)
                found[(kind, name)] = data[start:start + size]
        return found

    def icon_sizes(self, name):
        """The pixel sizes of the images of the named icon (0 stands for 256)."""
        group = self.resources()[(RT_GROUP_ICON, name)]
        count = struct.unpack_from("<H", group, 4)[0]
        return sorted((group[6 + 14 * i] or 256) for i in range(count))

    def manifest(self):
        return self.resources()[(RT_MANIFEST, 1)].decode("utf-8")

    def version_strings(self):
        """The StringFileInfo of the version resource: {key: value}."""
        data = next(v for (kind, _), v in self.resources().items() if kind == RT_VERSION)
        strings = {}

        def block(offset):
            length, value_length, text = struct.unpack_from("<HHH", data, offset)
            end = offset + length
            key_end = offset + 6
            while data[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = data[offset + 6:key_end].decode("utf-16-le")
            value = (key_end + 2 + 3) & ~3
            value_size = value_length * (2 if text else 1)
            if text and value_length:
                strings[key] = data[value:value + value_size].decode("utf-16-le").rstrip("\0")
            child = (value + value_size + 3) & ~3
            while child < end:
                child = block(child)
            return (end + 3) & ~3

        block(0)
        return strings


def shortcut_target(data):
    """The path a shortcut (.lnk) starts: its link information's local path."""
    if data[:4] != b"\x4c\0\0\0":
        raise ValueError("not a shortcut")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & 1:  # an item ID list comes first
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & 2:
        raise ValueError("the shortcut has no link information")
    _, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, offset)
    if not info_flags & 1:
        raise ValueError("the shortcut's target is not on a local volume")
    if header >= 0x24:  # the Unicode paths
        base, suffix = struct.unpack_from("<II", data, offset + 28)

        def text(start):
            end = start
            while data[end:end + 2] != b"\0\0":
                end += 2
            return data[start:end].decode("utf-16-le")
    else:
        def text(start):
            return data[start:data.index(b"\0", start)].decode("latin-1")
    return text(offset + base) + text(offset + suffix)
