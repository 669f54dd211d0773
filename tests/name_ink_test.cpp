// SPDX-License-Identifier: MIT
// The functions' names as the formula area draws them, in every naming: each
// name reads as one word, its letters a pixel or three apart, the blank
// before its argument wider than any gap inside it.
#include "engine/function.h"
#include "render/formula_renderer.h"
#include "vcl/raster/bitmap_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The blank column runs between inked columns of the cells from row `top`
// to `bottom`.
std::vector<int> InkGaps(const vcl::TBitmapCanvas& canvas, int top, int bottom)
{
    std::vector<int> gaps;
    int run = -1;
    for (int x = 0; x < canvas.Image().width(); ++x) {
        bool ink = false;
        for (int y = top; y < bottom; ++y)
            ink = ink || qGray(canvas.Image().pixel(x, y)) < 160;
        if (ink && run > 0)
            gaps.push_back(run);
        if (ink)
            run = 0;
        else if (run >= 0)
            ++run;
    }
    return gaps;
}

// State: a formula area. Action: "<name> x" and "<name>^2x" drawn for every
// name of both namings. Expected: one gap between each two letters of the
// name, of 1 to 3 pixels, and a wider one before the "x" ("sinh" came out
// as "si nh", 8 pixels after the "i").
TEST(NameInk, EveryNameIsOneWordInEveryNaming)
{
    constexpr int kTextTop = 20;  // a line's letters, 20 high
    constexpr int kTightest = 1;
    constexpr int kLoosest = 3;
    for (const engine::Naming& naming : { engine::kRussianNaming, engine::kInternationalNaming })
        for (const engine::Function function : engine::kFunctions) {
            const std::string name(engine::NameOf(function, naming));
            for (const std::string& text : { name + " x", name + "^2x" }) {
                vcl::TBitmapCanvas canvas(367, 117);
                render::DrawLine(canvas, text, 0);
                const std::vector<int> gaps = InkGaps(canvas, kTextTop, kTextTop + 20);
                ASSERT_GE(gaps.size(), name.size()) << text;
                const std::vector<int> inside(gaps.begin(), gaps.begin() + int(name.size()) - 1);
                for (const int gap : inside) {
                    EXPECT_GE(gap, kTightest) << text;
                    EXPECT_LE(gap, kLoosest) << text;
                }
                if (text == name + " x") {
                    EXPECT_GT(
                        gaps[name.size() - 1], *std::max_element(inside.begin(), inside.end()))
                        << text;
                }
            }
        }
}

}  // namespace
