// SPDX-License-Identifier: MIT
// The formula copied out, the clipboard's own cost aside: each text form of
// ch(20x) and th(20x), and the picture of ch(20x) at one and at two device
// pixels to a layout pixel, beside the fill of a bitmap of its size (the
// least any picture of it costs); and, apart, the PNG encoding Qt's clipboard
// does when a program asks for the picture.
#include "engine/shown_formula.h"
#include "notation/formula_notation.h"
#include "ui/form1_areas.h"
#include "ui/formula_picture.h"

#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using Notation = std::string (*)(const engine::ShownFormula&);

void BM_TextForm(benchmark::State& state, Notation write, bool fraction)
{
    engine::ShownFormula formula = engine::Expand(
        fraction ? engine::Function::Th : engine::Function::Ch, 20, engine::kRussianNaming);
    formula.blank = "пусто";
    for (auto _ : state)
        benchmark::DoNotOptimize(write(formula));
}
BENCHMARK_CAPTURE(BM_TextForm, PlainTextOfCh20, notation::PlainText, false);
BENCHMARK_CAPTURE(BM_TextForm, LatexOfCh20, notation::Latex, false);
BENCHMARK_CAPTURE(BM_TextForm, MathMLOfCh20, notation::MathML, false);
BENCHMARK_CAPTURE(BM_TextForm, PlainTextOfTh20, notation::PlainText, true);
BENCHMARK_CAPTURE(BM_TextForm, LatexOfTh20, notation::Latex, true);
BENCHMARK_CAPTURE(BM_TextForm, MathMLOfTh20, notation::MathML, true);

std::unique_ptr<vcl::TBitmapCanvas> PictureOfCh20(double ratio)
{
    return DrawCopiedPicture(
        engine::Expand(engine::Function::Ch, 20, engine::kRussianNaming), kOneLine, ratio, ratio)
        .bitmap;
}

void BM_PictureOfCh20(benchmark::State& state, double ratio)
{
    PictureOfCh20(ratio);  // the character cells of this scale prepared
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureOfCh20(ratio));
}
BENCHMARK_CAPTURE(BM_PictureOfCh20, At1x, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureOfCh20, At2x, 2.0)->Unit(benchmark::kMicrosecond);

// Its floor: a bitmap of the picture's size made and filled white.
void BM_PictureFloor(benchmark::State& state, double ratio)
{
    const QSize size = PictureOfCh20(ratio)->Image().size();
    for (auto _ : state) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK_CAPTURE(BM_PictureFloor, At1x, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PictureFloor, At2x, 2.0)->Unit(benchmark::kMicrosecond);

// What Qt's clipboard does when a program asks for image/png: the encoding.
void BM_PngOfThePicture(benchmark::State& state, double ratio)
{
    const QImage image = PictureOfCh20(ratio)->Image();
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK_CAPTURE(BM_PngOfThePicture, At1x, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PngOfThePicture, At2x, 2.0)->Unit(benchmark::kMicrosecond);

}  // namespace
