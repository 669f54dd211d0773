// SPDX-License-Identifier: MIT
#include "engine/expansion.h"
#include "render/formula_renderer.h"
#include "ui/form1.h"
#include "ui/startup.h"
#include "vcl/raster/bitmap_canvas.h"

// Surfaces of the same scale share their character cells, so a scratch
// surface of the formula area's size prepares them for the real one without
// making the real one before its time. Only what lands on a surface is drawn,
// hence the pan positions: between them every character of every formula
// passes through the area in each of its heights.
void PrepareFirstPress(TForm1* form)
{
    form->Image1->PrepareCanvas();
    vcl::TBitmapCanvas scratch(form->Image1->Width(), form->Image1->Height(), form->PixelRatio());
    constexpr int kLongest = 20;
    for (int position = 0; position <= 100; position += 5) {
        render::DrawLine(scratch, engine::ChExpansion(kLongest), position);
        render::DrawLine(scratch, engine::ShExpansion(kLongest), position);
        render::DrawFraction(
            scratch, engine::ThNumerator(kLongest), engine::ThDenominator(kLongest), position);
        render::DrawFraction(
            scratch, engine::CthNumerator(kLongest), engine::CthDenominator(kLongest), position);
    }
}
