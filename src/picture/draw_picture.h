// SPDX-License-Identifier: MIT
#pragma once

#include "picture/picture_rows.h"
#include "vcl/graphics/canvas.h"

namespace picture {

using PictureSets = const char* const[kSets][kRows];

// Paints a picture given as three sets of row texts onto a canvas, picture
// column j, row i at pixel (j, i), in seven steps: set 1 writes the blue
// byte of every pixel (and clears the others); sets 2 and 3 then add their
// red and green bytes to the pixels read back, rows paired as i and 90 - i.
// Each pair of digits is read as "$" followed by the pair. No bounds are
// tested here: the canvas ignores what falls outside it. Every row text must
// be kRowTextLength characters long.
void PaintPicture(const PictureSets& sets, vcl::TCanvas& canvas);

}  // namespace picture
