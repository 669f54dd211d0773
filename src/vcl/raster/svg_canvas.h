// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/canvas.h"
#include "vcl/raster/glyph_cells.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace vcl {

struct FontFace;

// A drawing recorded as an SVG document: the same cells, glyphs and pixels a
// bitmap canvas of the same size and ratio draws, as vector shapes in its
// device pixels, the glyphs as their outlines (so that it reads the same
// without this desktop's fonts). It cannot be read back: Pixels is white
// inside, and a flood fill fills the whole surface.
class TSvgCanvas final : public TCanvas {
public:
    TSvgCanvas(int width, int height, double ratio = 1);

    void TextOut(int X, int Y, const std::string& Text) override;
    void FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle) override;
    TColor Pixels(int X, int Y) const override;
    void SetPixels(int X, int Y, TColor Color) override;

    // The document as drawn so far, UTF-8. Its width and height are those
    // the device pixels have on a screen of `screenRatio` (so that it is
    // shown at the size the bitmap had there, however enlarged later).
    std::string Document(double screenRatio) const;

private:
    int DeviceX(int x) const;
    int DeviceY(int y) const;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    struct Glyph {
        int id = -1;  // of its outline's definition; none for a blank
        int advance = 0;
    };
    const Glyph& GlyphOf(const FontFace& face, unsigned char byte);
    static std::string Rectangle(int left, int top, int width, int height, QRgb rgb);
    std::string RunRectangle() const;
    void EndRun();

    int width_;
    int height_;
    double ratio_;
    GlyphCells cells_;  // for the device fonts, as the bitmap canvas fits them
    std::map<std::pair<std::uint64_t, unsigned char>, Glyph> glyphs_;  // by face and character
    std::string definitions_;
    std::string shapes_;
    // Pixels set one after another along a row are one rectangle.
    struct Run {
        int x = 0, y = 0, length = 0;
        QRgb rgb = 0;
    } run_;
};

}  // namespace vcl
