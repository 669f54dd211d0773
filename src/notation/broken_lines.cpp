// SPDX-License-Identifier: MIT
#include "notation/broken_lines.h"

#include "notation/expansion_factors.h"
#include "notation/latex_widths.h"

namespace notation {
namespace {

namespace widths = latex_widths;

// Splits an expansion at its plus signs, measures the terms in points and chooses its lines.
// BreakLikeLatex works out the room, and Break calls BreakSum only when one line is too wide. The
// terms are views, so the formula's text must outlive the result.
ExpansionLines Break(std::string_view text, double room, double brokenWidth)
{
    ExpansionLines expansion;
    ForEachPart(text, kTermSeparator,
        [&](std::string_view term, std::size_t) { expansion.terms.push_back(term); });
    std::vector<double> termWidths;
    for (const std::string_view term : expansion.terms)
        termWidths.push_back(widths::Term(term));
    const int count = int(termWidths.size());
    const double oneLine = linebreak::LineWidth(termWidths, widths::kSign, 0, count, false, false);
    // Tested against the full room, since only a broken sum pays for aligned's side spaces: with
    // 242.6 of room, a 240 pt sum stays whole though brokenWidth is about 239.27.
    if (oneLine <= room) {
        expansion.lines.push_back({ 0, count, false, false, oneLine });
        return expansion;
    }
    expansion.lines = linebreak::BreakSum(termWidths, widths::kSign, brokenWidth);
    expansion.broken = true;
    return expansion;
}

}  // namespace

// Broken lines are the cells of amsmath's aligned, which sets thin spaces
// each side of itself; a fraction's parts have its null delimiters beside them.
FormulaLines BreakLikeLatex(const engine::ShownFormula& formula)
{
    const double room
        = widths::kLine - widths::LeftSide(NameOf(formula.function, formula.naming), formula.n);
    const double partRoom = formula.fraction ? room - widths::kFractionSides : room;
    FormulaLines lines;
    lines.line = Break(formula.line, partRoom, partRoom - widths::kAlignedSides);
    // Without a fraction the denominator keeps no lines, so check formula.fraction before reading
    // its first one.
    if (formula.fraction)
        lines.denominator = Break(formula.denominator, partRoom, partRoom - widths::kAlignedSides);
    return lines;
}

}  // namespace notation
