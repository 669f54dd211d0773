// SPDX-License-Identifier: MIT
#include "notation/latex_widths.h"

#include "notation/expansion_factors.h"
#include "speech/spoken_formula.h"

#include <string>

namespace notation::latex_widths {
namespace {

constexpr double kDigit = 5.0;  // cmr10
constexpr double kExponentDigit = 3.98611;  // cmr7
constexpr double kScriptSpace = 0.5;  // after an exponent
constexpr double kVariable = 5.71527;  // x in cmmi10
constexpr double kParenthesis = 3.88891;
constexpr double kEquals = 7.77779;
// An operator name and what stands beside it are a thin space apart; a
// relation has a thick space each side.
constexpr double kThinSpace = 1.66667;
constexpr double kThickSpace = 2.77779;

// The names in cmr10, its kerns included ("ch" is closer than c and h).
double NameWidth(std::string_view name)
{
    if (name == "ch")
        return 9.72223;
    if (name == "sh")
        return 9.50002;
    if (name == "th")
        return 9.44447;
    return 13.88892;  // cth
}

double DigitsWidth(std::string_view digits, double digit) { return double(digits.size()) * digit; }

}  // namespace

double Term(std::string_view term)
{
    double width = 0;
    ForEachPart(term, kFactorSeparator, [&](std::string_view text, std::size_t index) {
        if (index > 0)
            width += kThinSpace;  // before the operator name that follows
        const Factor factor = ReadFactor(text);
        if (!factor.coefficient.empty()) {
            width += DigitsWidth(factor.coefficient, kDigit);
            return;
        }
        width += NameWidth(factor.name) + kThinSpace + kVariable;
        if (!factor.exponent.empty())
            width += DigitsWidth(factor.exponent, kExponentDigit) + kScriptSpace;
    });
    return width;
}

double LeftSide(std::string_view function, int n)
{
    const std::string argument = speech::MultipleArgument(n);  // "7x", "x"
    const std::string_view multiple = std::string_view(argument).substr(0, argument.size() - 1);
    return NameWidth(function) + 2 * kParenthesis + DigitsWidth(multiple, kDigit) + kVariable
        + 2 * kThickSpace + kEquals;
}

}  // namespace notation::latex_widths
