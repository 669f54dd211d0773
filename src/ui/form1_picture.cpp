// SPDX-License-Identifier: MIT
// The picture area: painted at every size request of the window.
#include "picture/draw_picture.h"
#include "ui/form1.h"
#include "vcl/raster/bitmap_canvas.h"

void TForm1::DrawPicture() { picture::PaintPicture(picture::PictureRows, *Image2->Canvas()); }

// Paints the picture and lets the size change go through as proposed.
void TForm1::FormCanResize(vcl::TObject*, int&, int&, bool&) { DrawPicture(); }
