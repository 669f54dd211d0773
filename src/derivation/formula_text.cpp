// SPDX-License-Identifier: MIT
#include "derivation/formula.h"

namespace derivation {
namespace {

constexpr std::string_view kSuperscriptDigits[]
    = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };
constexpr std::string_view kMinus = "−";

std::string ArgumentOf(int n) { return n == 1 ? "x" : std::to_string(n) + 'x'; }

struct FactorText {
    std::string operator()(const Power& power) const
    {
        if (power.exponent == 1)
            return std::string(power.name) + " x";
        return std::string(power.name) + Superscript(power.exponent) + 'x';
    }
    std::string operator()(const Multiple& multiple) const
    {
        return std::string(multiple.name) + '(' + ArgumentOf(multiple.n) + ')';
    }
    std::string operator()(const Exponential& exponential) const
    {
        return exponential.negative ? "e⁻ˣ" : "eˣ";
    }
    std::string operator()(const Group& group) const
    {
        return '(' + PlainText(group.terms) + ')' + Superscript(group.exponent);
    }
};

std::string TermText(const Term& term)
{
    std::string text;
    if (term.coefficient != 1 || term.factors.empty())
        text = std::to_string(term.coefficient);
    for (const Factor& factor : term.factors) {
        if (!text.empty())
            text += "·";
        text += std::visit(FactorText {}, factor);
    }
    return text;
}

std::string SideText(const Side& side)
{
    if (side.fraction)
        return '(' + PlainText(side.numerator) + ") / (" + PlainText(side.denominator) + ')';
    return PlainText(side.numerator);
}

}  // namespace

Side SideOf(Sum sum) { return Side { std::move(sum), {}, false }; }

Side FractionOf(Sum numerator, Sum denominator)
{
    return Side { std::move(numerator), std::move(denominator), true };
}

std::string Superscript(int value)
{
    std::string text;
    for (const char digit : std::to_string(value))
        text += kSuperscriptDigits[digit - '0'];
    return text;
}

std::string PlainText(const Sum& sum)
{
    std::string text;
    for (const Term& term : sum) {
        if (!text.empty())
            text += term.minus ? " " + std::string(kMinus) + " " : " + ";
        else if (term.minus)
            text += kMinus;
        text += TermText(term);
    }
    return text;
}

std::string PlainText(const Formula& formula)
{
    std::string text;
    for (const Side& side : formula.sides) {
        if (!text.empty())
            text += " = ";
        text += SideText(side);
    }
    return text;
}

}  // namespace derivation
