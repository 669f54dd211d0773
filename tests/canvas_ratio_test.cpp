// SPDX-License-Identifier: MIT
// The bitmap canvas on a screen with more device pixels than layout pixels:
// the renderer and the picture still speak layout pixels, the bitmap holds
// blocks of device pixels and crisp glyphs.
#include "reference_canvas.h"

#include "engine/expansion.h"
#include "picture/draw_picture.h"
#include "render/formula_renderer.h"
#include "vcl/raster/bitmap_canvas.h"
#include "vcl/raster/font_face.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using vcl::TBitmapCanvas;
using vcl::TColor;

// Neither the white of a cell nor the black of its ink, so a pixel still red was not drawn on.
constexpr TColor kRed = vcl::RGB(255, 0, 0);

// The first device pixel of a layout pixel's block. The block runs to Device(layout + 1, ratio) -
// 1, so blocks meet without gap or overlap, though at 1.5 they differ in size: layout pixel 0 has
// device pixel 0, pixel 1 has 1 and 2, pixel 2 has 3.
int Device(int layout, double ratio) { return int(std::floor(layout * ratio)); }

class Ratio : public testing::TestWithParam<double> { };

// Where each character cell went, in device pixels: before every TextOut the
// bitmap is made red, and the cell is the rectangle no longer red after it.
class CellWatcher final : public vcl::TCanvas {
public:
    struct Seen {
        char ch;
        int height;  // the layout height asked for
        QRect cell;  // in device pixels
    };

    // The canvas is held by reference, so it must outlive the watcher.
    explicit CellWatcher(TBitmapCanvas& canvas) : canvas_(canvas) { }
    std::vector<Seen> seen;

    void TextOut(int X, int Y, const std::string& Text) override
    {
        // A border fill stops only at clBtnFace, so it reddens the whole bitmap, earlier cells
        // included, as long as no pixel has that colour. The box found below then belongs to this
        // call alone.
        canvas_.Brush()->Color = kRed;
        canvas_.FloodFill(0, 0, vcl::clBtnFace, vcl::TFillStyle::fsBorder);
        // The cell's background is painted with the brush. Were it left red, only the ink would
        // stand out and the box would shrink to the glyph.
        canvas_.Brush()->Color = vcl::clWhite;
        // The renderer sets the height on the watcher's own font, so it has to be carried over to
        // the canvas that does the drawing.
        canvas_.Font()->SetHeight(Font()->Height());
        canvas_.TextOut(X, Y, Text);
        const QImage& image = canvas_.Image();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 0, 0))
                    box |= QRect(x, y, 1, 1);
        // Only the first character is kept: each call is taken to draw a single one.
        seen.push_back({ Text[0], Font()->Height(), box });
    }
    // Fills and pixels are dropped here and below, so text alone changes the red ground.
    void FloodFill(int, int, TColor, vcl::TFillStyle) override { }
    TColor Pixels(int X, int Y) const override { return canvas_.Pixels(X, Y); }
    void SetPixels(int, int, TColor) override { }

private:
    TBitmapCanvas& canvas_;
};

TEST_P(Ratio, CellsOfTheWorkedFractionStandAtTheirDevicePositionsAndHeights)
{
    const double r = GetParam();
    TBitmapCanvas canvas(367, 117, r);
    CellWatcher watcher(canvas);
    render::DrawFraction(watcher, "2*th x", "1+th^2x", 0);

    struct Expected {
        char ch;
        int x, y, height;
    };
    // In drawing order, the denominator before the numerator. The "^" gets no cell but makes the
    // next "2" 8 high, and the "*" becomes a "." in a cell 40 high that starts 19 above its row.
    // At 1.5 that raised "2" at x 47 starts at device column 70, the floor of 70.5, and is 12
    // high.
    const Expected expected[] = {
        { '1', 12, 42, 20 },
        { '+', 22, 42, 20 },
        { 't', 32, 42, 20 },
        { 'h', 37, 42, 20 },
        { '2', 47, 42, 8 },
        { 'x', 57, 42, 20 },
        { '2', 16, 20, 20 },
        { '.', 26, 1, 40 },
        { 't', 36, 20, 20 },
        { 'h', 41, 20, 20 },
        { ' ', 51, 20, 20 },
        { 'x', 56, 20, 20 },
    };
    // Must stop the test on failure, as the loop indexes both lists together.
    ASSERT_EQ(watcher.seen.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        const QRect cell = watcher.seen[i].cell;
        SCOPED_TRACE(std::string("'") + e.ch + "' at (" + std::to_string(e.x) + ", "
            + std::to_string(e.y) + ")");
        EXPECT_EQ(watcher.seen[i].ch, e.ch);
        EXPECT_EQ(cell.left(), Device(e.x, r));
        EXPECT_EQ(cell.top(), Device(e.y, r));
        EXPECT_EQ(cell.height(), int(std::lround(e.height * r)));
        // The face is fitted to the device height, so the glyph is drawn at
        // the device resolution, not enlarged from the layout's cell.
        vcl::TFont deviceFont;
        deviceFont.SetHeight(int(std::lround(e.height * r)));
        EXPECT_EQ(cell.width(),
            QFontMetrics(vcl::ResolveFontFace(deviceFont).font).horizontalAdvance(QChar(e.ch)));
    }
}

TEST_P(Ratio, TheBarIsSolidBlackDeviceRows)
{
    const double r = GetParam();
    TBitmapCanvas canvas(367, 117, r);
    render::DrawFraction(canvas, "th x", "1", 0);  // th for n = 1: the bar runs x 11 to 40
    const QImage& image = canvas.Image();
    // The end is the start of the next layout pixel less one, which keeps the whole last block. At
    // 2 the bar covers columns 22 to 81 and rows 84 and 85; at 1.5, columns 16 to 60 and row 63
    // alone.
    const QRect bar(
        QPoint(Device(11, r), Device(42, r)), QPoint(Device(41, r) - 1, Device(43, r) - 1));
    // Goes one device pixel beyond the bar on each side, so a bar too long or too thick fails as
    // well.
    for (int y = bar.top() - 1; y <= bar.bottom() + 1; ++y)
        for (int x = bar.left() - 1; x <= bar.right() + 1; ++x)
            ASSERT_EQ(image.pixel(x, y), bar.contains(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                << x << ", " << y;
}

TEST_P(Ratio, APixelIsItsWholeBlockAndOutsideTheRulesHold)
{
    const double r = GetParam();
    TBitmapCanvas canvas(85, 72, r);
    EXPECT_EQ(canvas.Width(), 85);
    EXPECT_EQ(canvas.Height(), 72);
    // The bitmap's size is rounded down too: at 1.5, 85 layout pixels give 127 device pixels, and
    // the last column's block is one pixel wide.
    EXPECT_EQ(canvas.Image().width(), Device(85, r));
    EXPECT_EQ(canvas.Image().height(), Device(72, r));
    // Over a glyph drawn at the device resolution a read gives the top-left
    // device pixel of the block.
    canvas.Font()->SetHeight(40);
    canvas.TextOut(3, 3, "W");
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 85; ++x)
            ASSERT_EQ(vcl::ColorToRgb(canvas.Pixels(x, y)),
                canvas.Image().pixel(Device(x, r), Device(y, r)))
                << x << ", " << y;

    // Red and green hold x and y themselves, both below 256, so no two layout pixels share a
    // colour and a misplaced block shows.
    auto colour = [](int x, int y) { return vcl::RGB(x, y, (x * 7 + y) & 0xFF); };
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 85; ++x)
            canvas.SetPixels(x, y, colour(x, y));
    // Every device pixel belongs to the block of the layout pixel whose
    // square covers it, and every layout pixel reads back as written.
    const QImage& image = canvas.Image();
    for (int dy = 0; dy < image.height(); ++dy)
        for (int dx = 0; dx < image.width(); ++dx) {
            // The middle of the device pixel decides its owner. At 1.5, device pixel 1 gives 1.5 /
            // 1.5 = 1, the block that starts there; without the half it would give 0.
            const int x = int(std::floor((dx + 0.5) / r));
            const int y = int(std::floor((dy + 0.5) / r));
            ASSERT_EQ(vcl::RgbToColor(image.pixel(dx, dy)), colour(x, y)) << dx << ", " << dy;
        }
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 85; ++x)
            ASSERT_EQ(canvas.Pixels(x, y), colour(x, y));

    // A deep copy, since `image` refers to the canvas's live bitmap and would change along with
    // it.
    const QImage before = image.copy();
    int changes = 0;
    // Set only now, so that it counts just the writes outside, which must not be reported as
    // changes.
    canvas.OnChange = [&] { ++changes; };
    for (auto [x, y] : { std::pair { 85, 71 }, std::pair { 0, 72 }, std::pair { -1, 5 },
             std::pair { 5, -1 }, std::pair { 100000, 100000 } }) {
        canvas.SetPixels(x, y, kRed);
        EXPECT_EQ(canvas.Pixels(x, y), vcl::kInvalidColor) << x << ", " << y;
    }
    EXPECT_EQ(canvas.Image(), before);
    EXPECT_EQ(changes, 0);
}

TEST_P(Ratio, EachPicturePixelIsASolidBlockOfItsColour)
{
    const double r = GetParam();
    TBitmapCanvas layout(85, 72);
    TBitmapCanvas scaled(85, 72, r);
    picture::PaintPicture(picture::PictureRows, layout);
    picture::PaintPicture(picture::PictureRows, scaled);
    const QImage& image = scaled.Image();
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 85; ++x) {
            ASSERT_EQ(scaled.Pixels(x, y), layout.Pixels(x, y));
            const QRgb rgb = vcl::ColorToRgb(layout.Pixels(x, y));
            for (int dy = Device(y, r); dy < Device(y + 1, r); ++dy)
                for (int dx = Device(x, r); dx < Device(x + 1, r); ++dx)
                    ASSERT_EQ(image.pixel(dx, dy), rgb) << x << ", " << y;
        }
}

TEST_P(Ratio, TheBorderFillReachesWhatItReachesOnTheDevicePixels)
{
    const double r = GetParam();
    TBitmapCanvas canvas(40, 30, r);
    ReferenceCanvas reference(40, 30, r);
    for (vcl::TCanvas* c :
        { static_cast<vcl::TCanvas*>(&canvas), static_cast<vcl::TCanvas*>(&reference) }) {
        // A closed outline. At 1.5 its left side is two device pixels thick and its right side
        // only one, and both have to hold the fill.
        for (int x = 5; x <= 20; ++x) {
            c->SetPixels(x, 5, vcl::clBlack);
            c->SetPixels(x, 15, vcl::clBlack);
        }
        for (int y = 5; y <= 15; ++y) {
            c->SetPixels(5, y, vcl::clBlack);
            c->SetPixels(20, y, vcl::clBlack);
        }
        c->Brush()->Color = kRed;
        c->FloodFill(10, 10, vcl::clBlack, vcl::TFillStyle::fsBorder);
        c->Brush()->Color = vcl::clLime;
        // Spreads over the white joined to the corner and stops at the outline, leaving the red
        // inside.
        c->FloodFill(0, 0, vcl::clWhite, vcl::TFillStyle::fsSurface);
    }
    EXPECT_EQ(canvas.Image(), reference.Image());
    // Fixed colours as well, so that the two canvases cannot pass by being wrong in the same way.
    EXPECT_EQ(canvas.Pixels(10, 10), kRed);
    EXPECT_EQ(canvas.Pixels(0, 0), vcl::clLime);
    EXPECT_EQ(canvas.Pixels(5, 5), vcl::clBlack);
}

// A sample of the table of presses, against the reference canvas.
TEST_P(Ratio, PressesDrawAsThePlainCanvasDoes)
{
    const double r = GetParam();
    TBitmapCanvas canvas(367, 117, r);
    ReferenceCanvas reference(367, 117, r);
    // Both canvases are kept through all the presses, so each one is drawn over what the last
    // left, as well as compared after it.
    for (int n : { 0, 1, 2, 7, 20 })
        for (int position : { 0, 1, 2, 50, 100 }) {
            for (vcl::TCanvas* c :
                { static_cast<vcl::TCanvas*>(&canvas), static_cast<vcl::TCanvas*>(&reference) }) {
                render::DrawLine(*c, engine::ChExpansion(n, engine::kRussianNaming), position);
                render::DrawFraction(*c, engine::ThNumerator(n, engine::kRussianNaming),
                    engine::ThDenominator(n, engine::kRussianNaming), position);
            }
            ASSERT_EQ(canvas.Image(), reference.Image()) << "n " << n << ", position " << position;
        }
}

// At 2 all blocks are equal, at 1.5 they are uneven. Test names cannot hold a dot, hence the
// words; a third ratio needs its own name here, or it would repeat "OneAndAHalf".
INSTANTIATE_TEST_SUITE_P(
    Screens, Ratio, testing::Values(2.0, 1.5), [](const testing::TestParamInfo<double>& info) {
        return info.param == 2.0 ? std::string("Double") : std::string("OneAndAHalf");
    });

}  // namespace
