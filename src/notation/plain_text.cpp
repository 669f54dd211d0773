// SPDX-License-Identifier: MIT
#include "notation/formula_notation.h"
#include "speech/spoken_formula.h"

namespace notation {

// The screen reader's line is already the plain text a user would type.
std::string PlainText(const Formula& formula)
{
    if (formula.fraction)
        return speech::SpokenFraction(
            formula.function, formula.n, formula.line, formula.denominator, formula.blank);
    return speech::SpokenLine(formula.function, formula.n, formula.line, formula.blank);
}

}  // namespace notation
