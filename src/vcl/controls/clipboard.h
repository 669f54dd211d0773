// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace vcl {

class TBitmapCanvas;

// The desktop's clipboard. Whatever is put on it replaces what was there, and
// other programs read it in the formats it was offered in. (On X11 they can
// read it only while this program runs.)
class TClipboard {
public:
    // Plain text, UTF-8.
    std::string AsText() const;
    void SetAsText(const std::string& text);
    // One content in several formats at once: MIME types with their bytes
    // ("text/plain" is offered as the desktop's text formats too, on X11
    // without the Latin-1 ones where Latin-1 cannot say it; a type with a
    // windows_formatname parameter is that registered format on Windows).
    void SetAsFormats(const std::vector<std::pair<std::string, std::string>>& formats);
    // The bitmap's device pixels, offered as image/png (on Windows as a
    // bitmap and the registered format "PNG") and as GIMP's image/x-xcf,
    // with the resolution of a screen of `screenRatio` (96 dots an inch
    // times it), so that a program places it at the size it had there;
    // with the other formats beside it,
    // each handed over as it is, whichever a program asks for.
    void Assign(const TBitmapCanvas& picture, double screenRatio,
        const std::vector<std::pair<std::string, std::string>>& formats = {});
};

TClipboard* Clipboard();

// The MIME type Qt offers a format as here: one that names its format on
// Windows (windows_formatname="...") is that registered clipboard format
// there, by its bare name; elsewhere it is itself.
QString PlatformFormat(const std::string& type);

// The format a picture's PNG is offered as: image/png, on Windows the
// registered format "PNG".
QString PngFormat();

}  // namespace vcl
