// SPDX-License-Identifier: MIT
#pragma once

#include "render/broken_formula.h"
#include "vcl/raster/bitmap_canvas.h"

#include <memory>
#include <string>

// The whole formula with its left side, broken for `width` layout pixels as
// the enlarged view shows it, on a white bitmap of just its extent (wider
// than `width` where a term is). `ratio` is the device pixels to a layout
// pixel: the view's scale times the screen's.
std::unique_ptr<vcl::TBitmapCanvas> DrawBrokenFormulaPicture(
    const render::ShownFormula& formula, int width, double ratio);

// The same as the picture items copy it out: once as a bitmap and once as
// the same drawing in SVG, its glyphs as outlines, which is as large on a
// page as the bitmap on a screen of `screenRatio`.
struct CopiedPicture {
    std::unique_ptr<vcl::TBitmapCanvas> bitmap;
    std::string svg;
};
CopiedPicture DrawCopiedPicture(
    const render::ShownFormula& formula, int width, double ratio, double screenRatio);

// Wider than any formula: the main window's copy is never broken.
inline constexpr int kOneLine = 1 << 20;
