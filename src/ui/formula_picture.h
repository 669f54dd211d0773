// SPDX-License-Identifier: MIT
#pragma once

#include "render/broken_formula.h"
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

// The whole formula with its left side, broken for `width` layout pixels as
// the enlarged view shows it, on a white bitmap of just its extent (wider
// than `width` where a term is). `ratio` is the device pixels to a layout
// pixel: the view's scale times the screen's.
std::unique_ptr<vcl::TBitmapCanvas> DrawBrokenFormulaPicture(
    const render::ShownFormula& formula, int width, double ratio);
