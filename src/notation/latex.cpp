// SPDX-License-Identifier: MIT
#include "notation/expansion_factors.h"
#include "notation/formula_notation.h"
#include "speech/spoken_formula.h"

namespace notation {
namespace {

// ch, sh, th and cth have no commands of their own in LaTeX.
void AppendName(std::string& latex, std::string_view name)
{
    latex += "\\operatorname{";
    latex += name;
    latex += '}';
}

// Factors stand side by side, as in print: "190\operatorname{ch}^{18}x\operatorname{sh}^{2}x".
void AppendExpansion(std::string& latex, std::string_view text)
{
    ForEachPart(text, kTermSeparator, [&](std::string_view term, std::size_t index) {
        if (index > 0)
            latex += '+';
        ForEachPart(term, kFactorSeparator, [&](std::string_view text, std::size_t) {
            const Factor factor = ReadFactor(text);
            if (!factor.coefficient.empty()) {
                latex += factor.coefficient;
                return;
            }
            AppendName(latex, factor.name);
            if (!factor.exponent.empty()) {
                latex += "^{";
                latex += factor.exponent;
                latex += '}';
            }
            latex += factor.argument;
        });
    });
}

void AppendGroup(std::string& latex, std::string_view text)
{
    latex += '{';
    AppendExpansion(latex, text);
    latex += '}';
}

}  // namespace

std::string Latex(const Formula& formula)
{
    std::string latex;
    latex.reserve(64 + 3 * (formula.line.size() + formula.denominator.size()));
    AppendName(latex, formula.function);
    latex += '(';
    latex += speech::MultipleArgument(formula.n);
    latex += ") = ";
    if (formula.fraction) {
        latex += "\\frac";
        AppendGroup(latex, formula.line);
        AppendGroup(latex, formula.denominator);
    } else if (formula.line.empty()) {
        latex += "{}";
    } else {
        AppendExpansion(latex, formula.line);
    }
    return latex;
}

}  // namespace notation
