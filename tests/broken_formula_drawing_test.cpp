// SPDX-License-Identifier: MIT
// The set formula drawn on bitmaps of 1, 2 and 4 device pixels to a layout
// pixel, as the enlarged view draws it: glyphs grow with the scale and are
// drawn at it, the bar is solid and as long as the longest line, the "=" of
// the left side stands at the bar's height, and no ink reaches the edges.
#include "engine/expansion.h"
#include "render/broken_formula.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using render::BreakFormula;
using render::BrokenFormula;
using render::ShownFormula;

bool Ink(QRgb rgb) { return qGray(rgb) < 160; }

// The ink's bounding box in a rectangle of device pixels.
QRect InkBox(const QImage& image, const QRect& within)
{
    QRect box;
    const QRect area = within.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Ink(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

int Device(int layout, double ratio) { return int(std::floor(layout * ratio)); }

struct Drawing {
    BrokenFormula broken;
    std::unique_ptr<vcl::TBitmapCanvas> canvas;
    const QImage& Image() const { return canvas->Image(); }
};

Drawing Draw(const ShownFormula& formula, int width, double ratio)
{
    Drawing drawing { BreakFormula(formula, width), nullptr };
    drawing.canvas
        = std::make_unique<vcl::TBitmapCanvas>(drawing.broken.width, drawing.broken.height, ratio);
    render::DrawBrokenFormula(*drawing.canvas, drawing.broken, 0, 0);
    return drawing;
}

ShownFormula Th(int n)
{
    return { "th", n, engine::ThNumerator(n), engine::ThDenominator(n), true };
}

class Scale : public testing::TestWithParam<double> { };

TEST_P(Scale, GlyphsGrowWithTheScaleAndAreDrawnAtIt)
{
    const double r = GetParam();
    const ShownFormula formula { "sh", 2, engine::ShExpansion(2), "", false };
    const Drawing one = Draw(formula, 1000, 1);
    const Drawing scaled = Draw(formula, 1000, r);
    const QRect inkOne = InkBox(one.Image(), one.Image().rect());
    const QRect ink = InkBox(scaled.Image(), scaled.Image().rect());
    EXPECT_NEAR(ink.height(), inkOne.height() * r, 2 * r);
    EXPECT_NEAR(ink.width(), inkOne.width() * r, 4 * r);
    if (r >= 2) {
        // Not a small drawing enlarged: some aligned r x r block is not of
        // one colour.
        const int step = int(r);
        bool mixed = false;
        const QImage& image = scaled.Image();
        for (int y = 0; y + step <= image.height() && !mixed; y += step)
            for (int x = 0; x + step <= image.width() && !mixed; x += step)
                for (int dy = 0; dy < step && !mixed; ++dy)
                    for (int dx = 0; dx < step && !mixed; ++dx)
                        mixed = image.pixel(x + dx, y + dy) != image.pixel(x, y);
        EXPECT_TRUE(mixed);
    }
}

TEST_P(Scale, TheBarIsSolidAsLongAsTheLongestLineWithTheEqualsSignAtItsHeight)
{
    const double r = GetParam();
    const Drawing drawing = Draw(Th(20), 700, r);
    const BrokenFormula& b = drawing.broken;
    const QImage& image = drawing.Image();
    ASSERT_GE(b.numeratorLines, 2);

    const int top = Device(b.barY, r), bottom = Device(b.barY + 1, r);
    const int left = Device(b.barLeft, r), right = Device(b.barRight + 1, r);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
        EXPECT_FALSE(Ink(image.pixel(left - 1, y)));
        EXPECT_FALSE(Ink(image.pixel(right, y)));
    }
    // The longest line's ink lies over the bar's length, within a glyph's
    // side bearings at each end.
    const QRect above = InkBox(image, QRect(left, 0, right - left, top));
    const QRect below = InkBox(image, QRect(left, bottom, right - left, image.height()));
    const QRect lines = above.united(below);
    EXPECT_NEAR(lines.left(), left, 4 * r);
    EXPECT_NEAR(lines.right() + 1, right, 4 * r);

    // The "=" is the last ink of the left side: its two strokes lie on
    // either side of the bar's row, round its middle.
    const QRect side = InkBox(image, QRect(0, 0, left - Device(2, r), image.height()));
    const int equalsLeft = side.right() - Device(8, r);
    const QRect equals
        = InkBox(image, QRect(equalsLeft, 0, side.right() - equalsLeft + 1, image.height()));
    const double middle = (equals.top() + equals.bottom() + 1) / 2.0;
    EXPECT_NEAR(middle, (top + bottom) / 2.0, 1.5 * r);
}

TEST_P(Scale, NoInkReachesTheEdgesWhateverTheWidth)
{
    const double r = GetParam();
    const ShownFormula formulas[] = {
        { "ch", 20, engine::ChExpansion(20), "", false },
        Th(20),
        { "cth", 13, engine::CthNumerator(13), engine::CthDenominator(13), true },
    };
    for (const ShownFormula& formula : formulas)
        for (int width : { 90, 400, 2400 }) {
            SCOPED_TRACE(formula.function + " in " + std::to_string(width));
            const Drawing drawing = Draw(formula, width, r);
            const QImage& image = drawing.Image();
            const QRect ink = InkBox(image, image.rect());
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.left(), Device(6, r));
            EXPECT_GE(ink.top(), Device(6, r));
            EXPECT_LE(ink.right(), image.width() - 1 - Device(6, r));
            EXPECT_LE(ink.bottom(), image.height() - 1 - Device(6, r));
        }
}

INSTANTIATE_TEST_SUITE_P(Ratios, Scale, testing::Values(1.0, 2.0, 4.0),
    [](const auto& info) { return "x" + std::to_string(int(info.param)); });

}  // namespace
