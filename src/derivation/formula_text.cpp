// SPDX-License-Identifier: MIT
#include "derivation/formula.h"

#include "render/shown_formula.h"

namespace derivation {
namespace {

// Makes the parts of a formula and writes a formula as one line of Unicode text. The makers set
// the fields their kind needs and leave the rest at their defaults. Writing goes down from the
// formula through its sides, sums and terms to the factors, and a group goes back to the writer of
// sums, so nested parentheses come out by recursion. The naming is read once from the formula and
// handed down unchanged.
constexpr std::string_view kSuperscriptDigits[]
    = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };
constexpr std::string_view kMinus = "−";

std::string FactorText(const Factor& factor, const engine::Naming& naming)
{
    // Looked up for every kind, though only a power and a multiple use it; exponentials and groups
    // carry the default function.
    const std::string name(NameOf(factor.function, naming));
    switch (factor.kind) {
    case Factor::Kind::Power:
        if (factor.exponent == 1)
            return name + " x";
        return name + Superscript(factor.exponent) + 'x';
    case Factor::Kind::Multiple:
        return render::LeftSide(name, factor.n);
    case Factor::Kind::Exponential:
        return std::string("e") + (factor.negative ? "⁻" : "")
            + (factor.n == 1 ? "" : Superscript(factor.n)) + "ˣ";
    case Factor::Kind::Group:
        break;
    }
    return '(' + PlainText(factor.group, naming) + ')'
        + (factor.exponent <= 1 ? "" : Superscript(factor.exponent));
}

std::string TermText(const Term& term, const engine::Naming& naming)
{
    std::string text;
    // A coefficient of 1 is dropped before factors but kept when alone, so a term is never empty
    // text. PlainText of a sum relies on this to tell the first term from later ones.
    if (term.coefficient != 1 || term.factors.empty())
        text = std::to_string(term.coefficient);
    for (const Factor& factor : term.factors) {
        if (!text.empty())
            text += "·";
        text += FactorText(factor, naming);
    }
    return text;
}

std::string SideText(const Side& side, const engine::Naming& naming)
{
    // Without the fraction flag the denominator is ignored, whatever it holds.
    if (side.fraction)
        return '(' + PlainText(side.numerator, naming) + ") / ("
            + PlainText(side.denominator, naming) + ')';
    return PlainText(side.numerator, naming);
}

}  // namespace

Factor Power(engine::Function function, int exponent)
{
    Factor factor;
    factor.function = function;
    factor.exponent = exponent;
    return factor;
}

Factor Multiple(engine::Function function, int n)
{
    Factor factor;
    factor.kind = Factor::Kind::Multiple;
    factor.function = function;
    factor.n = n;
    return factor;
}

Factor Exponential(bool negative, int n)
{
    Factor factor;
    factor.kind = Factor::Kind::Exponential;
    factor.negative = negative;
    factor.n = n;
    return factor;
}

Factor Group(std::vector<Term> terms, int exponent)
{
    Factor factor;
    factor.kind = Factor::Kind::Group;
    factor.exponent = exponent;
    factor.group = std::move(terms);
    return factor;
}

Factor Parenthesized(std::vector<Term> terms) { return Group(std::move(terms), 0); }

Side SideOf(Sum sum) { return Side { std::move(sum), {}, false }; }

Side FractionOf(Sum numerator, Sum denominator)
{
    return Side { std::move(numerator), std::move(denominator), true };
}

std::string Superscript(int value)
{
    std::string text;
    // The value must not be negative: a "-" would index the table at −3. Callers write "⁻"
    // themselves and pass the magnitude.
    for (const char digit : std::to_string(value))
        text += kSuperscriptDigits[digit - '0'];
    return text;
}

std::string PlainText(const Sum& sum, const engine::Naming& naming)
{
    std::string text;
    for (const Term& term : sum) {
        // Between terms the sign is spaced; before the first, a minus stands close to its term and
        // a plus is not written.
        if (!text.empty())
            text += term.minus ? " " + std::string(kMinus) + " " : " + ";
        else if (term.minus)
            text += kMinus;
        text += TermText(term, naming);
    }
    return text;
}

std::string PlainText(const Formula& formula)
{
    std::string text;
    for (const Side& side : formula.sides) {
        if (!text.empty())
            text += " = ";
        text += SideText(side, formula.naming);
    }
    return text;
}

}  // namespace derivation
