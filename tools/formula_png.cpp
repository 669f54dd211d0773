// SPDX-License-Identifier: MIT
// Writes pictures of a few formulas as the formula area shows them:
//   formula_png <folder>
// gives th-5.png (th, n = 5), ch-20-pos0.png and ch-20-pos50.png.
#include "engine/expansion.h"
#include "offscreen_qt.h"
#include "render/formula_renderer.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Each call draws on a canvas of its own, so nothing carries over between pictures. The path
// reaches standard output only after a successful save, and a failure is returned, not fatal, so
// the caller can go on.
bool Write(const std::string& path, const std::function<void(vcl::TCanvas&)>& draw)
{
    vcl::TBitmapCanvas canvas(367, 117);
    draw(canvas);
    if (!canvas.Image().save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "formula_png: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: formula_png <folder>\n");
        return 2;
    }
    // Held in a variable until main returns, because Qt needs a live QGuiApplication to draw text.
    const auto application = StartOffscreen<QGuiApplication>("formula_png");
    // The folder must already exist: saving an image does not create it.
    const std::string folder = argv[1];
    bool ok = Write(folder + "/th-5.png", [](vcl::TCanvas& c) {
        render::DrawFraction(c, engine::ThNumerator(5, engine::kRussianNaming),
            engine::ThDenominator(5, engine::kRussianNaming), 0);
    });
    // Write stands left of `&& ok` so that it runs even after an earlier failure; `ok &&
    // Write(...)` would skip it.
    ok = Write(folder + "/ch-20-pos0.png", [](vcl::TCanvas& c) {
        render::DrawLine(c, engine::ChExpansion(20, engine::kRussianNaming), 0);
    }) && ok;
    ok = Write(folder + "/ch-20-pos50.png", [](vcl::TCanvas& c) {
        render::DrawLine(c, engine::ChExpansion(20, engine::kRussianNaming), 50);
    }) && ok;
    // One failed picture is enough for exit code 1, even if the later ones were written.
    return ok ? 0 : 1;
}
