// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/canvas.h"

#include <string>
#include <vector>

// A whole formula with its left side, "th(7x) = ...", set for a given width
// by the formula area's typesetter: the same glyphs at the same fixed steps,
// in the formula area's layout pixels. Where the expansion is wider than the
// width it is broken between terms, the "+" ending a line and written again
// at the start of the next; a fraction breaks its numerator and its
// denominator each on its own, every line centred over a bar as long as the
// longest line. The scale is the canvas's: a bitmap canvas of ratio 4 draws
// it four times as large, its glyphs drawn at that size.
//
// Setting it (BreakFormula) draws nothing, so its extent is known before a
// bitmap is made for it; drawing it (DrawBrokenFormula) sets nothing anew.
namespace render {

// The formula the main window shows: the function's name ("ch", "sh", "th",
// "cth"), n and its expansion texts, one line or a numerator and a
// denominator. An empty text is a part left blank.
struct ShownFormula {
    std::string function;
    int n = 0;
    std::string line;  // the numerator of a fraction
    std::string denominator;
    bool fraction = false;
};

// The left side as the typesetter writes it: "th(7x)", "th(x)" for n = 1.
std::string LeftSide(const std::string& function, int n);

// One row of the set formula: drawn as the formula area draws a row, from
// its first character at pen x `penX`, letters with their cell top at
// `textTop` (the dots of "*" 19 pixels higher, the exponent digits at the
// same top, 8 high).
struct SetRow {
    std::string text;
    int penX = 0;
    int textTop = 0;
};

struct BrokenFormula {
    // In the order they are drawn: each row's cells are opaque, and a row's
    // tall dot cells reach into the row above, so rows go bottom to top, the
    // denominator's before the bar and the numerator's after it.
    std::vector<SetRow> rows;
    bool hasBar = false;
    int rowsBeforeBar = 0;  // the bar is drawn after this many rows
    int barY = 0;  // the bar's row, from barLeft to barRight inclusive
    int barLeft = 0;
    int barRight = -1;
    // The lines the expansion was broken into: of the line, or of the
    // numerator and of the denominator.
    int lineCount = 0;
    int numeratorLines = 0;
    int denominatorLines = 0;
    // The whole formula with a white margin round it, in layout pixels: no
    // ink drawn from (0, 0) reaches beyond it, however the fonts draw their
    // glyphs. (Only the blank top of a dot's tall cell may.)
    int width = 0;
    int height = 0;
};

// Sets `formula` for `width` layout pixels, margins included. A term that is
// wider than that by itself gets a line of its own, and the formula is then
// wider than `width`: whoever shows it scrolls rather than cuts.
BrokenFormula BreakFormula(const ShownFormula& formula, int width);

// Draws `broken` with its top-left at (x, y) on whatever the canvas holds;
// it leaves the font height at 20. Cells falling off the canvas are clipped
// by it.
void DrawBrokenFormula(vcl::TCanvas& canvas, const BrokenFormula& broken, int x, int y);

}  // namespace render
