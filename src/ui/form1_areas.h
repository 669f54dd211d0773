// SPDX-License-Identifier: MIT
#pragma once

// The window's two drawing areas in its client area, in layout pixels: the
// formula area (which the cover lies over until the first command, and the
// scroll bar under it spans) and the picture area. Everything that needs to
// know where they are takes it from here; the end-to-end tests get it through
// the layout file the build writes.
struct AreaBounds {
    int left, top, width, height;
};

inline constexpr AreaBounds kFormulaArea { 202, 59, 367, 117 };
inline constexpr AreaBounds kPictureArea { 104, 98, 85, 72 };
