// SPDX-License-Identifier: MIT
// The bitmap canvas by its pixels.
#include "vcl/raster/bitmap_canvas.h"

#include "render/formula_renderer.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/glyph_cells.h"
#include "vcl/raster/system_colors.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using vcl::TBitmapCanvas;
using vcl::TColor;

constexpr TColor kRed = vcl::RGB(255, 0, 0);

bool AllPixels(const TBitmapCanvas& canvas, TColor color)
{
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixels(x, y) != color)
                return false;
    return true;
}

void Fill(TBitmapCanvas& canvas, TColor color)
{
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.SetPixels(x, y, color);
}

TEST(BitmapCanvas, StartsWhiteWithTheDefaultsOfANewCanvas)
{
    TBitmapCanvas canvas(367, 117);
    EXPECT_EQ(canvas.Width(), 367);
    EXPECT_EQ(canvas.Height(), 117);
    EXPECT_TRUE(AllPixels(canvas, vcl::clWhite));
    EXPECT_EQ(canvas.Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(canvas.Font()->Height(), -11);
    EXPECT_EQ(canvas.Font()->Color(), vcl::clWindowText);
    EXPECT_EQ(canvas.Font()->Charset(), vcl::DEFAULT_CHARSET);
    EXPECT_EQ(canvas.Font()->Style(), 0);
    EXPECT_EQ(canvas.Brush()->Color, vcl::clWhite);
    EXPECT_EQ(canvas.Brush()->Style, vcl::TBrushStyle::bsSolid);
    EXPECT_EQ(canvas.Pen()->Color, vcl::clBlack);
    EXPECT_EQ(canvas.Pen()->Width, 1);
}

TEST(BitmapCanvas, PixelsReadBackExactlyAndOutsideTheRulesHold)
{
    TBitmapCanvas canvas(367, 117);
    for (TColor c :
        { vcl::RGB(1, 2, 3), vcl::RGB(254, 0, 128), vcl::clBlack, vcl::RGB(0, 0, 255) }) {
        canvas.SetPixels(5, 6, c);
        EXPECT_EQ(canvas.Pixels(5, 6), c);
    }
    const QImage before = canvas.Image().copy();
    int changes = 0;
    canvas.OnChange = [&] { ++changes; };
    for (auto [x, y] : { std::pair { 367, 0 }, std::pair { 0, 117 }, std::pair { -1, 5 },
             std::pair { 5, -1 }, std::pair { 100000, 100000 } }) {
        canvas.SetPixels(x, y, kRed);
        EXPECT_EQ(canvas.Pixels(x, y), vcl::kInvalidColor) << x << ", " << y;
    }
    EXPECT_EQ(canvas.Image(), before);
    EXPECT_EQ(changes, 0);
}

TEST(BitmapCanvas, EveryDrawingOperationReportsAChange)
{
    TBitmapCanvas canvas(50, 50);
    int changes = 0;
    canvas.OnChange = [&] { ++changes; };
    canvas.SetPixels(1, 1, kRed);
    EXPECT_EQ(changes, 1);
    canvas.TextOut(3, 3, "x");
    EXPECT_EQ(changes, 2);
    canvas.FloodFill(1, 1, vcl::clBtnFace, vcl::TFillStyle::fsBorder);
    EXPECT_EQ(changes, 3);
}

TEST(BitmapCanvas, ClearingWipesASurfaceFullOfDrawing)
{
    TBitmapCanvas canvas(367, 117);
    Fill(canvas, kRed);
    // A closed frame in the desktop's own button-face colour: the clearing fill
    // is bounded by the colour code, which no pixel holds, so it crosses it.
    const TColor btnFace = vcl::RgbToColor(vcl::ColorToRgb(vcl::clBtnFace));
    for (int x = 0; x < 367; ++x) {
        canvas.SetPixels(x, 10, btnFace);
        canvas.SetPixels(x, 100, btnFace);
    }
    for (int y = 10; y <= 100; ++y) {
        canvas.SetPixels(0, y, btnFace);
        canvas.SetPixels(366, y, btnFace);
    }
    render::DrawLine(canvas, "ch^20x+190*ch^18x*sh^2x", 0);
    render::ClearArea(canvas);
    EXPECT_TRUE(AllPixels(canvas, vcl::clWhite));
}

TEST(BitmapCanvas, BorderFillStopsAtItsBorderColour)
{
    TBitmapCanvas canvas(40, 30);
    for (int x = 5; x <= 20; ++x) {
        canvas.SetPixels(x, 5, vcl::clBlack);
        canvas.SetPixels(x, 15, vcl::clBlack);
    }
    for (int y = 5; y <= 15; ++y) {
        canvas.SetPixels(5, y, vcl::clBlack);
        canvas.SetPixels(20, y, vcl::clBlack);
    }
    canvas.Brush()->Color = kRed;
    canvas.FloodFill(10, 10, vcl::clBlack, vcl::TFillStyle::fsBorder);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x > 5 && x < 20 && y > 5 && y < 15;
            const bool frame = !inside && x >= 5 && x <= 20 && y >= 5 && y <= 15;
            const TColor expected = inside ? kRed : frame ? vcl::clBlack : vcl::clWhite;
            ASSERT_EQ(canvas.Pixels(x, y), expected) << x << ", " << y;
        }
    }
    // Started on the border itself, nothing is filled.
    canvas.Brush()->Color = vcl::clLime;
    canvas.FloodFill(5, 5, vcl::clBlack, vcl::TFillStyle::fsBorder);
    EXPECT_EQ(canvas.Pixels(10, 10), kRed);
    EXPECT_EQ(canvas.Pixels(0, 0), vcl::clWhite);
}

// A diamond outline of pixels that touch only at their corners, and a
// checkerboard: shapes a fill that also spread diagonally would cross.
int DiamondRing(int x, int y) { return std::abs(x - 15) + std::abs(y - 15); }
bool OnDiamond(int x, int y) { return DiamondRing(x, y) == 8; }
bool DarkSquare(int x, int y) { return (x + y) % 2 == 1; }

// State: black pixels where a case says, on white. Action: a fill from its
// start. Expected: it spread to the four pixels beside each pixel and never
// diagonally: it stays inside the diamond, and leaves every white square of
// the board but the one it started on; at either scale.
TEST(BitmapCanvas, AFillSpreadsToTheFourNeighboursNeverDiagonally)
{
    struct Case {
        const char* name;
        int size;
        bool (*black)(int x, int y);
        int x, y;
        TColor color;
        vcl::TFillStyle style;
        TColor (*expected)(int x, int y);
    };
    const Case cases[] = {
        { "border fill inside a diamond", 31, OnDiamond, 15, 15, vcl::clBlack,
            vcl::TFillStyle::fsBorder,
            [](int x, int y) {
                return DiamondRing(x, y) < 8 ? kRed
                                             : (OnDiamond(x, y) ? vcl::clBlack : vcl::clWhite);
            } },
        { "surface fill of one square of a board", 8, DarkSquare, 2, 2, vcl::clWhite,
            vcl::TFillStyle::fsSurface,
            [](int x, int y) {
                return x == 2 && y == 2 ? kRed : (DarkSquare(x, y) ? vcl::clBlack : vcl::clWhite);
            } },
    };
    for (const Case& c : cases) {
        for (double ratio : { 1.0, 2.0 }) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << ratio);
            TBitmapCanvas canvas(c.size, c.size, ratio);
            for (int y = 0; y < c.size; ++y)
                for (int x = 0; x < c.size; ++x)
                    if (c.black(x, y))
                        canvas.SetPixels(x, y, vcl::clBlack);
            canvas.Brush()->Color = kRed;
            canvas.FloodFill(c.x, c.y, c.color, c.style);
            [&] {  // the first wrong pixel of each case
                for (int y = 0; y < c.size; ++y)
                    for (int x = 0; x < c.size; ++x)
                        ASSERT_EQ(canvas.Pixels(x, y), c.expected(x, y)) << x << ", " << y;
            }();
        }
    }
}

// The rectangle a single character's cell covers, found as the pixels that are
// no longer red after drawing on red.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};

Box ChangedBox(const TBitmapCanvas& canvas)
{
    Box box;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixels(x, y) != kRed) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(BitmapCanvas, CellsAreOpaqueAndExactlyTheirHeight)
{
    for (int height : { 20, 8, 40 }) {
        for (char ch : std::string("ch1+.x0")) {
            TBitmapCanvas canvas(120, 80);
            Fill(canvas, kRed);
            canvas.Font()->SetHeight(height);
            canvas.TextOut(30, 20, std::string(1, ch));
            const int advance = QFontMetrics(vcl::ResolveFontFace(*canvas.Font()).font)
                                    .horizontalAdvance(QChar(ch));
            SCOPED_TRACE(std::string("'") + ch + "' at height " + std::to_string(height));
            const Box box = ChangedBox(canvas);
            EXPECT_EQ(box.left, 30);
            EXPECT_EQ(box.top, 20);
            EXPECT_EQ(box.right, 30 + advance - 1);
            EXPECT_EQ(box.bottom, 20 + height - 1);
            // Nothing of the red background is left inside the cell.
            for (int y = box.top; y <= box.bottom; ++y)
                for (int x = box.left; x <= box.right; ++x)
                    ASSERT_NE(canvas.Pixels(x, y), kRed) << x << ", " << y;
        }
    }
}

TEST(BitmapCanvas, PreparedCellsGiveThePixelsOfDirectDrawing)
{
    for (int height : { 20, 8, 40 }) {
        for (char ch : std::string("ch^stx0123456789+. ")) {
            TBitmapCanvas canvas(80, 60);
            canvas.Font()->SetHeight(height);
            canvas.TextOut(7, 5, std::string(1, ch));
            canvas.TextOut(7, 5, std::string(1, ch));  // the second from the prepared cell

            const vcl::FontFace& face = vcl::ResolveFontFace(*canvas.Font());
            QImage direct(80, 60, QImage::Format_RGB32);
            direct.fill(Qt::white);
            QPainter painter(&direct);
            // a glyph that overhangs its advance is cut at the cell's edge
            painter.setClipRect(7, 5, QFontMetrics(face.font).horizontalAdvance(QChar(ch)), height);
            painter.setFont(face.font);
            painter.setPen(QColor::fromRgb(vcl::ColorToRgb(vcl::clWindowText)));
            painter.drawText(7, 5 + face.ascent, QString(QChar(ch)));
            painter.end();
            EXPECT_EQ(canvas.Image(), direct) << "'" << ch << "' at height " << height;
        }
    }
}

TEST(BitmapCanvas, ALaterCellWipesWhatLiesUnderIt)
{
    TBitmapCanvas canvas(100, 60);
    canvas.Font()->SetHeight(20);
    canvas.TextOut(10, 10, "x");
    canvas.Font()->SetHeight(40);
    canvas.TextOut(0, 0, "      ");  // cells of blanks covering the "x"
    EXPECT_TRUE(AllPixels(canvas, vcl::clWhite));
}

TEST(BitmapCanvas, BarPixelsAreExactlyBlack)
{
    TBitmapCanvas canvas(367, 117);
    render::DrawFraction(canvas, "2*th x", "1+th^2x", 0);
    for (int x = 11; x <= 65; ++x)
        EXPECT_EQ(canvas.Pixels(x, 42), vcl::clBlack) << x;
    EXPECT_EQ(canvas.Pixels(10, 42), vcl::clWhite);
    EXPECT_EQ(canvas.Pixels(66, 42), vcl::clWhite);
}

// A cell that runs past the bitmap's edges draws the part inside, exactly as
// the same cell drawn on a larger bitmap shows there, and nothing else.
TEST(BitmapCanvas, TextIsClippedAtTheEdges)
{
    struct Case {
        const char* name;
        int x, y;
        bool drawsInside;
    };
    const TBitmapCanvas blank(30, 30);
    for (const Case& c : { Case { "past the right and the bottom", 20, 15, true },
             Case { "past the left and the top", -10, -20, true },
             Case { "wholly outside", 1000, 1000, false } }) {
        TBitmapCanvas small(30, 30);
        TBitmapCanvas large(130, 130);
        small.Font()->SetHeight(40);
        large.Font()->SetHeight(40);
        small.TextOut(c.x, c.y, "W");
        large.TextOut(c.x + 50, c.y + 50, "W");
        EXPECT_EQ(small.Image(), large.Image().copy(50, 50, 30, 30)) << c.name;
        EXPECT_EQ(small.Image() != blank.Image(), c.drawsInside) << c.name;
    }
}

}  // namespace

namespace {

// State: a copy of the bitmap taken, as a screenshot would. Action: the
// canvas draws on. Expected: the copy keeps what it showed.
TEST(BitmapCanvas, ACopyOfTheBitmapKeepsItsPixelsWhileTheCanvasDrawsOn)
{
    for (double ratio : { 1.0, 2.0 }) {
        TBitmapCanvas canvas(40, 30, ratio);
        canvas.SetPixels(3, 3, kRed);
        const QImage shown = canvas.Image();
        const QImage expected = shown.copy();
        canvas.SetPixels(4, 4, kRed);
        canvas.TextOut(5, 5, "x");
        canvas.FloodFill(0, 0, vcl::clBtnFace, vcl::TFillStyle::fsBorder);
        EXPECT_EQ(shown, expected) << ratio;
        EXPECT_EQ(canvas.Pixels(3, 3), vcl::clWhite);
    }
}

}  // namespace

namespace {

// An "x" drawn at 5, 5: its ink, the darkest pixel of the canvas.
QRgb InkOfAnX(TBitmapCanvas& canvas)
{
    canvas.TextOut(5, 5, "x");
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (qGray(canvas.Image().pixel(x, y)) < qGray(darkest))
                darkest = canvas.Image().pixel(x, y);
    return darkest;
}

// State: a character drawn in the desktop's text colour. Action: the desktop
// changes its palette. Expected: the same character is drawn in the new
// colour, not from the cell prepared in the old one.
TEST(BitmapCanvas, TextInADesktopColourFollowsAChangeOfPalette)
{
    const QPalette before = QGuiApplication::palette();
    TBitmapCanvas canvas(40, 40);
    canvas.Font()->SetHeight(20);
    auto inkOf = [&] { return InkOfAnX(canvas); };
    EXPECT_EQ(inkOf(), vcl::ColorToRgb(vcl::clWindowText));
    QPalette blue = before;
    blue.setColor(QPalette::WindowText, QColor(0, 0, 139));
    QGuiApplication::setPalette(blue);
    vcl::ForgetSystemColors();
    EXPECT_EQ(inkOf(), qRgb(0, 0, 139));
    QGuiApplication::setPalette(before);
    vcl::ForgetSystemColors();
}

// Text in ever new colours keeps a bounded number of glyph sets. Every surface
// shares them: one that drew before the sets were made anew draws right after.
TEST(BitmapCanvas, TextInEverNewColoursKeepsABoundedNumberOfGlyphSets)
{
    TBitmapCanvas early(40, 40);
    TBitmapCanvas busy(40, 40);
    auto inkOf = [](TBitmapCanvas& canvas, TColor color) {
        canvas.Font()->SetHeight(20);
        canvas.Font()->SetColor(color);
        return InkOfAnX(canvas);
    };
    EXPECT_EQ(inkOf(early, vcl::RGB(0, 0, 139)), qRgb(0, 0, 139));
    std::size_t most = 0;
    for (int red = 0; red < 100; ++red) {
        ASSERT_EQ(inkOf(busy, vcl::RGB(red, 0, 0)), qRgb(red, 0, 0));
        most = std::max(most, vcl::GlyphCells::SetsKept());
    }
    EXPECT_LE(most, 16u);
    EXPECT_EQ(inkOf(early, vcl::RGB(0, 0, 139)), qRgb(0, 0, 139));
}

}  // namespace
