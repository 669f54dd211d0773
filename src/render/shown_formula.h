// SPDX-License-Identifier: MIT
#pragma once

#include <string>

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

}  // namespace render
