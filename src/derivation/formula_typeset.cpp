// SPDX-License-Identifier: MIT
#include "derivation/formula.h"

namespace derivation {
namespace {

std::string TypesetSum(const Sum& sum);

struct FactorTypeset {
    std::string operator()(const Power& power) const
    {
        if (power.exponent == 1)
            return std::string(power.name) + " x";
        return std::string(power.name) + '^' + std::to_string(power.exponent) + 'x';
    }
    std::string operator()(const Multiple& multiple) const
    {
        return std::string(multiple.name) + '('
            + (multiple.n == 1 ? std::string() : std::to_string(multiple.n)) + "x)";
    }
    std::string operator()(const Exponential& exponential) const
    {
        return exponential.negative ? std::string("e^") + vcl::kMinusSign + 'x' : "e^x";
    }
    std::string operator()(const Group& group) const
    {
        return '(' + TypesetSum(group.terms) + ")^" + std::to_string(group.exponent);
    }
};

std::string TypesetTerm(const Term& term)
{
    std::string text;
    if (term.coefficient != 1 || term.factors.empty())
        text = std::to_string(term.coefficient);
    for (const Factor& factor : term.factors) {
        if (!text.empty())
            text += '*';
        text += std::visit(FactorTypeset {}, factor);
    }
    return text;
}

std::vector<render::EquationTerm> TypesetTerms(const Sum& sum)
{
    std::vector<render::EquationTerm> terms;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const char sign = sum[i].minus ? vcl::kMinusSign : (i == 0 ? '\0' : '+');
        terms.push_back({ sign, TypesetTerm(sum[i]) });
    }
    return terms;
}

std::string TypesetSum(const Sum& sum)
{
    std::string text;
    for (const render::EquationTerm& term : TypesetTerms(sum)) {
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
    for (const Side& side : formula.sides)
        sides.push_back(
            { TypesetTerms(side.numerator), TypesetTerms(side.denominator), side.fraction });
    return sides;
}

}  // namespace derivation
