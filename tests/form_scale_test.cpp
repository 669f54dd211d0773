// SPDX-License-Identifier: MIT
// The main form when its window comes to a screen of another scale.
#include "form_fixture.h"

#include "engine/expansion.h"
#include "render/formula_renderer.h"
#include "vcl/raster/system_colors.h"

#include <cmath>

namespace {

// State: th(1x) on show, the picture painted. Action: the window comes to a
// 2x screen, then to a 1.5x one, then back. Expected: the formula area is
// drawn afresh at each scale (the same as drawing it there from the start),
// the picture keeps every pixel as a block of the new size.
TEST_F(MainFormTest, OnAScreenOfAnotherScaleTheFormulaIsDrawnAgainAndThePictureKeepsItsPixels)
{
    Form1->Edit1->SetText("1");
    Form1->Button3Click(Form1->Button3);
    Form1->DrawPicture();
    vcl::TBitmapCanvas layoutPicture(85, 72);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 85; ++x)
            layoutPicture.SetPixels(x, y, Form1->Image2->Canvas()->Pixels(x, y));
    int dpiChanges = 0;
    auto wired = Form1->OnAfterMonitorDpiChanged;
    Form1->OnAfterMonitorDpiChanged = [&](vcl::TObject* sender, int oldDpi, int newDpi) {
        ++dpiChanges;
        EXPECT_EQ(newDpi, std::lround(96 * Form1->PixelRatio()));
        EXPECT_NE(oldDpi, newDpi);
        wired(sender, oldDpi, newDpi);
    };

    for (double ratio : { 2.0, 1.5, 1.0 }) {
        SCOPED_TRACE(ratio);
        Form1->PixelRatioSeen(ratio);
        vcl::TBitmapCanvas expected(367, 117, ratio);
        render::DrawFraction(expected, engine::ThNumerator(1, engine::kRussianNaming),
            engine::ThDenominator(1, engine::kRussianNaming), 0);
        EXPECT_EQ(FormulaArea().Ratio(), ratio);
        EXPECT_EQ(FormulaArea().Image(), expected.Image());

        const vcl::TBitmapCanvas& picture = *Form1->Image2->Canvas();
        const QImage& image = picture.Image();
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 85; ++x) {
                const QRgb rgb = vcl::ColorToRgb(layoutPicture.Pixels(x, y));
                for (int dy = int(y * ratio); dy < int((y + 1) * ratio); ++dy)
                    for (int dx = int(x * ratio); dx < int((x + 1) * ratio); ++dx)
                        ASSERT_EQ(image.pixel(dx, dy), rgb) << x << ", " << y;
            }
    }
    EXPECT_EQ(dpiChanges, 3);
    Form1->PixelRatioSeen(1.0);  // the same scale again changes nothing
    EXPECT_EQ(dpiChanges, 3);
}

// Before the first press the formula area has no bitmap, and a change of
// scale makes none: the cover still hides it and it stays white.
TEST_F(MainFormTest, BeforeTheFirstPressAChangeOfScaleLeavesTheFormulaAreaWithoutABitmap)
{
    Form1->PixelRatioSeen(2.0);
    EXPECT_FALSE(Form1->Image1->HasPicture());
    EXPECT_EQ(Form1->Image2->Canvas()->Ratio(), 2.0);
    EXPECT_EQ(Form1->Image2->Canvas()->Pixels(10, 10), vcl::clBlack);
    Form1->ScrollBar1->SetPosition(3);  // the scroll bar's clearing makes it, at the new scale
    EXPECT_EQ(FormulaArea().Ratio(), 2.0);
    EXPECT_EQ(FormulaArea().Image(), vcl::TBitmapCanvas(367, 117, 2.0).Image());
}

}  // namespace

namespace {

// The formula area's bitmap made ahead of the first press stays unseen until
// the first drawing takes it, and is not taken once the area has another size.
TEST_F(MainFormTest, ABitmapMadeAheadIsTakenByTheFirstDrawingOnly)
{
    Form1->Image1->PrepareCanvas();
    EXPECT_FALSE(Form1->Image1->HasPicture());
    Form1->Button1Click(Form1->Button1);
    vcl::TBitmapCanvas expected(367, 117);
    render::DrawLine(expected, engine::ChExpansion(1, engine::kRussianNaming), 0);
    EXPECT_EQ(FormulaArea().Image(), expected.Image());

    Form1->Image2->PrepareCanvas();  // already has its bitmap: nothing changes
    EXPECT_EQ(Form1->Image2->Canvas()->Pixels(10, 10), vcl::clBlack);
}

TEST_F(MainFormTest, ABitmapMadeAheadAtAnotherSizeIsNotTaken)
{
    Form1->Image1->PrepareCanvas();
    Form1->Image1->SetWidth(100);
    EXPECT_EQ(FormulaArea().Width(), 100);
}

}  // namespace
