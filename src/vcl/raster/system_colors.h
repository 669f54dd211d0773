// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/color.h"

#include <QRgb>

namespace vcl {

// The desktop's current colour for a system-colour code (from the
// application palette once there is one), looked up once per palette.
QRgb SystemColorToRgb(TColor code);

// The colour that is painted for c: c itself, or for a system-colour code the
// desktop's current colour. Plain colours take no call: every pixel written
// comes through here.
inline QRgb ColorToRgb(TColor c)
{
    return IsSystemColor(c) ? SystemColorToRgb(c) : qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// System colours are looked up once for each palette the desktop gives; this
// drops what was looked up (for a fresh start in tests).
void ForgetSystemColors();
// Grows each time the system colours are forgotten, so that what was made
// from them can tell it is out of date without looking them up again.
unsigned SystemColorsSerial();

// The colour text of colour `text` is drawn in on `background`. Text in one
// of the desktop's own colours keeps it where it stands out from the
// background by a contrast of at least 4.5:1 (the relative-luminance contrast
// of the web's accessibility guidelines); otherwise it is drawn in black or in
// white, whichever stands out more. Every other colour is drawn as it is.
QRgb ReadableTextColor(TColor text, QRgb background);

// The contrast of two colours, from 1 (alike) to 21 (black against white).
double ContrastRatio(QRgb a, QRgb b);

// A pixel's colour read back as 0x00BBGGRR.
inline TColor RgbToColor(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace vcl
