// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/font.h"

#include <QFont>

#include <cstddef>
#include <cstdint>

namespace vcl {

// How a TFont is drawn here: the Qt font, the height of its character cell
// and where the baseline lies in that cell.
struct FontFace {
    QFont font;
    int cellHeight = 0;
    int ascent = 0;
    std::uint64_t id = 0;  // a new one for every face made, never used again
};

// Resolves a TFont (name, height rule, style) to a face on this desktop.
// Height > 0: the cell is exactly Height pixels, drawn with the largest face
// whose ascent plus descent fits in it. Height < 0: characters -Height pixels
// high; "MS Sans Serif", a bitmap face that is rarely installed, keeps the line
// heights of its fixed sizes (13 pixels for 8 points, and so on), drawn with
// the nearest sans-serif face (Arial's metrics where present) that fits those
// lines. Results are cached, a bounded number of them: the face returned
// holds until the next call.
const FontFace& ResolveFontFace(const TFont& font);

// How many resolved faces are kept now.
std::size_t FontFacesKept();

}  // namespace vcl
