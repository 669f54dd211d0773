// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/color.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vcl {

constexpr int DEFAULT_CHARSET = 1;

enum TFontStyle : std::uint8_t {
    fsBold = 1 << 0,
    fsItalic = 1 << 1,
    fsUnderline = 1 << 2,
    fsStrikeOut = 1 << 3,
};
using TFontStyles = std::uint8_t;  // a set of TFontStyle bits

// A font description. Height > 0 asks for a character cell (ascent plus
// descent) of that many pixels; Height < 0 for characters that many pixels
// high. OnChange runs after any property takes a new value.
class TFont {
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name)
    {
        if (name != name_)
            ++nameSerial_;
        Set(name_, name);
    }
    // Grows at every change of the name, so that a cache can notice one
    // without comparing names.
    std::uint32_t NameSerial() const { return nameSerial_; }
    int Height() const { return height_; }
    void SetHeight(int height) { Set(height_, height); }
    TColor Color() const { return color_; }
    void SetColor(TColor color) { Set(color_, color); }
    int Charset() const { return charset_; }
    void SetCharset(int charset) { Set(charset_, charset); }
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style) { Set(style_, style); }

    // Takes every property of another font (one change notice).
    void Assign(const TFont& other);

    std::function<void()> OnChange;

    friend bool operator==(const TFont& a, const TFont& b)
    {
        return a.name_ == b.name_ && a.height_ == b.height_ && a.color_ == b.color_
            && a.charset_ == b.charset_ && a.style_ == b.style_;
    }

private:
    template <typename T> void Set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        if (OnChange)
            OnChange();
    }

    std::string name_ = "MS Sans Serif";
    std::uint32_t nameSerial_ = 0;
    int height_ = -11;
    TColor color_ = clWindowText;
    int charset_ = DEFAULT_CHARSET;
    TFontStyles style_ = 0;
};

}  // namespace vcl
