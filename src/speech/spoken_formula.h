// SPDX-License-Identifier: MIT
#pragma once

#include "engine/shown_formula.h"

#include <string>
#include <string_view>

namespace speech {

// The formula on show as a screen reader reads it, in one line: the function
// with its argument, "=", then the expansion with "·" for products and
// superscript digits for exponents, a fraction as "(numerator) /
// (denominator)": "th(2x) = (2·th x) / (1 + th²x)", the names as the
// formula's naming writes them. A part that the formula area leaves blank
// (the texts for n = 0) reads the formula's `blank`, the interface's word for
// the empty ("пусто").
std::string SpokenFormula(const engine::ShownFormula& formula);

// The argument nx as it is written: "2x", but "x" for n = 1.
std::string MultipleArgument(int n);

// One expansion text in that notation: "ch^2x+sh^2x" reads "ch²x + sh²x".
std::string SpokenExpansion(std::string_view text);

}  // namespace speech
