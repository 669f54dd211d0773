// SPDX-License-Identifier: MIT
#include "vcl/raster/bitmap_canvas.h"

#include "vcl/raster/device_edge.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/span_fill.h"
#include "vcl/raster/system_colors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vcl {
namespace {

KESTRIN_HOT_LOOP void CopyRows(const QRgb* from, std::size_t fromStride, QRgb* to,
    std::size_t toStride, std::size_t pixels, int rows)
{
    for (int row = 0; row < rows; ++row) {
        std::memcpy(to, from, pixels * sizeof(QRgb));
        from += fromStride;
        to += toStride;
    }
}

KESTRIN_HOT_LOOP void FillBlock(QRgb* to, std::size_t stride, int width, int rows, QRgb rgb)
{
    for (int row = 0; row < rows; ++row, to += stride)
        std::fill(to, to + width, rgb);
}

KESTRIN_HOT_LOOP bool AnyPixelIs(const QImage& image, QRgb rgb)
{
    const std::size_t width = std::size_t(image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::find(row, row + width, rgb) != row + width)
            return true;
    }
    return false;
}

std::size_t PixelStride(const QImage& image)
{
    return std::size_t(image.bytesPerLine()) / sizeof(QRgb);
}

}  // namespace

// A ratio below 1 would leave layout pixels without a device pixel; such a
// surface is made at 1 and shown larger than the screen would have it.
TBitmapCanvas::TBitmapCanvas(int width, int height, double ratio)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      ratio_(std::max(ratio, 1.0)),
      cells_(ratio_)
{
    for (int x = 0; x <= width_; ++x)
        edgesX_.push_back(Scaled(x));
    for (int y = 0; y <= height_; ++y)
        edgesY_.push_back(Scaled(y));
    deviceWidth_ = edgesX_.back();
    deviceHeight_ = edgesY_.back();
    image_ = QImage(deviceWidth_, deviceHeight_, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(qRgb(255, 255, 255));
    stride_ = PixelStride(image_);
}

int TBitmapCanvas::Scaled(int v) const { return DeviceEdge(v, ratio_); }

TColor TBitmapCanvas::Pixels(int X, int Y) const
{
    if (!Inside(X, Y))
        return kInvalidColor;
    const auto* bits = reinterpret_cast<const QRgb*>(image_.constBits());
    return RgbToColor(bits[std::size_t(DeviceY(Y)) * stride_ + std::size_t(DeviceX(X))]);
}

// A bar reaches far beyond the bitmap's right edge: such a write costs no
// more than the test, the writing itself being out of line.
void TBitmapCanvas::SetPixels(int X, int Y, TColor Color)
{
    if (Inside(X, Y))
        WritePixel(X, Y, Color);
}

void TBitmapCanvas::WritePixel(int x, int y, TColor color)
{
    const QRgb rgb = ColorToRgb(color);
    if (ratio_ == 1)
        Bits()[std::size_t(y) * stride_ + std::size_t(x)] = rgb;
    else
        FillBlock(Bits() + std::size_t(DeviceY(y)) * stride_ + std::size_t(DeviceX(x)), stride_,
            DeviceX(x + 1) - DeviceX(x), DeviceY(y + 1) - DeviceY(y), rgb);
    Changed();
}

QImage TBitmapCanvas::ImageAtScreenResolution(double screenRatio) const
{
    constexpr double kInchesPerMetre = 1 / 0.0254;
    QImage image = Image();
    const int dotsPerMetre = int(std::lround(kLayoutDotsPerInch * screenRatio * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

void TBitmapCanvas::PaintWith(const std::function<void(QPainter&)>& paint)
{
    {
        QPainter painter(&image_);
        paint(painter);
    }
    // The painter may have given the image pixels of its own.
    exposed_ = true;
    Changed();
}

void TBitmapCanvas::TextOut(int X, int Y, const std::string& Text)
{
    if (Brush()->Style != TBrushStyle::bsSolid)
        DrawTransparentText(DeviceX(X), DeviceY(Y), Text);
    else
        DrawCells(DeviceX(X), DeviceY(Y), Text);
    Changed();
}

// Cells are copied row by row from the prepared ones. A cell that starts to
// the right of the bitmap or below it is neither looked up nor copied, and
// neither is anything after it.
void TBitmapCanvas::DrawCells(int x, int y, const std::string& text)
{
    if (x >= deviceWidth_ || y >= deviceHeight_ || text.empty())
        return;
    GlyphCells::Set& set = cells_.For(*Font(), Brush()->Color);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + set.CellHeight(), deviceHeight_);
    if (top >= bottom)
        return;
    const std::size_t stride = stride_;
    QRgb* const bits = Bits();
    for (unsigned char ch : text) {
        if (x >= deviceWidth_)
            break;
        const GlyphCell& cell = set.Cell(ch);
        const int left = std::max(x, 0);
        const int right = std::min(x + cell.width, deviceWidth_);
        if (left < right)
            CopyRows(cell.bits + std::size_t(top - y) * cell.stride + std::size_t(left - x),
                cell.stride, bits + std::size_t(top) * stride + std::size_t(left), stride,
                std::size_t(right - left), bottom - top);
        x += cell.width;
    }
}

// Without a solid brush only the glyphs are drawn, over what lies beneath.
void TBitmapCanvas::DrawTransparentText(int x, int y, const std::string& text)
{
    // The font named: GCC 14 and later warn of a reference returned by a
    // call given a temporary, though this one is into the cache of faces.
    const TFont deviceFont = cells_.DeviceFont(*Font());
    const FontFace& face = ResolveFontFace(deviceFont);
    // Drawn on a view of the same pixels without the device pixel ratio, so
    // that the painter works in device pixels.
    QImage device(reinterpret_cast<uchar*>(Bits()), image_.width(), image_.height(),
        image_.bytesPerLine(), image_.format());
    QPainter painter(&device);
    painter.setFont(face.font);
    painter.setPen(QColor::fromRgb(ColorToRgb(Font()->Color())));
    QString characters;
    for (const unsigned char byte : text)
        characters += QChar(CharacterOf(byte));
    painter.drawText(x, y + face.ascent, characters);
}

bool TBitmapCanvas::Holds(QRgb rgb) const { return AnyPixelIs(image_, rgb); }

// Flood fill from (X, Y) with the brush colour, span by span: fsBorder spreads
// over every pixel that is not Color, fsSurface over the pixels that are.
// Color is compared as given: a system-colour code matches no stored pixel, so
// a border fill bounded by one, or by a colour the bitmap does not hold,
// reaches every pixel and is done in one go.
void TBitmapCanvas::FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle)
{
    if (!Inside(X, Y))
        return;
    const bool code = (Color >> 24) != 0;
    const QRgb target = qRgb(GetRValue(Color), GetGValue(Color), GetBValue(Color));
    if (FillStyle == TFillStyle::fsBorder && (code || !Holds(target))) {
        Bits();  // so that the fill keeps the pixels where they are
        image_.fill(ColorToRgb(Brush()->Color));
    } else {
        SpanFill fill(*this, Color, FillStyle);
        fill.Run(DeviceX(X), DeviceY(Y));
    }
    Changed();
}

}  // namespace vcl
