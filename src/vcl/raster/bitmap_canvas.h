#pragma once

#include "vcl/graphics/canvas.h"
#include "vcl/raster/glyph_cells.h"

#include <QImage>

#include <vector>

namespace vcl {

// The canvas of a bitmap: 8 bits for each of red, green and blue, so a pixel
// reads back exactly as written. A new bitmap is white.
class TBitmapCanvas final : public TCanvas {
public:
    TBitmapCanvas(int width, int height);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

    void TextOut(int X, int Y, const std::string& Text) override;
    void FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle) override;
    TColor Pixels(int X, int Y) const override;
    void SetPixels(int X, int Y, TColor Color) override;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    void CopyCell(const QImage& cell, int x, int y);
    void DrawTransparentText(int x, int y, const std::string& text);

    friend class SpanFill;

    QImage image_;
    GlyphCells cells_;
    std::vector<unsigned char> fillVisited_;  // scratch of FloodFill, kept to spare allocations
};

}  // namespace vcl
