// SPDX-License-Identifier: MIT
#pragma once

#include "mathset/layout.h"
#include "mathset/math_font.h"
#include "render/equation_layout.h"
#include "render/shown_formula.h"

#include <vector>

// Whole formulas set as a book sets displayed mathematics: the sides of an
// equation joined by "=", each a sum or a fraction of two sums, in the math
// font at a given size. Sides follow each other on a line while they fit; a
// side that does not starts a new line with its "=", under the first "="
// where that leaves room. A sum wider than its room is broken between terms,
// its sign ending the line and written again at the start of the next, the
// lines starting under the sum's first character; a fraction breaks its
// numerator and its denominator each on its own, every line centred over a
// bar as long as the longest line.
namespace mathset {

// The formula's em at the formula area's size, in its layout pixels: its
// digits then stand as tall as the formula area's.
inline constexpr double kFormulaEm = 18.5;

struct SetOptions {
    double em = kFormulaEm;
    // The blank round the ink, in ems; a formula set inside a line of text
    // has none.
    double margin = 0.5;
    // The second side stays beside the first whatever its width, broken in
    // the room left of the line: a formula shown with its left side in front.
    bool secondSideBeside = false;
};

// Sets the sides for `width` layout pixels, margins included. A term wider
// than its room by itself gets a line of its own, and the formula is then
// wider than `width`: whoever shows it scrolls rather than cuts.
Layout SetEquation(const MathFont& font, const std::vector<render::EquationSide>& sides,
    double width, const SetOptions& options = {});

// The main window's formula on show, with its left side: "th(7x) = ...".
std::vector<render::EquationSide> SidesOf(const engine::ShownFormula& formula);

}  // namespace mathset
