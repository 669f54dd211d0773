// SPDX-License-Identifier: MIT
#include "render/formula_renderer.h"

#include "engine/expansion.h"
#include "vcl/raster/bitmap_canvas.h"

#include <benchmark/benchmark.h>

namespace {

// The canvas is made once, as the formula area's is; the first drawing
// prepares the character cells, as the first button press does.
vcl::TBitmapCanvas& FormulaArea()
{
    static vcl::TBitmapCanvas canvas(367, 117);
    return canvas;
}

void BM_DrawLineChOfTwenty(benchmark::State& state)
{
    const std::string text = engine::ChExpansion(20, engine::kRussianNaming);
    render::DrawLine(FormulaArea(), text, 0);
    for (auto _ : state)
        render::DrawLine(FormulaArea(), text, 0);
}
BENCHMARK(BM_DrawLineChOfTwenty);

void BM_DrawFractionThOfTwenty(benchmark::State& state)
{
    const std::string numerator = engine::ThNumerator(20, engine::kRussianNaming);
    const std::string denominator = engine::ThDenominator(20, engine::kRussianNaming);
    render::DrawFraction(FormulaArea(), numerator, denominator, 0);
    for (auto _ : state)
        render::DrawFraction(FormulaArea(), numerator, denominator, 0);
}
BENCHMARK(BM_DrawFractionThOfTwenty);

// Dragging the thumb from end to end over the longest text.
void BM_PanSweepChOfTwenty(benchmark::State& state)
{
    const std::string text = engine::ChExpansion(20, engine::kRussianNaming);
    render::DrawLine(FormulaArea(), text, 0);
    for (auto _ : state)
        for (int position = 0; position <= 100; ++position)
            render::DrawLine(FormulaArea(), text, position);
}
BENCHMARK(BM_PanSweepChOfTwenty)->Unit(benchmark::kMillisecond);

void BM_ClearArea(benchmark::State& state)
{
    for (auto _ : state)
        render::ClearArea(FormulaArea());
}
BENCHMARK(BM_ClearArea);

}  // namespace
