// SPDX-License-Identifier: MIT
#include "render/shown_formula.h"

#include "speech/spoken_formula.h"

namespace render {

// Builds the text before the equals sign, taking the argument's spelling from speech so that shown
// and spoken forms agree.
std::string LeftSide(const std::string& function, int n)
{
    return function + "(" + speech::MultipleArgument(n) + ")";
}

std::string LeftSide(const engine::ShownFormula& formula)
{
    return LeftSide(std::string(NameOf(formula.function, formula.naming)), formula.n);
}

}  // namespace render
