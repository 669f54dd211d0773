// SPDX-License-Identifier: MIT
// A zoom step of the enlarged view: ch(20x) and th(20x) broken for a
// 1920 x 1080 view and the part on show drawn, at scales 1, 4 and 8, against
// a yardstick of the same bitmap filled and the same characters drawn by one
// QPainter::drawText at the same pixel size.
#include "engine/shown_formula.h"
#include "render/shown_formula.h"
#include "ui/formula_picture.h"
#include "vcl/graphics/font.h"
#include "vcl/raster/bitmap_canvas.h"
#include "vcl/raster/font_face.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

engine::ShownFormula Formula(bool fraction)
{
    return engine::Expand(
        fraction ? engine::Function::Th : engine::Function::Ch, 20, engine::kRussianNaming);
}

// What the view does at a step: the formula set for the view's width at the
// scale, and the part on show (from the top, centred across) drawn on a new
// white bitmap of the view's device pixels.
void ZoomStep(const engine::ShownFormula& formula, double scale)
{
    const int width = int(kViewWidth / scale);
    const int height = int(kViewHeight / scale);
    const mathset::Layout broken = SetShownFormula(formula, width);
    vcl::TBitmapCanvas shown(
        int(std::ceil(kViewWidth / scale)) + 1, int(std::ceil(kViewHeight / scale)) + 1, scale);
    const int left = std::min(-(width - int(broken.width)) / 2, 0);
    const int top = std::min(-(height - int(broken.height)) / 2, 0);
    DrawShownFormula(shown, broken, -left, -top);
    benchmark::DoNotOptimize(shown.Image().constBits());
}

void BM_ZoomStep(benchmark::State& state, bool fraction, double scale)
{
    const engine::ShownFormula formula = Formula(fraction);
    ZoomStep(formula, scale);  // the character cells of this scale prepared
    for (auto _ : state)
        ZoomStep(formula, scale);
}

// The yardstick: the same device pixels filled white and the characters the
// view draws (every one but the "^", the "*" as its dot) drawn in one call,
// wrapped anywhere, in the face of the cells 20 pixels high at the scale.
void BM_FillAndDrawText(benchmark::State& state, bool fraction, double scale)
{
    const engine::ShownFormula formula = Formula(fraction);
    std::string characters = render::LeftSide(formula) + " =" + formula.line + formula.denominator;
    std::erase(characters, '^');
    std::replace(characters.begin(), characters.end(), '*', '.');
    const QString text = QString::fromLatin1(characters.data(), qsizetype(characters.size()));
    vcl::TFont font;
    font.SetHeight(int(20 * scale));
    const QFont face = vcl::ResolveFontFace(font).font;
    for (auto _ : state) {
        QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(face);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, kViewWidth, kViewHeight), Qt::TextWrapAnywhere, text);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The floor under both: the view's bitmap made and filled white.
void BM_FillOnly(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FillOnly)->Unit(benchmark::kMicrosecond);

#define KESTRIN_VIEW_BENCH(name, fraction, scale)                                                  \
    BENCHMARK_CAPTURE(BM_ZoomStep, name, fraction, scale)->Unit(benchmark::kMicrosecond);          \
    BENCHMARK_CAPTURE(BM_FillAndDrawText, name, fraction, scale)->Unit(benchmark::kMicrosecond)

KESTRIN_VIEW_BENCH(Ch20At1x, false, 1.0);
KESTRIN_VIEW_BENCH(Ch20At4x, false, 4.0);
KESTRIN_VIEW_BENCH(Ch20At8x, false, 8.0);
KESTRIN_VIEW_BENCH(Th20At1x, true, 1.0);
KESTRIN_VIEW_BENCH(Th20At4x, true, 4.0);
KESTRIN_VIEW_BENCH(Th20At8x, true, 8.0);

}  // namespace
