// SPDX-License-Identifier: MIT
#pragma once

#include "engine/function.h"

#include <string>

namespace engine {

// A formula as the windows show it and the copies write it out: the
// function, n and its expansion texts, one line or a numerator and a
// denominator, written in `naming`. An empty text is a part left blank,
// which a reading writes as `blank`, the interface's word for the empty
// ("пусто").
struct ShownFormula {
    Function function = Function::Ch;
    int n = 0;
    std::string line;  // the numerator of a fraction
    std::string denominator;
    bool fraction = false;
    Naming naming = {};
    std::string blank = {};
};

// The formula of `function` of n·x with its texts written in `naming`.
ShownFormula Expand(Function function, int n, const Naming& naming);

}  // namespace engine
