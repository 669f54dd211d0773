#include "vcl/raster/bitmap_canvas.h"

#include "vcl/raster/font_face.h"
#include "vcl/raster/span_fill.h"
#include "vcl/raster/system_colors.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vcl {

TBitmapCanvas::TBitmapCanvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32)
{
    image_.fill(qRgb(255, 255, 255));
}

TColor TBitmapCanvas::Pixels(int X, int Y) const
{
    if (!Inside(X, Y))
        return kInvalidColor;
    return RgbToColor(reinterpret_cast<const QRgb*>(image_.constScanLine(Y))[X]);
}

void TBitmapCanvas::SetPixels(int X, int Y, TColor Color)
{
    if (!Inside(X, Y))
        return;
    reinterpret_cast<QRgb*>(image_.scanLine(Y))[X] = ColorToRgb(Color);
    Changed();
}

void TBitmapCanvas::TextOut(int X, int Y, const std::string& Text)
{
    if (Brush()->Style != TBrushStyle::bsSolid) {
        DrawTransparentText(X, Y, Text);
    } else {
        const QRgb background = ColorToRgb(Brush()->Color);
        int x = X;
        for (unsigned char ch : Text) {
            const QImage& cell = cells_.Cell(*Font(), background, ch);
            CopyCell(cell, x, Y);
            x += cell.width();
        }
    }
    Changed();
}

void TBitmapCanvas::CopyCell(const QImage& cell, int x, int y)
{
    const int left = std::max(x, 0);
    const int right = std::min(x + cell.width(), Width());
    const int top = std::max(y, 0);
    const int bottom = std::min(y + cell.height(), Height());
    if (left >= right || top >= bottom)
        return;
    const std::size_t bytes = std::size_t(right - left) * sizeof(QRgb);
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(cell.constScanLine(row - y)) + (left - x);
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(row)) + left;
        std::memcpy(to, from, bytes);
    }
}

// Without a solid brush only the glyphs are drawn, over what lies beneath.
void TBitmapCanvas::DrawTransparentText(int x, int y, const std::string& text)
{
    const FontFace& face = ResolveFontFace(*Font());
    QPainter painter(&image_);
    painter.setFont(face.font);
    painter.setPen(QColor::fromRgb(ColorToRgb(Font()->Color())));
    painter.drawText(x, y + face.ascent, QString::fromLatin1(text.data(), qsizetype(text.size())));
}

// Flood fill from (X, Y) with the brush colour, span by span: fsBorder spreads
// over every pixel that is not Color, fsSurface over the pixels that are.
// Color is compared as given: a system-colour code matches no stored pixel.
void TBitmapCanvas::FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle)
{
    if (!Inside(X, Y))
        return;
    SpanFill fill(*this, Color, FillStyle);
    fill.Run(X, Y);
    Changed();
}

}  // namespace vcl
