// SPDX-License-Identifier: MIT
// Every formula the buttons can draw, at every scroll position, on the bitmap
// canvas and on the plain reference canvas: the two bitmaps must agree byte for
// byte.
#include "reference_canvas.h"

#include "engine/expansion.h"
#include "render/formula_renderer.h"
#include "vcl/raster/bitmap_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Button { Ch, Sh, Th, Cth };

void Press(vcl::TCanvas& canvas, Button button, int n, int position)
{
    switch (button) {
    case Button::Ch:
        return render::DrawLine(canvas, engine::ChExpansion(n, engine::kRussianNaming), position);
    case Button::Sh:
        return render::DrawLine(canvas, engine::ShExpansion(n, engine::kRussianNaming), position);
    case Button::Th:
        return render::DrawFraction(canvas, engine::ThNumerator(n, engine::kRussianNaming),
            engine::ThDenominator(n, engine::kRussianNaming), position);
    case Button::Cth:
        return render::DrawFraction(canvas, engine::CthNumerator(n, engine::kRussianNaming),
            engine::CthDenominator(n, engine::kRussianNaming), position);
    }
}

// One canvas of each kind serves the whole table, as the formula area serves
// every press, so that what one drawing leaves behind is checked too.
void ExpectTheSameDrawing(
    Button button, const std::vector<int>& ns, const std::vector<int>& positions)
{
    vcl::TBitmapCanvas canvas(367, 117);
    ReferenceCanvas reference(367, 117, 1.0);
    for (int n : ns)
        for (int position : positions) {
            Press(canvas, button, n, position);
            Press(reference, button, n, position);
            ASSERT_EQ(canvas.Image(), reference.Image())
                << "button " << int(button) << ", n " << n << ", position " << position;
        }
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

class DrawingTable : public testing::TestWithParam<Button> { };

TEST_P(DrawingTable, EveryNumberAndPositionDrawsAsThePlainCanvasDoes)
{
    ExpectTheSameDrawing(GetParam(), Range(0, 20), Range(0, 100));
}

std::string ButtonName(const testing::TestParamInfo<Button>& info)
{
    static const char* const names[] = { "ch", "sh", "th", "cth" };
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Buttons, DrawingTable,
    testing::Values(Button::Ch, Button::Sh, Button::Th, Button::Cth), ButtonName);

}  // namespace
