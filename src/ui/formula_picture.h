// SPDX-License-Identifier: MIT
#pragma once

#include "mathset/layout.h"
#include "render/shown_formula.h"
#include "vcl/raster/bitmap_canvas.h"

#include <memory>
#include <string>

// The whole formula with its left side as it is shown beyond the formula
// area (in the enlarged view, in the copied picture): set by the book
// typesetter for `width` layout pixels, broken into lines where it is wider.
// Without the math font it is set as nothing, and drawn as the message that
// says what to install.
mathset::Layout SetShownFormula(const engine::ShownFormula& formula, int width);

// Draws `layout` with its top-left at (x, y) of the canvas.
void DrawShownFormula(vcl::TBitmapCanvas& canvas, const mathset::Layout& layout, int x, int y);

// The formula as the picture items copy it out: a bitmap of just its extent
// at `ratio` device pixels to a layout pixel, and the same drawing in SVG,
// its glyphs as outlines, which is as large on a page as the bitmap on a
// screen of `screenRatio`.
struct CopiedPicture {
    std::unique_ptr<vcl::TBitmapCanvas> bitmap;
    std::string svg;
};
CopiedPicture DrawCopiedPicture(
    const engine::ShownFormula& formula, int width, double ratio, double screenRatio);

// Wider than any formula: the main window's copy is never broken.
inline constexpr int kOneLine = 1 << 20;
