// SPDX-License-Identifier: MIT
#include "ui/formula_picture.h"

#include "mathset/equation.h"
#include "mathset/paint.h"

#include <QPainter>

#include <cstdio>

namespace {

// The message's size when the font is missing, in layout pixels.
constexpr int kMessageWidth = 480;
constexpr int kMessageHeight = 40;

// Looks the font up at each call, but the static's initializer runs only on the first, so a
// missing font is reported on stderr once however often the formula is redrawn.
const mathset::MathFont* Font()
{
    const mathset::MathFont* font = mathset::MathFont::Default();
    static const bool said = [&] {
        if (!font)
            std::fprintf(stderr, "kestrin2009: %s\n", mathset::MathFont::MissingMessage().c_str());
        return true;
    }();
    (void)said;
    return font;
}

}  // namespace

mathset::Layout SetShownFormula(const engine::ShownFormula& formula, int width)
{
    const mathset::MathFont* font = Font();
    // Only the size is set here. It gives DrawShownFormula a rectangle to centre the message in,
    // and the copied bitmap an extent of 480 by 40.
    if (!font) {
        mathset::Layout missing;
        missing.width = kMessageWidth;
        missing.height = kMessageHeight;
        return missing;
    }
    return mathset::SetEquation(
        *font, mathset::SidesOf(formula), width, { .secondSideBeside = true });
}

// The position may be negative: the scrolled view passes -Left and -Top.
void DrawShownFormula(vcl::TBitmapCanvas& canvas, const mathset::Layout& layout, int x, int y)
{
    const mathset::MathFont* font = Font();
    canvas.PaintWith([&](QPainter& painter) {
        if (font)
            mathset::Paint(painter, *font, layout, QPointF(x, y));
        else
            painter.drawText(QRectF(x, y, layout.width, layout.height), Qt::AlignCenter,
                QString::fromStdString(mathset::MathFont::MissingMessage()));
    });
}

CopiedPicture DrawCopiedPicture(
    const engine::ShownFormula& formula, int width, double ratio, double screenRatio)
{
    // One layout serves both drawings, so the bitmap and the SVG break their lines alike.
    const mathset::Layout layout = SetShownFormula(formula, width);
    CopiedPicture picture;
    picture.bitmap
        = std::make_unique<vcl::TBitmapCanvas>(int(layout.width), int(layout.height), ratio);
    DrawShownFormula(*picture.bitmap, layout, 0, 0);
    // Without the font the svg stays empty, while the bitmap still carries the message.
    if (const mathset::MathFont* font = Font())
        picture.svg = mathset::SvgDocument(*font, layout, ratio, screenRatio);
    return picture;
}
