// SPDX-License-Identifier: MIT
#pragma once

#include "engine/shown_formula.h"

#include <string>

namespace render {

// The left side as the typesetter writes it: "th(7x)", "th(x)" for n = 1.
std::string LeftSide(const std::string& function, int n);
// The formula's, its function named as its naming writes it.
std::string LeftSide(const engine::ShownFormula& formula);

}  // namespace render
