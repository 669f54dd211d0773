// SPDX-License-Identifier: MIT
#include "speech/spoken_formula.h"

namespace speech {
namespace {

// U+2070 and on, but for ¹ ² ³, which stand in Latin-1.
constexpr std::string_view kSuperscriptDigits[]
    = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };

std::string Head(std::string_view function, int n)
{
    return std::string(function) + '(' + MultipleArgument(n) + ") = ";
}

// The blank word is passed on as it stands, so no character of it is rewritten as formula
// notation.
std::string Part(std::string_view text, std::string_view blank)
{
    return text.empty() ? std::string(blank) : SpokenExpansion(text);
}

}  // namespace

std::string MultipleArgument(int n) { return n == 1 ? "x" : std::to_string(n) + 'x'; }

// One pass with a single flag: "^" is dropped and raises the digits after it, until another
// character lowers the flag again. "ch^12x*2" gives "ch¹²x·2", the last 2 staying plain because
// "x" ended the exponent.
std::string SpokenExpansion(std::string_view text)
{
    std::string spoken;
    bool exponent = false;
    for (const char c : text) {
        if (c == '^') {
            exponent = true;
        } else if (exponent && c >= '0' && c <= '9') {
            // The branch admits only '0' to '9', which keeps the index within the ten entries;
            // each entry is a string because a superscript takes several bytes in UTF-8.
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

std::string SpokenLine(
    std::string_view function, int n, std::string_view line, std::string_view blank)
{
    return Head(function, n) + Part(line, blank);
}

// Both parts keep their parentheses even when blank: "th", n = 0 and two empty texts read "th(0x)
// = (пусто) / (пусто)".
std::string SpokenFraction(std::string_view function, int n, std::string_view numerator,
    std::string_view denominator, std::string_view blank)
{
    return Head(function, n) + "(" + Part(numerator, blank) + ") / (" + Part(denominator, blank)
        + ")";
}

}  // namespace speech
