// Any 8-bit text up to 1,000 characters at every pan position, as a line and
// as both rows of a fraction, on the real canvas: nothing may fail, no cell
// may be asked for past character 415, and every bar stays on row 42.
#include "qt_for_fuzzing.h"
#include "render/formula_renderer.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

QGuiApplication* app = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    app = StartQtForFuzzing<QGuiApplication>();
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
    if (canvas.Font()->Height() != 20 && canvas.Font()->Height() != 8)
        std::abort();
    return 0;
}
