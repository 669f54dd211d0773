// SPDX-License-Identifier: MIT
// Writes a formula as the book typesetter sets it, for pictures and for
// holding it against other typesetters:
//   book_formula_png <ch|sh|th|cth|cosh|sinh|tanh|coth> <n> <scale> <width> <out.png> [out.svg]
// sets it for `width` layout pixels and draws it `scale` times the formula
// area's size, on white.
#include "engine/shown_formula.h"
#include "mathset/equation.h"
#include "mathset/paint.h"
#include "offscreen_qt.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr,
            "usage: book_formula_png <ch|sh|th|cth|cosh|sinh|tanh|coth> <n> <scale> <width> "
            "<out.png> [out.svg]\n");
        return 2;
    }
    const auto app = StartOffscreen<QGuiApplication>("book_formula_png");
    const mathset::MathFont* font = mathset::MathFont::Default();
    if (!font) {
        std::fprintf(stderr, "%s\n", mathset::MathFont::MissingMessage().c_str());
        return 1;
    }
    // A name of either naming, written as it was given.
    const engine::Naming* naming = &engine::kRussianNaming;
    std::optional<engine::Function> function = engine::FunctionNamed(argv[1], *naming);
    if (!function) {
        naming = &engine::kInternationalNaming;
        function = engine::FunctionNamed(argv[1], *naming);
    }
    if (!function) {
        std::fprintf(stderr, "book_formula_png: no function %s\n", argv[1]);
        return 2;
    }
    const engine::ShownFormula formula = engine::Expand(*function, std::atoi(argv[2]), *naming);
    const double scale = std::atof(argv[3]);
    const mathset::Layout layout = mathset::SetEquation(
        *font, mathset::SidesOf(formula), std::atof(argv[4]), { .secondSideBeside = true });
    QImage image(mathset::DeviceWidth(layout, scale), mathset::DeviceHeight(layout, scale),
        QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        mathset::Paint(painter, *font, layout);
    }
    if (!image.save(argv[5], "PNG")) {
        std::fprintf(stderr, "book_formula_png: cannot write %s\n", argv[5]);
        return 1;
    }
    if (argc > 6) {
        QFile svg(argv[6]);
        const std::string document = mathset::SvgDocument(*font, layout, scale, 1);
        if (!svg.open(QIODevice::WriteOnly)
            || svg.write(document.data(), qint64(document.size())) < 0) {
            std::fprintf(stderr, "book_formula_png: cannot write %s\n", argv[6]);
            return 1;
        }
    }
    return 0;
}
