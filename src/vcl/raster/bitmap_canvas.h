// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/canvas.h"
#include "vcl/raster/code_placement.h"
#include "vcl/raster/glyph_cells.h"

#include <QImage>

#include <functional>
#include <vector>

class QPainter;

namespace vcl {

// The canvas of a bitmap: 8 bits for each of red, green and blue, so a pixel
// reads back exactly as written. A new bitmap is white.
//
// The bitmap has the screen's resolution: `ratio` device pixels to a layout
// pixel, while the canvas speaks layout pixels. Layout pixel (x, y) is the
// block of device pixels from floor(x * ratio) to floor((x + 1) * ratio) - 1
// each way; a pixel write fills the block, a read gives its top-left pixel.
// TextOut puts a cell's top-left at the device position of (X, Y), the cell
// `ratio` times the font's height with the glyph drawn at the device
// resolution. FloodFill starts at the start pixel's block and spreads over
// device pixels. At ratio 1 a layout pixel is a device pixel.
class TBitmapCanvas final : public TCanvas {
public:
    TBitmapCanvas(int width, int height, double ratio = 1);

    // In layout pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    double Ratio() const { return ratio_; }
    // The device pixels, with the ratio as the image's device pixel ratio. A
    // copy taken of it keeps its pixels when the canvas draws on.
    const QImage& Image() const
    {
        exposed_ = true;
        return image_;
    }

    // A copy of the device pixels that says their resolution: a layout pixel
    // is 1/96 inch on a screen of `screenRatio`, so the picture is as large
    // on a page as it was on that screen.
    QImage ImageAtScreenResolution(double screenRatio) const;
    static constexpr double kLayoutDotsPerInch = 96;

    // Draws with a painter on the bitmap, in layout pixels at the bitmap's
    // resolution: for drawings the cells and pixels above cannot make, such
    // as glyphs of any size at any place.
    void PaintWith(const std::function<void(QPainter&)>& paint);

    void TextOut(int X, int Y, const std::string& Text) override;
    void FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle) override;
    TColor Pixels(int X, int Y) const override;
    void SetPixels(int X, int Y, TColor Color) override;

private:
    bool Inside(int x, int y) const
    {
        return unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(height_);
    }
    // The device position of a layout position; edges_ holds them on the surface.
    int DeviceX(int x) const
    {
        return unsigned(x) <= unsigned(width_) ? edgesX_[std::size_t(x)] : Scaled(x);
    }
    int DeviceY(int y) const
    {
        return unsigned(y) <= unsigned(height_) ? edgesY_[std::size_t(y)] : Scaled(y);
    }
    int Scaled(int v) const;
    // The pixels to write, found once and kept while nobody has been shown
    // the image: a copy made of it meanwhile gets its own pixels first.
    QRgb* Bits()
    {
        if (exposed_) {
            bits_ = reinterpret_cast<QRgb*>(image_.bits());
            exposed_ = false;
        }
        return bits_;
    }
    KESTRIN_NOINLINE void WritePixel(int x, int y, TColor color);
    void DrawCells(int x, int y, const std::string& text);
    void DrawTransparentText(int x, int y, const std::string& text);
    bool Holds(QRgb rgb) const;

    friend class SpanFill;

    const int width_;
    const int height_;
    const double ratio_;
    std::vector<int> edgesX_;
    std::vector<int> edgesY_;
    QImage image_;
    int deviceWidth_;
    int deviceHeight_;
    std::size_t stride_;  // in pixels
    QRgb* bits_ = nullptr;
    mutable bool exposed_ = true;
    GlyphCells cells_;
    std::vector<unsigned char> fillVisited_;  // scratch of FloodFill, kept to spare allocations
};

}  // namespace vcl
