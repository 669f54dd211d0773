// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/decimal_text.h"

#include <string>
#include <string_view>
#include <vector>

// The derivation's and the check's sentences in a language, and how it
// writes numbers: each sentence a template whose "%1", "%2", ... stand for
// the formulas and numbers it names, in the order the template gives their
// numbers (a language may name them in another order). The names of the
// functions are the naming's, given beside the wording.
namespace derivation {

struct Wording {
    NumberFormat numbers;

    // The derivation. %1 is the formula's left side, "th(7x)".
    std::string_view heading;  // "Вывод формулы %1"
    std::string_view headingAlone;  // when there is nothing to derive
    // %1..%4: the four functions' names.
    std::string_view nothingToDerive;
    // %1 ch x = (eˣ + e⁻ˣ), %2 sh x = (eˣ − e⁻ˣ).
    std::string_view definitions;
    // %1 n, %2 e^nx = ch(nx) + sh(nx), %3 e^−nx = ch(nx) − sh(nx).
    std::string_view power;
    // %1 (ch x + sh x)ⁿ, %2 n.
    std::string_view binomial;
    // %1 (ch x − sh x)ⁿ, %2 sh x.
    std::string_view difference;
    // %1 ch(nx).
    std::string_view halfSum;
    // %1 sh(nx).
    std::string_view halfDifference;
    // %1 ch(nx), %2 sh(nx).
    std::string_view bothHalves;
    // %1 th(nx), %2 sh(nx), %3 ch(nx) (cth: ch(nx) to sh(nx)).
    std::string_view ratio;
    // %1 chⁿx, %2 sh x, %3 ch x = th x, %4 th x, %5 sh x (cth: shⁿx, ch x, ...).
    std::string_view divide;
    std::string_view result;

    // The check. %1 the left side, %2 x, and as each says.
    std::string_view nothingToCheck;
    std::string_view blank;
    std::string_view unreadable;  // %1 an example, 0.5
    std::string_view xTooLarge;  // %1 x as typed, %2 the largest double
    std::string_view xTooSmall;  // %1 x as typed, %2 the least positive double
    std::string_view undefined;  // %1 cth(nx), %2 x, %3 sh(nx)
    std::string_view tooLarge;  // %1, %2, %3 the largest double
    std::string_view tooSmall;  // %1, %2, %3 the most negative double
    std::string_view expansionFails;  // %1, %2, %3 the value
    std::string_view computed;  // %1, %2, %3 the value, %4 the expansion's, %5 how they agree
    // How many of the values' significant digits agree: %1 of them.
    std::string_view agreeAll;
    std::string_view agreeSome;
    std::string_view agreeOne;
    std::string_view agreeNone;
    std::string_view beyondRounding;  // added after it: %1 the difference
};

extern const Wording kRussianWording;
extern const Wording kEnglishWording;

// `pattern` with each "%1".."%9" replaced by the piece of that number.
std::string Filled(std::string_view pattern, const std::vector<std::string>& pieces);

}  // namespace derivation
