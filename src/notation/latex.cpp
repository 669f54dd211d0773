// SPDX-License-Identifier: MIT
#include "notation/broken_lines.h"
#include "notation/expansion_factors.h"
#include "notation/formula_notation.h"
#include "speech/spoken_formula.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace notation {
namespace {

// LaTeX has commands of its own for the international names, \cosh, \sinh,
// \tanh and \coth, as amsmath's \operatorname sets the others (ch, sh, th,
// cth): the same upright name, the same spaces.
void AppendName(std::string& latex, std::string_view name)
{
    constexpr std::string_view kLatexNames[] = { "cosh", "sinh", "tanh", "coth" };
    if (std::find(std::begin(kLatexNames), std::end(kLatexNames), name) != std::end(kLatexNames)) {
        latex += '\\';
        latex += name;
        return;
    }
    latex += "\\operatorname{";
    latex += name;
    latex += '}';
}

// Factors stand side by side, as in print: "190\operatorname{ch}^{18}x\operatorname{sh}^{2}x".
void AppendTerm(std::string& latex, std::string_view term)
{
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
        } else if (std::isalpha(static_cast<unsigned char>(latex.back()))) {
            latex += ' ';  // "\\cosh x": the argument is no part of the command's name
        }
        latex += factor.argument;
    });
}

// The expansion on one line, or in lines each closed by "+" when another
// follows, and the next begun with it again: the right-hand cells of an
// aligned environment, `head` (if any) the left cell of the first.
void AppendExpansion(std::string& latex, const ExpansionLines& expansion, std::string_view head)
{
    if (expansion.broken) {
        latex += "\\begin{aligned}";
        latex += head;
    }
    for (const linebreak::Line& line : expansion.lines) {
        // "{}" makes the sign a binary one at either end of a line.
        if (expansion.broken)
            latex += line.leadingSign ? "\\\\&{}+" : "&";
        for (int i = line.first; i < line.end; ++i) {
            if (i > line.first)
                latex += '+';
            AppendTerm(latex, expansion.terms[std::size_t(i)]);
        }
        if (line.trailingSign)
            latex += "+{}";
    }
    if (expansion.broken)
        latex += "\\end{aligned}";
}

void AppendHead(std::string& latex, const engine::ShownFormula& formula)
{
    AppendName(latex, NameOf(formula.function, formula.naming));
    latex += '(';
    latex += speech::MultipleArgument(formula.n);
    latex += ") = ";
}

}  // namespace

// A formula wider than a page's line is broken between its terms: a sum as
// one aligned environment under its left side, a fraction's numerator and
// denominator each as one of their own.
std::string Latex(const engine::ShownFormula& formula)
{
    std::string latex;
    latex.reserve(64 + 3 * (formula.line.size() + formula.denominator.size()));
    const FormulaLines lines = BreakLikeLatex(formula);
    std::string head;
    AppendHead(head, formula);
    if (formula.fraction) {
        latex += head;
        latex += "\\frac{";
        AppendExpansion(latex, lines.line, "");
        latex += "}{";
        AppendExpansion(latex, lines.denominator, "");
        latex += '}';
    } else if (formula.line.empty()) {
        latex += head;
        latex += "{}";
    } else if (!lines.line.broken) {
        latex += head;
        AppendExpansion(latex, lines.line, "");
    } else {
        head += "{}";
        AppendExpansion(latex, lines.line, head);
    }
    return latex;
}

}  // namespace notation
