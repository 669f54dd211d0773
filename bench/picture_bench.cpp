// SPDX-License-Identifier: MIT
#include "picture/draw_picture.h"

#include "vcl/raster/bitmap_canvas.h"

#include <benchmark/benchmark.h>

// One paint of the picture area, as every step of a border drag asks for.
static void BM_DrawPicture(benchmark::State& state)
{
    vcl::TBitmapCanvas canvas(85, 72);
    int changes = 0;
    canvas.OnChange = [&] { ++changes; };  // the image control's notice, as cheap as it is there
    for (auto _ : state)
        picture::PaintPicture(picture::PictureRows, canvas);
    benchmark::DoNotOptimize(changes);
}
BENCHMARK(BM_DrawPicture)->Unit(benchmark::kMicrosecond);
