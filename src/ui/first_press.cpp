// SPDX-License-Identifier: MIT
#include "engine/shown_formula.h"
#include "render/formula_renderer.h"
#include "ui/form1.h"
#include "ui/interface_language.h"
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
    const engine::Naming& naming = CurrentLanguage().naming;
    for (int position = 0; position <= 100; position += 5)
        for (const engine::Function function : engine::kFunctions) {
            const engine::ShownFormula formula = engine::Expand(function, kLongest, naming);
            if (formula.fraction)
                render::DrawFraction(scratch, formula.line, formula.denominator, position);
            else
                render::DrawLine(scratch, formula.line, position);
        }
}
