// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/canvas.h"

#include <ostream>
#include <string>
#include <vector>

// A canvas that remembers what was asked of it instead of drawing.
struct TextCall {
    std::string text;
    // The height is the font's at the moment of the call, so a later change of font does not alter
    // what was recorded.
    int x, y, height;
    friend bool operator==(const TextCall&, const TextCall&) = default;
    friend std::ostream& operator<<(std::ostream& os, const TextCall& c)
    {
        return os << "{\"" << c.text << "\", " << c.x << ", " << c.y << ", h" << c.height << "}";
    }
};

struct PixelCall {
    int x, y;
    vcl::TColor color;
    friend bool operator==(const PixelCall&, const PixelCall&) = default;
    friend std::ostream& operator<<(std::ostream& os, const PixelCall& c)
    {
        // Hex output stays switched on in a stream, so it is set back to decimal; otherwise the
        // coordinates of the next call would print in hex.
        return os << "(" << c.x << ", " << c.y << ") = " << std::hex << c.color << std::dec;
    }
};

struct FillCall {
    int x, y;
    vcl::TColor color;
    vcl::TFillStyle style;
    vcl::TColor brush;
    friend bool operator==(const FillCall&, const FillCall&) = default;
};

class RecordingCanvas final : public vcl::TCanvas {
public:
    std::vector<TextCall> texts;
    std::vector<PixelCall> pixels;
    std::vector<FillCall> fills;

    void TextOut(int X, int Y, const std::string& Text) override
    {
        texts.push_back({ Text, X, Y, Font()->Height() });
    }
    void FloodFill(int X, int Y, vcl::TColor Color, vcl::TFillStyle FillStyle) override
    {
        // The brush colour is copied here because the canvas's brush may be changed before a test
        // looks at the fill.
        fills.push_back({ X, Y, Color, FillStyle, Brush()->Color });
    }
    // Always white, whatever SetPixels was given: code that reads pixels back to combine them
    // cannot be tested on this canvas.
    vcl::TColor Pixels(int, int) const override { return vcl::clWhite; }
    void SetPixels(int X, int Y, vcl::TColor Color) override { pixels.push_back({ X, Y, Color }); }
};
