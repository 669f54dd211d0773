// SPDX-License-Identifier: MIT
#include "render/set_rows.h"

#include "render/formula_renderer.h"

namespace render::set_rows {
namespace {

// Lets DrawRow step its pen without drawing anything.
class PenOnly final : public vcl::TCanvas {
public:
    void TextOut(int, int, const std::string&) override { }
    void FloodFill(int, int, vcl::TColor, vcl::TFillStyle) override { }
    vcl::TColor Pixels(int, int) const override { return vcl::clWhite; }
    void SetPixels(int, int, vcl::TColor) override { }
};

}  // namespace

int RowAdvance(const std::string& text)
{
    PenOnly pen;
    pen.Font()->SetHeight(kTextHeight);
    return DrawRow(pen, text, 1, 0, 0, 0);
}

}  // namespace render::set_rows
