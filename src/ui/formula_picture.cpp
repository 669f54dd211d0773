// SPDX-License-Identifier: MIT
#include "ui/formula_picture.h"

#include "render/formula_renderer.h"

#include <algorithm>

namespace {

// No character cell the typesetter draws is wider than this (a digit or a
// letter 20 high, the dot 40 high), in layout pixels.
constexpr int kWidestCell = 16;
// As wide as the blank the area leaves before the first character.
constexpr int kMargin = 12;

// Where the typesetter would draw, without drawing: the right and bottom
// edges of its cells and pixels, in layout pixels, whatever the fonts.
class Extent final : public vcl::TCanvas {
public:
    int right = 0;
    int bottom = 0;

    void TextOut(int X, int Y, const std::string&) override
    {
        right = std::max(right, X + kWidestCell);
        bottom = std::max(bottom, Y + Font()->Height());
    }
    void FloodFill(int, int, vcl::TColor, vcl::TFillStyle) override { }
    vcl::TColor Pixels(int, int) const override { return vcl::clWhite; }
    void SetPixels(int X, int Y, vcl::TColor) override
    {
        right = std::max(right, X + 1);
        bottom = std::max(bottom, Y + 1);
    }
};

void Draw(
    vcl::TCanvas& canvas, bool fraction, const std::string& line, const std::string& denominator)
{
    if (fraction)
        render::DrawFraction(canvas, line, denominator, 0);
    else
        render::DrawLine(canvas, line, 0);
}

}  // namespace

std::unique_ptr<vcl::TBitmapCanvas> DrawFormulaPicture(bool fraction, const std::string& line,
    const std::string& denominator, int areaWidth, int areaHeight, double ratio)
{
    Extent extent;
    Draw(extent, fraction, line, denominator);
    auto picture = extent.right == 0
        ? std::make_unique<vcl::TBitmapCanvas>(areaWidth, areaHeight, ratio)
        : std::make_unique<vcl::TBitmapCanvas>(
            extent.right + kMargin, std::min(extent.bottom + kMargin, areaHeight), ratio);
    Draw(*picture, fraction, line, denominator);
    return picture;
}

std::unique_ptr<vcl::TBitmapCanvas> DrawBrokenFormulaPicture(
    const render::ShownFormula& formula, int width, double ratio)
{
    const render::BrokenFormula broken = render::BreakFormula(formula, width);
    auto picture = std::make_unique<vcl::TBitmapCanvas>(broken.width, broken.height, ratio);
    render::DrawBrokenFormula(*picture, broken, 0, 0);
    return picture;
}
