#pragma once

#include "vcl/graphics/color.h"

#include <QRgb>

namespace vcl {

// The colour that is painted for c: c itself, or for a system-colour code the
// desktop's current colour (from the application palette once there is one).
QRgb ColorToRgb(TColor c);

// System colours are looked up once; call this when the desktop's palette
// changes.
void ForgetSystemColors();

// A pixel's colour read back as 0x00BBGGRR.
inline TColor RgbToColor(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace vcl
