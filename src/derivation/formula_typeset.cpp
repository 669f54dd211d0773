// SPDX-License-Identifier: MIT
#include "derivation/formula.h"

#include "render/shown_formula.h"

namespace derivation {
namespace {

// Turns a formula into the sides and signed terms that the typesetter draws, with "*" for a
// product and "^" before a power. TypesetSides goes through the sides and TypesetTerms splits each
// sum into signs and texts. A group inside a term has to be a single string, so TypesetSum joins
// its terms again; it is declared ahead because it and TypesetFactor reach each other in a circle.
std::string TypesetSum(const Sum& sum, const engine::Naming& naming);

std::string TypesetFactor(const Factor& factor, const engine::Naming& naming)
{
    const std::string name(NameOf(factor.function, naming));
    switch (factor.kind) {
    case Factor::Kind::Power:
        if (factor.exponent == 1)
            return name + " x";
        return name + '^' + std::to_string(factor.exponent) + 'x';
    case Factor::Kind::Multiple:
        return render::LeftSide(name, factor.n);
    case Factor::Kind::Exponential:
        return std::string("e^") + (factor.negative ? std::string(1, vcl::kMinusSign) : "")
            + (factor.n == 1 ? "" : std::to_string(factor.n)) + 'x';
    case Factor::Kind::Group:
        break;
    }
    return '(' + TypesetSum(factor.group, naming) + ')'
        + (factor.exponent <= 1 ? "" : '^' + std::to_string(factor.exponent));
}

std::string TypesetTerm(const Term& term, const engine::Naming& naming)
{
    std::string text;
    // The same rule as TermText follows for the one-line text; change both together, or the
    // drawing and the text will differ.
    if (term.coefficient != 1 || term.factors.empty())
        text = std::to_string(term.coefficient);
    for (const Factor& factor : term.factors) {
        if (!text.empty())
            text += '*';
        text += TypesetFactor(factor, naming);
    }
    return text;
}

std::vector<render::EquationTerm> TypesetTerms(const Sum& sum, const engine::Naming& naming)
{
    std::vector<render::EquationTerm> terms;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        // '\0' stands for no sign, on a first term with plus: ch x − sh x gives '\0' with "ch x",
        // then the minus sign with "sh x".
        const char sign = sum[i].minus ? vcl::kMinusSign : (i == 0 ? '\0' : '+');
        terms.push_back({ sign, TypesetTerm(sum[i], naming) });
    }
    return terms;
}

std::string TypesetSum(const Sum& sum, const engine::Naming& naming)
{
    std::string text;
    for (const render::EquationTerm& term : TypesetTerms(sum, naming)) {
        // Appending '\0' would put a real zero character into the string, so it is skipped.
        if (term.sign != 0)
            text += term.sign;
        text += term.text;
    }
    return text;
}

}  // namespace

std::vector<render::EquationSide> TypesetSides(const Formula& formula)
{
    std::vector<render::EquationSide> sides;
    // A side that is a plain sum passes on an empty list of denominator terms, with the flag
    // false.
    for (const Side& side : formula.sides)
        sides.push_back({ TypesetTerms(side.numerator, formula.naming),
            TypesetTerms(side.denominator, formula.naming), side.fraction });
    return sides;
}

}  // namespace derivation
