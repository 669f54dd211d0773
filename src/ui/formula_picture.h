// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/raster/bitmap_canvas.h"

#include <memory>
#include <string>

// The whole formula as a picture, drawn by the formula area's typesetter at
// pan position 0, so that its left part is what the area shows there. The
// bitmap reaches past the typesetter's last character cell and its lowest
// row by a white margin, no further than the area's bottom; its size in
// layout pixels comes from where the typesetter puts its cells, the same at
// every scale. It has `ratio` device pixels to a layout pixel. A formula with
// nothing to draw (both parts blank) gives a picture of the blank area.
std::unique_ptr<vcl::TBitmapCanvas> DrawFormulaPicture(bool fraction, const std::string& line,
    const std::string& denominator, int areaWidth, int areaHeight, double ratio);
