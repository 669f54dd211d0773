// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/canvas.h"

#include <string>
#include <vector>

// An equation of several sides, "A = B = C", each a sum or a fraction of two
// sums, as the derivation writes its formulas and the book typesetter sets
// them.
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

}  // namespace render
