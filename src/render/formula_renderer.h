// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/canvas.h"

#include <string>

// The typesetter of the formula area. It draws expansion texts character by
// character at fixed pixel steps, never measuring text: ordinary characters
// in cells 20 pixels high, exponent digits in cells 8 high at the same top
// (so they stand raised), each "*" as a "." 40 high set higher, and for a
// fraction a bar of single black pixels on row 42. An exponent ends at the
// first character that is not a digit ("(ch x+sh x)^7 ="), and "e^x" and
// "e^" followed by vcl::kMinusSign and "x" raise their "x" with it; the
// expansion texts hold neither, so they are drawn as they always were.
//
// Texts are 8-bit strings whose characters are counted from 1. The pan
// position 0..100 picks the first character drawn.
namespace render {

// Makes the whole area white (a border fill that nothing stops) and sets the
// font height to 20.
void ClearArea(vcl::TCanvas& canvas);

// The index of the first character drawn for a text of `length` characters
// at pan position `position` (0 gives 1, 100 gives the last).
int FirstIndex(int length, int position);

// Draws `text` as one row from character `first` on, starting at pen x
// `startX`; letters get cell top `textTop`, the dots of "*" top `dotTop`.
// Gives the pen x after the last character handled (startX if none).
// Characters after index 415 are never drawn; a first index below 1 counts
// as 1.
int DrawRow(
    vcl::TCanvas& canvas, const std::string& text, int first, int startX, int textTop, int dotTop);

// The fraction bar of a row that ended at pen x `endX`: row 42 from x 11 to
// endX + 8, when that is at least one pixel.
void DrawBar(vcl::TCanvas& canvas, int endX);

// Clears the area and draws `text` as a single line.
void DrawLine(vcl::TCanvas& canvas, const std::string& text, int position);

// Clears the area and draws numerator over denominator, the shorter row
// moved right by 4 pixels for each character it lacks, with the bar drawn
// after each row.
void DrawFraction(vcl::TCanvas& canvas, const std::string& numerator,
    const std::string& denominator, int position);

}  // namespace render
