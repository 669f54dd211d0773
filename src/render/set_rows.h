// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The steps by which a whole formula's rows are set, in the formula area's
// layout pixels: shared by the enlarged view's formula and the derivation's
// equations, both drawn row by row with the formula area's DrawRow.
namespace render::set_rows {

inline constexpr int kTextHeight = 20;
// A row's first character stands one advance right of its start pen x, and
// its box ends one advance right of its end pen x.
inline constexpr int kAdvance = 10;
// Dots of "*" have their 40-pixel cell this much above the letters' top.
inline constexpr int kDotHeight = 40;
inline constexpr int kDotRise = 19;
// No character cell is wider than this, so a row's ink ends within 6 pixels
// of its box.
inline constexpr int kWidestCell = 16;
// White round a formula's cells, wider than any cell reaches out of its box.
inline constexpr int kMargin = 12;
static_assert(kMargin >= kWidestCell - kAdvance);
// From one line's letters' top to the next: the dots' tall cells overlap the
// line above by 9 rows, which are blank in them (rows are drawn bottom to
// top for that).
inline constexpr int kLinePitch = 30;
// A fraction as the formula area draws it: the numerator's letters 22 above
// the bar.
inline constexpr int kNumeratorAboveBar = 22;
// An "=" has its two strokes about this far below its cell's top, so a bar
// stands between them.
inline constexpr int kEqualsAxis = 10;

// How far a row of `text` moves DrawRow's pen (from height 20): its box's width.
int RowAdvance(const std::string& text);

}  // namespace render::set_rows
