// SPDX-License-Identifier: MIT
// The Windows clipboard as another Windows program sees it, through the
// Win32 calls alone (no Qt): with no argument, each format on it, a line
// each, "<number>\t<registered name>" (the name empty for a standard format
// such as CF_DIB, 8); with a format's registered name, that format's bytes
// to the standard output. Exit status 1 when the clipboard cannot be opened
// or the format is not on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // Another program may hold the clipboard open for a moment.
    bool open = false;
    for (int attempt = 0; attempt < 100 && !open; ++attempt) {
        open = OpenClipboard(nullptr) != 0;
        if (!open)
            Sleep(50);
    }
    if (!open) {
        std::fprintf(stderr, "clipboard_formats: cannot open the clipboard\n");
        return 1;
    }
    int status = 0;
    if (argc < 2) {
        for (UINT format = EnumClipboardFormats(0); format != 0;
             format = EnumClipboardFormats(format)) {
            char name[256] = "";
            if (GetClipboardFormatNameA(format, name, sizeof name) <= 0)
                name[0] = '\0';
            std::printf("%u\t%s\n", format, name);
        }
    } else {
        const HANDLE data = GetClipboardData(RegisterClipboardFormatA(argv[1]));
        const void* bytes = data ? GlobalLock(data) : nullptr;
        if (bytes) {
            _setmode(_fileno(stdout), _O_BINARY);
            std::fwrite(bytes, 1, GlobalSize(data), stdout);
            GlobalUnlock(data);
        } else {
            std::fprintf(stderr, "clipboard_formats: no %s on the clipboard\n", argv[1]);
            status = 1;
        }
    }
    CloseClipboard();
    return status;
}
