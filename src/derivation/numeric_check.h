// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/formula.h"
#include "derivation/wording.h"

#include <string>
#include <string_view>

// The expansion checked at a number: the function of n·x computed directly
// and summed from the expansion's terms, side by side with their difference.
namespace derivation {

enum class CheckOutcome {
    Computed,  // both values, and their difference
    Blank,  // no x typed
    Unreadable,  // x is not a number
    OutOfRange,  // x is a number no double holds: beyond the largest, or too near zero
    TooLarge,  // the value is beyond the largest double, or below the most negative
    Undefined,  // cth at x = 0
    ExpansionFails,  // the terms' powers are beyond what can be summed
    NothingToCheck,  // no formula on show (n outside 1..20)
};

struct Check {
    CheckOutcome outcome = CheckOutcome::NothingToCheck;
    std::string text;  // the line shown and copied; in words unless computed
    long double direct = 0;
    long double expansion = 0;
    bool withinRounding = false;  // the difference is what rounding explains
};

// The check of `function` of n·x at the x that `xText` holds ("0,5",
// "-1.25", "2e-3": a decimal comma or point whatever the wording), said in
// `wording` with its functions named by `naming`, each value to 15
// significant digits in the wording's number format, x as few as read back
// as it, and how many of their significant digits agree:
// "Проверка при x = 0,5: th(7x) = 0,998177897611199, по разложению —
// 0,998177897611199; значения совпадают во всех 15 значащих цифрах.",
// "Check at x = 0.5: tanh(7x) = 0.998177897611199, by the expansion
// 0.998177897611199; the values agree in all 15 significant digits.".
// The expansion summed is the one the derivation ends with (Derive's last
// formula, its last side), so a wrong derivation shows in the difference.
// The terms are summed in long double with compensation, so for every n up
// to 20 the difference of a right one is at the level of rounding.
Check CheckAt(engine::Function function, int n, std::string_view xText,
    const engine::Naming& naming, const Wording& wording);

// The same with the expansion given: the last side of `expansion`.
Check CheckExpansionAt(engine::Function function, int n, const Formula& expansion,
    std::string_view xText, const engine::Naming& naming, const Wording& wording);

// The number of significant digits the values are shown with.
inline constexpr int kShownDigits = 15;

}  // namespace derivation
