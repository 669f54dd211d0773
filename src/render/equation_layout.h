// SPDX-License-Identifier: MIT
#pragma once

#include "render/shown_formula.h"
#include "vcl/graphics/canvas.h"

#include <string>
#include <vector>

// An equation of several sides, "A = B = C", each a sum or a fraction of two
// sums, set for a given width by the formula area's typesetter (the same
// glyphs, the same steps, layout pixels). Sides follow each other on a line
// while they fit; a side that does not starts a new line with its "=",
// under the first "=" where there is room. A sum wider than its room is
// broken between terms, its sign ending the line and written again at the
// start of the next; a fraction breaks its numerator and its denominator each
// on its own, every line centred over a bar as long as the longest line.
namespace render {

// One term as the typesetter writes it ("7*ch^6x*sh x", "(ch x+sh x)^7",
// "e^x"), with the sign before it: '+' or vcl::kMinusSign, and for the first
// term of a sum 0 or a minus that is written.
struct EquationTerm {
    char sign = 0;
    std::string text;
};

struct EquationSide {
    std::vector<EquationTerm> numerator;  // the sum, for a side that is no fraction
    std::vector<EquationTerm> denominator;
    bool fraction = false;
};

// One row of a set equation: drawn as the formula area draws a row, from
// its first character at pen x `penX`, letters with their cell top at
// `textTop` (the dots of "*" 19 pixels higher, the exponent digits at the
// same top, 8 high).
struct SetRow {
    std::string text;
    int penX = 0;
    int textTop = 0;
};

struct SetBar {
    int y = 0;
    int left = 0;
    int right = -1;  // inclusive
};

struct SetEquation {
    std::vector<SetRow> rows;  // drawn bottom to top: a row's tall dot cells reach up
    std::vector<SetBar> bars;  // drawn after the rows
    int lineCount = 0;  // the lines of text its sums were set in, over all sides
    // With a white margin round it: nothing drawn from (0, 0) reaches beyond.
    int width = 0;
    int height = 0;
};

// Sets the sides for `width` layout pixels, margins included. A term wider
// than its room by itself gets a line of its own, and the equation is then
// wider than `width`.
SetEquation SetEquationFor(const std::vector<EquationSide>& sides, int width);

// Draws `set` with its top-left at (x, y); leaves the font height at 20.
void DrawSetEquation(vcl::TCanvas& canvas, const SetEquation& set, int x, int y);

}  // namespace render
