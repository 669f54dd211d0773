// SPDX-License-Identifier: MIT
#pragma once

#include "mathset/layout.h"
#include "mathset/math_font.h"

#include <QPointF>

#include <string>

class QPainter;

namespace mathset {

// Draws `layout` in black with its top-left at `at`, in the painter's
// coordinates (layout pixels; a painter on a bitmap of the screen's
// resolution draws it at that resolution). The bars' edges are put on whole
// pixels of the painter's device, so that they stay sharp.
void Paint(QPainter& painter, const MathFont& font, const Layout& layout, QPointF at = {});

// The same drawing as an SVG document in device pixels (`ratio` of them to a
// layout pixel), its glyphs as outlines, every shape inside its viewBox, the
// background left transparent. It is as large on a page as the bitmap drawn
// at `ratio` is on a screen of `screenRatio`.
std::string SvgDocument(
    const MathFont& font, const Layout& layout, double ratio, double screenRatio);

// The extent of `layout` in device pixels at `ratio`, as a bitmap canvas of
// its size has it.
int DeviceWidth(const Layout& layout, double ratio);
int DeviceHeight(const Layout& layout, double ratio);

}  // namespace mathset
