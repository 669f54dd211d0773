// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QImage;

namespace vcl {

// The image as GIMP's own file (XCF): one opaque RGB layer, RLE-compressed,
// with the image's resolution in dots an inch. GIMP takes an XCF from the
// clipboard before any other picture format, and its "Paste as New Image"
// keeps the resolution of an XCF, where it gives a PNG (read through
// gdk-pixbuf, which passes no resolution on) its own default of 300.
std::string XcfImage(const QImage& image, double dotsPerInch);

}  // namespace vcl
