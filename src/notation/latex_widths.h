// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// How wide the LaTeX form sets, in points: 10 pt Computer Modern as amsmath
// sets a display (cmr10 digits and names, cmmi10 x, cmr7 exponents, TeX's
// thin, medium and thick spaces between them). The widths are the fonts'
// own, so a formula measured here is as wide as pdflatex makes it.
namespace notation::latex_widths {

// The text width of article class at 10 pt, a display's line.
inline constexpr double kLine = 345;
// "+" between two terms, with its medium spaces.
inline constexpr double kSign = 7.77779 + 2 * 2.22222;
// The null delimiters each side of a fraction.
inline constexpr double kFractionSides = 2 * 1.2;
// The thin spaces amsmath's aligned sets each side of itself.
inline constexpr double kAlignedSides = 2 * 1.66667;

// One term of an expansion text: "190*ch^18x*sh^2x", "1".
double Term(std::string_view term);
// The left side with its relation, "\operatorname{th}(7x) = {}".
double LeftSide(std::string_view function, int n);

}  // namespace notation::latex_widths
