// SPDX-License-Identifier: MIT
#include "linebreak/line_breaker.h"
#include "notation/expansion_factors.h"
#include "notation/formula_notation.h"
#include "notation/latex_widths.h"
#include "speech/spoken_formula.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace notation {
namespace {

namespace widths = latex_widths;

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

std::vector<std::string_view> Terms(std::string_view text)
{
    std::vector<std::string_view> terms;
    ForEachPart(
        text, kTermSeparator, [&](std::string_view term, std::size_t) { terms.push_back(term); });
    return terms;
}

std::vector<double> TermWidths(const std::vector<std::string_view>& terms)
{
    std::vector<double> termWidths;
    for (const std::string_view term : terms)
        termWidths.push_back(widths::Term(term));
    return termWidths;
}

// The width of the expansion set as one line.
double OneLineWidth(std::string_view text)
{
    const std::vector<double> termWidths = TermWidths(Terms(text));
    return linebreak::LineWidth(termWidths, widths::kSign, 0, int(termWidths.size()), false, false);
}

// The expansion in lines no wider than `width`, each continued line closed
// by "+" and the next begun with it again; the lines are the right-hand
// cells of an aligned environment, `head` (if any) the left cell of the first.
void AppendBrokenExpansion(
    std::string& latex, std::string_view text, double width, std::string_view head)
{
    const std::vector<std::string_view> terms = Terms(text);
    latex += "\\begin{aligned}";
    latex += head;
    for (const linebreak::Line& line :
        linebreak::BreakSum(TermWidths(terms), widths::kSign, width)) {
        // "{}" makes the sign a binary one at either end of a line.
        latex += line.leadingSign ? "\\\\&{}+" : "&";
        for (int i = line.first; i < line.end; ++i) {
            if (i > line.first)
                latex += '+';
            AppendTerm(latex, terms[std::size_t(i)]);
        }
        if (line.trailingSign)
            latex += "+{}";
    }
    latex += "\\end{aligned}";
}

void AppendExpansion(std::string& latex, std::string_view text, double width)
{
    if (OneLineWidth(text) <= width) {
        ForEachPart(text, kTermSeparator, [&](std::string_view term, std::size_t index) {
            if (index > 0)
                latex += '+';
            AppendTerm(latex, term);
        });
        return;
    }
    AppendBrokenExpansion(latex, text, width - widths::kAlignedSides, "");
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
    const double room
        = widths::kLine - widths::LeftSide(NameOf(formula.function, formula.naming), formula.n);
    if (formula.fraction) {
        AppendHead(latex, formula);
        const double partRoom = room - widths::kFractionSides;
        latex += "\\frac{";
        AppendExpansion(latex, formula.line, partRoom);
        latex += "}{";
        AppendExpansion(latex, formula.denominator, partRoom);
        latex += '}';
    } else if (formula.line.empty()) {
        AppendHead(latex, formula);
        latex += "{}";
    } else if (OneLineWidth(formula.line) <= room) {
        AppendHead(latex, formula);
        AppendExpansion(latex, formula.line, room);
    } else {
        std::string head;
        AppendHead(head, formula);
        head += "{}";
        AppendBrokenExpansion(latex, formula.line, room - widths::kAlignedSides, head);
    }
    return latex;
}

}  // namespace notation
