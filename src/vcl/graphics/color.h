// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace vcl {

// A colour as 0x00BBGGRR. A value with the high byte 0xFF is not a colour but
// the code of one of the desktop's system colours (its low byte is the index);
// it is turned into the desktop's current colour only where it is painted.
using TColor = std::uint32_t;

constexpr TColor kSystemColorFlag = 0xFF000000u;
// What reading a pixel outside a surface gives.
constexpr TColor kInvalidColor = 0xFFFFFFFFu;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr std::uint8_t GetRValue(TColor c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t GetGValue(TColor c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(TColor c) { return std::uint8_t((c >> 16) & 0xFF); }

constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000u) == kSystemColorFlag; }

// Desktop colour indices, as the window system numbers them.
enum class SystemColorIndex : std::uint8_t {
    Window = 5,
    WindowText = 8,
    Highlight = 13,
    BtnFace = 15,
    BtnShadow = 16,
    BtnText = 18,
    BtnHighlight = 20,
    GradientActiveCaption = 27,
};

constexpr TColor SystemColor(SystemColorIndex index) { return kSystemColorFlag | TColor(index); }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);

constexpr TColor clWindow = SystemColor(SystemColorIndex::Window);
constexpr TColor clWindowText = SystemColor(SystemColorIndex::WindowText);
constexpr TColor clHighlight = SystemColor(SystemColorIndex::Highlight);
constexpr TColor clBtnFace = SystemColor(SystemColorIndex::BtnFace);
constexpr TColor clBtnShadow = SystemColor(SystemColorIndex::BtnShadow);
constexpr TColor clBtnText = SystemColor(SystemColorIndex::BtnText);
constexpr TColor clBtnHighlight = SystemColor(SystemColorIndex::BtnHighlight);
constexpr TColor clGradientActiveCaption = SystemColor(SystemColorIndex::GradientActiveCaption);

}  // namespace vcl
