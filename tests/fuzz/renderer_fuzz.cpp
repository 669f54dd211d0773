// SPDX-License-Identifier: MIT
// Any 8-bit text up to 1,000 characters at every pan position, as a line and
// as both rows of a fraction: on the real canvas nothing may fail and the
// font ends at a height the typesetter uses; on a recording canvas no
// character after index 415 changes what a row asks for, and every pixel of
// a fraction is a black one on the bar's row 42.
#include "offscreen_qt.h"
#include "recording_canvas.h"
#include "render/formula_renderer.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

QGuiApplication* app = nullptr;

constexpr std::size_t kHighestIndex = 415;
constexpr int kBarRow = 42;

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Kept to the end of the process: Qt is not to be torn down from exit
    // handlers.
    app = StartOffscreen<QGuiApplication>("renderer_fuzz").release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 1001)
        return 0;
    const int position = data[0] % 101;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = text.size() / 2;
    static vcl::TBitmapCanvas canvas(367, 117);
    render::DrawLine(canvas, text, position);
    render::DrawFraction(canvas, text.substr(0, cut), text.substr(cut), position);
    Check(canvas.Font()->Height() == 20 || canvas.Font()->Height() == 8);

    const int first = render::FirstIndex(static_cast<int>(text.size()), position);
    RecordingCanvas whole;
    RecordingCanvas upToTheLast;
    const int wholeEnd = render::DrawRow(whole, text, first, 2, 20, 1);
    const int shortEnd
        = render::DrawRow(upToTheLast, text.substr(0, kHighestIndex), first, 2, 20, 1);
    Check(wholeEnd == shortEnd && whole.texts == upToTheLast.texts);

    RecordingCanvas fraction;
    render::DrawFraction(fraction, text.substr(0, cut), text.substr(cut), position);
    for (const PixelCall& pixel : fraction.pixels)
        Check(pixel.y == kBarRow && pixel.color == vcl::clBlack);
    return 0;
}
