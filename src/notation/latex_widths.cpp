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

// The names in cmr10, letter by letter with its kerns ("ch" is closer than c
// and h): the letters of both namings' names, from cmr10.tfm.
double LetterWidth(char letter)
{
    switch (letter) {
    case 'a':
    case 'o':
        return 5.00002;
    case 'c':
        return 4.44446;
    case 'h':
    case 'n':
        return 5.55557;
    case 'i':
        return 2.77779;
    case 's':
        return 3.94445;
    case 't':
        return 3.8889;
    default:
        return 5.0;  // a letter of no naming: about the average of these
    }
}

double Kern(char left, char right)
{
    const char letters[] = { left, right };
    const std::string_view pair(letters, 2);
    for (const std::string_view closer : { "ch", "ht", "nt" })
        if (pair == closer)
            return -0.27779;
    for (const std::string_view wider : { "oc", "oe", "oo" })
        if (pair == wider)
            return 0.27779;
    return 0;
}

double NameWidth(std::string_view name)
{
    double width = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        width += LetterWidth(name[i]);
        if (i + 1 < name.size())
            width += Kern(name[i], name[i + 1]);
    }
    return width;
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
