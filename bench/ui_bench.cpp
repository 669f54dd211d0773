// SPDX-License-Identifier: MIT
// The commands in the real form on Qt's offscreen platform: a button press
// from handler entry to the surface drawn, a scroll step's redraw and one paint
// of the picture area, at one and at two device pixels to a layout pixel;
// beside them the memory work the same drawings cannot avoid, as their floor.
#include "main_form.h"
#include "ui/form1.h"

#include "engine/expansion.h"
#include "render/formula_renderer.h"
#include "vcl/raster/glyph_cells.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Command = void (TForm1::*)(vcl::TObject*);

// Puts the form on a screen of the given scale, as moving its window there
// would: the images make their bitmaps anew.
TForm1& FormAt(double ratio)
{
    TForm1& form = MainForm();
    form.PixelRatioSeen(ratio);
    return form;
}

// A press of a button for n = 20 at position 0, the press before it having
// prepared the character cells.
void BM_ButtonPress(benchmark::State& state, Command command, double ratio)
{
    TForm1& form = FormAt(ratio);
    form.Edit1->SetText("20");
    form.ScrollBar1->SetPosition(0);
    (form.*command)(nullptr);
    for (auto _ : state)
        (form.*command)(nullptr);
}
BENCHMARK_CAPTURE(BM_ButtonPress, ChOfTwenty, &TForm1::Button1Click, 1.0);
BENCHMARK_CAPTURE(BM_ButtonPress, ThOfTwenty, &TForm1::Button3Click, 1.0);
BENCHMARK_CAPTURE(BM_ButtonPress, ChOfTwentyAt2x, &TForm1::Button1Click, 2.0);
BENCHMARK_CAPTURE(BM_ButtonPress, ThOfTwentyAt2x, &TForm1::Button3Click, 2.0);

// The memory work a drawing cannot avoid: the area filled white, then for
// every character cell that lands on it a memcpy of its rows that do. The
// cells are the ones the renderer asks for, found by drawing on a canvas
// that only records.
class CellRecorder final : public vcl::TCanvas {
public:
    struct Cell {
        int x, y, height;
        unsigned char ch;
    };
    std::vector<Cell> cells;
    void TextOut(int X, int Y, const std::string& Text) override
    {
        for (unsigned char ch : Text)
            cells.push_back({ X, Y, Font()->Height(), ch });  // every TextOut here is one character
    }
    void FloodFill(int, int, vcl::TColor, vcl::TFillStyle) override { }
    vcl::TColor Pixels(int, int) const override { return vcl::clWhite; }
    void SetPixels(int, int, vcl::TColor) override { }
};

class MemoryFloor {
public:
    explicit MemoryFloor(double ratio)
        : ratio_(ratio),
          cells_(ratio),
          area_(int(std::floor(367 * ratio)), int(std::floor(117 * ratio)), QImage::Format_RGB32)
    {
    }

    // The copies one drawing makes, as row copies into the area.
    struct Copy {
        const QRgb* from;
        std::size_t fromStride;
        std::size_t to;  // offset into the area, in pixels
        std::size_t pixels;
        int rows;
    };
    using Drawing = std::vector<Copy>;

    template <typename Draw> Drawing Plan(Draw draw)
    {
        CellRecorder recorder;
        draw(recorder);
        Drawing copies;
        const std::size_t stride = std::size_t(area_.bytesPerLine()) / sizeof(QRgb);
        for (const CellRecorder::Cell& c : recorder.cells) {
            vcl::TFont font;
            font.SetHeight(c.height);
            const vcl::GlyphCell& cell = cells_.For(font, vcl::clWhite).Cell(c.ch);
            const int x = int(std::floor(c.x * ratio_));
            const int y = int(std::floor(c.y * ratio_));
            const int right = std::min(x + cell.width, area_.width());
            const int bottom = std::min(y + cell.height, area_.height());
            if (x >= right || y >= bottom)
                continue;
            copies.push_back({ cell.bits, cell.stride, std::size_t(y) * stride + std::size_t(x),
                std::size_t(right - x), bottom - y });
        }
        return copies;
    }

    void Run(const Drawing& copies)
    {
        area_.fill(qRgb(255, 255, 255));
        QRgb* bits = reinterpret_cast<QRgb*>(area_.bits());
        const std::size_t stride = std::size_t(area_.bytesPerLine()) / sizeof(QRgb);
        for (const Copy& copy : copies) {
            const QRgb* from = copy.from;
            QRgb* to = bits + copy.to;
            for (int row = 0; row < copy.rows; ++row, from += copy.fromStride, to += stride)
                std::memcpy(to, from, copy.pixels * sizeof(QRgb));
        }
        benchmark::DoNotOptimize(bits);
        benchmark::ClobberMemory();
    }

private:
    double ratio_;
    vcl::GlyphCells cells_;
    QImage area_;
};

void BM_PressFloor(benchmark::State& state, bool fraction, double ratio)
{
    MemoryFloor floor(ratio);
    const auto copies = floor.Plan([fraction](vcl::TCanvas& canvas) {
        if (fraction)
            render::DrawFraction(canvas, engine::ThNumerator(20, engine::kRussianNaming),
                engine::ThDenominator(20, engine::kRussianNaming), 0);
        else
            render::DrawLine(canvas, engine::ChExpansion(20, engine::kRussianNaming), 0);
    });
    for (auto _ : state)
        floor.Run(copies);
}
BENCHMARK_CAPTURE(BM_PressFloor, ChOfTwenty, false, 1.0);
BENCHMARK_CAPTURE(BM_PressFloor, ThOfTwenty, true, 1.0);
BENCHMARK_CAPTURE(BM_PressFloor, ChOfTwentyAt2x, false, 2.0);
BENCHMARK_CAPTURE(BM_PressFloor, ThOfTwentyAt2x, true, 2.0);

// One step of the thumb, with ch(20x) on show: the position changes, the
// scroll handler draws again.
void BM_ScrollStepChOfTwenty(benchmark::State& state, double ratio)
{
    TForm1& form = FormAt(ratio);
    form.Edit1->SetText("20");
    form.ScrollBar1->SetPosition(0);
    form.Button1Click(form.Button1);
    int position = 0;
    for (auto _ : state) {
        position = position == 100 ? 0 : position + 1;
        form.ScrollBar1->SetPosition(position);
    }
}
BENCHMARK_CAPTURE(BM_ScrollStepChOfTwenty, At1x, 1.0);
BENCHMARK_CAPTURE(BM_ScrollStepChOfTwenty, At2x, 2.0);

// The floor of the same steps, position after position.
void BM_ScrollStepFloor(benchmark::State& state, double ratio)
{
    MemoryFloor floor(ratio);
    const std::string text = engine::ChExpansion(20, engine::kRussianNaming);
    std::vector<MemoryFloor::Drawing> steps;
    for (int position = 0; position <= 100; ++position)
        steps.push_back(
            floor.Plan([&](vcl::TCanvas& canvas) { render::DrawLine(canvas, text, position); }));
    std::size_t position = 0;
    for (auto _ : state) {
        position = position == 100 ? 0 : position + 1;
        floor.Run(steps[position]);
    }
}
BENCHMARK_CAPTURE(BM_ScrollStepFloor, At1x, 1.0);
BENCHMARK_CAPTURE(BM_ScrollStepFloor, At2x, 2.0);

void BM_DrawPictureInTheForm(benchmark::State& state, double ratio)
{
    TForm1& form = FormAt(ratio);
    for (auto _ : state)
        form.DrawPicture();
}
BENCHMARK_CAPTURE(BM_DrawPictureInTheForm, At1x, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawPictureInTheForm, At2x, 2.0)->Unit(benchmark::kMicrosecond);

}  // namespace
