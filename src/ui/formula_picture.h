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

// The formula as the picture item copies it out: whole, with its left side,
// on one line however long, drawn as the enlarged view draws it at scale 1,
// with `ratio` device pixels to a layout pixel (the screen's); once as a
// bitmap and once as the same drawing in SVG, its glyphs as outlines.
struct CopiedPicture {
    std::unique_ptr<vcl::TBitmapCanvas> bitmap;
    std::string svg;
};
CopiedPicture DrawCopiedPicture(const render::ShownFormula& formula, double ratio);
