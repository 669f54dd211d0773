// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/color.h"

namespace vcl {

// Plain values that a canvas holds and lends out for changing; unlike a font they send no change
// notice, so drawing reads them afresh.
enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

enum class TPenStyle { psSolid, psClear };
enum class TPenMode { pmCopy };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
    int Width = 1;
    TPenMode Mode = TPenMode::pmCopy;
};

}  // namespace vcl
