// SPDX-License-Identifier: MIT
#include "ui/formula_picture.h"

#include "vcl/raster/svg_canvas.h"

// Both functions break the formula first, because the surface takes its size from the broken
// lines, then draw from the corner. The copy reuses one break, so bitmap and SVG cannot differ in
// their lines.
std::unique_ptr<vcl::TBitmapCanvas> DrawBrokenFormulaPicture(
    const render::ShownFormula& formula, int width, double ratio)
{
    const render::BrokenFormula broken = render::BreakFormula(formula, width);
    auto picture = std::make_unique<vcl::TBitmapCanvas>(broken.width, broken.height, ratio);
    render::DrawBrokenFormula(*picture, broken, 0, 0);
    return picture;
}

CopiedPicture DrawCopiedPicture(
    const render::ShownFormula& formula, int width, double ratio, double screenRatio)
{
    const render::BrokenFormula broken = render::BreakFormula(formula, width);
    CopiedPicture picture;
    picture.bitmap = std::make_unique<vcl::TBitmapCanvas>(broken.width, broken.height, ratio);
    render::DrawBrokenFormula(*picture.bitmap, broken, 0, 0);
    vcl::TSvgCanvas svg(broken.width, broken.height, ratio);
    render::DrawBrokenFormula(svg, broken, 0, 0);
    // At view scale 2 on a 1.5 screen, ratio is 3: 100 layout pixels make 300 bitmap pixels, 200
    // on the page.
    picture.svg = svg.Document(screenRatio);
    return picture;
}
