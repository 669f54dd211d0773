// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/brush_pen.h"
#include "vcl/graphics/color.h"
#include "vcl/graphics/font.h"

#include <functional>
#include <string>

namespace vcl {

// Text is 8-bit Latin-1, but for one byte: 0x96, a control character that no
// text holds, draws the minus sign U+2212, which Latin-1 lacks.
inline constexpr char kMinusSign = '\x96';
inline char16_t CharacterOf(unsigned char byte)
{
    return byte == static_cast<unsigned char>(kMinusSign) ? u'\u2212' : char16_t(byte);
}

enum class TFillStyle {
    fsBorder,  // fill outwards until pixels of the given colour
    fsSurface,  // fill the connected pixels that have the given colour
};

// A drawing surface. A new canvas has the font "MS Sans Serif" of height -11
// in clWindowText, a solid white brush and a 1-pixel solid black pen.
// Every drawing operation calls OnChange, so whoever shows the surface knows to
// repaint it later. The window layer's bitmap canvas implements it; tests can
// put a recording double in its place.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    TBrush* Brush() { return &brush_; }
    TPen* Pen() { return &pen_; }

    // Draws Text with the top-left of its first character cell at (X, Y).
    // With a solid brush each cell is painted in the brush colour first.
    virtual void TextOut(int X, int Y, const std::string& Text) = 0;
    virtual void FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle) = 0;
    // kInvalidColor outside the surface.
    virtual TColor Pixels(int X, int Y) const = 0;
    // Ignored outside the surface.
    virtual void SetPixels(int X, int Y, TColor Color) = 0;

    std::function<void()> OnChange;

protected:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }

private:
    TFont font_;
    TBrush brush_;
    TPen pen_;
};

}  // namespace vcl
