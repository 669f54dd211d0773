// SPDX-License-Identifier: MIT
#include "render/shown_formula.h"

#include "speech/spoken_formula.h"

namespace render {

std::string LeftSide(const std::string& function, int n)
{
    return function + "(" + speech::MultipleArgument(n) + ")";
}

}  // namespace render
