// SPDX-License-Identifier: MIT
#include "speech/spoken_formula.h"

namespace speech {
namespace {

// U+2070 and on, but for ¹ ² ³, which stand in Latin-1.
constexpr std::string_view kSuperscriptDigits[]
    = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };

std::string Head(const engine::ShownFormula& formula)
{
    return std::string(NameOf(formula.function, formula.naming)) + '(' + MultipleArgument(formula.n)
        + ") = ";
}

std::string Part(std::string_view text, std::string_view blank)
{
    // The text is tested before conversion, so the blank word goes in as it stands.
    return text.empty() ? std::string(blank) : SpokenExpansion(text);
}

}  // namespace

std::string MultipleArgument(int n) { return n == 1 ? "x" : std::to_string(n) + 'x'; }

// Works in one pass with one flag. In 2*ch^2x the first 2 is copied as a factor, ^ raises the flag
// and is dropped, the next 2 becomes ², and x lowers the flag.
std::string SpokenExpansion(std::string_view text)
{
    std::string spoken;
    bool exponent = false;
    for (const char c : text) {
        if (c == '^') {
            exponent = true;
        } else if (exponent && c >= '0' && c <= '9') {
            // The flag stays up between digits, so ^12 gives ¹².
            spoken += kSuperscriptDigits[c - '0'];
        } else {
            exponent = false;
            if (c == '*')
                spoken += "·";
            else if (c == '+')
                spoken += " + ";
            else
                spoken += c;
        }
    }
    return spoken;
}

std::string SpokenFormula(const engine::ShownFormula& formula)
{
    // Brackets are needed only around the two parts of a fraction.
    if (!formula.fraction)
        return Head(formula) + Part(formula.line, formula.blank);
    return Head(formula) + "(" + Part(formula.line, formula.blank) + ") / ("
        + Part(formula.denominator, formula.blank) + ")";
}

}  // namespace speech
