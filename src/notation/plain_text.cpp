// SPDX-License-Identifier: MIT
#include "notation/formula_notation.h"
#include "speech/spoken_formula.h"

namespace notation {

// The screen reader's line is already the plain text a user would type.
std::string PlainText(const engine::ShownFormula& formula)
{
    return speech::SpokenFormula(formula);
}

}  // namespace notation
