// SPDX-License-Identifier: MIT
#include "render/broken_formula.h"

#include "linebreak/line_breaker.h"
#include "render/formula_renderer.h"
#include "render/set_rows.h"
#include "speech/spoken_formula.h"

#include <algorithm>

namespace render {
namespace {

using namespace set_rows;

// Between the "=" and the expansion: a space's advance.
constexpr int kSpaceAfterEquals = 10;
constexpr char kSign = '+';

// One part of the formula broken into lines: each line's text (its signs
// included) and advance.
struct Part {
    std::vector<std::string> texts;
    std::vector<int> advances;
    int widest = 0;
};

// The terms are the texts between the "+" signs; each advances the same
// wherever it stands, as it starts at height 20 after a sign (or at the
// start) and ends at height 20 on an "x" or a digit.
Part BreakPart(const std::string& text, int width)
{
    Part part;
    if (text.empty())
        return part;
    std::vector<std::string> terms;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sign = text.find(kSign, start);
        terms.push_back(text.substr(start, sign - start));
        if (sign == std::string::npos)
            break;
        start = sign + 1;
    }
    std::vector<double> widths;
    for (const std::string& term : terms)
        widths.push_back(RowAdvance(term));
    const int signWidth = RowAdvance(std::string(1, kSign));
    for (const linebreak::Line& line : linebreak::BreakSum(widths, signWidth, width)) {
        std::string row = line.leadingSign ? std::string(1, kSign) : std::string();
        for (int i = line.first; i < line.end; ++i) {
            if (i > line.first)
                row += kSign;
            row += terms[std::size_t(i)];
        }
        if (line.trailingSign)
            row += kSign;
        part.advances.push_back(RowAdvance(row));
        part.widest = std::max(part.widest, part.advances.back());
        part.texts.push_back(std::move(row));
    }
    return part;
}

}  // namespace

std::string LeftSide(const std::string& function, int n)
{
    return function + "(" + speech::MultipleArgument(n) + ")";
}

BrokenFormula BreakFormula(const ShownFormula& formula, int width)
{
    BrokenFormula broken;
    const std::string head = LeftSide(formula.function, formula.n) + " =";
    const int headAdvance = RowAdvance(head);
    // Set first with the left side's row at the top of 0, then moved so that
    // the highest letters stand on the margin.
    const int columnLeft = kMargin + headAdvance + kSpaceAfterEquals;
    const int columnWidth = width - columnLeft - kMargin;
    int right = kMargin + headAdvance;
    int top = 0;
    int bottom = 0;
    // The letters' cells bound it: a dot's tall cell is blank above the
    // letters' top, where its "." sits low, so the formula stands centred by
    // its ink, and a cell cut off up there loses no ink.
    const auto addRow = [&](std::string text, int penX, int textTop, int advance) {
        right = std::max(right, penX + kAdvance + advance);
        top = std::min(top, textTop);
        bottom = std::max(bottom, textTop + kDotHeight - kDotRise);
        broken.rows.push_back({ std::move(text), penX, textTop });
    };

    if (!formula.fraction) {
        const Part line = BreakPart(formula.line, columnWidth);
        broken.lineCount = int(line.texts.size());
        for (int i = broken.lineCount - 1; i >= 0; --i)
            addRow(line.texts[std::size_t(i)], columnLeft - kAdvance, i * kLinePitch,
                line.advances[std::size_t(i)]);
        addRow(head, kMargin - kAdvance, 0, headAdvance);
    } else {
        const Part numerator = BreakPart(formula.line, columnWidth);
        const Part denominator = BreakPart(formula.denominator, columnWidth);
        const int m = int(numerator.texts.size());
        const int d = int(denominator.texts.size());
        broken.numeratorLines = m;
        broken.denominatorLines = d;
        broken.lineCount = m + d;
        const int widest = std::max(numerator.widest, denominator.widest);
        broken.barY = kEqualsAxis;
        const auto centred
            = [&](int advance) { return columnLeft - kAdvance + (widest - advance) / 2; };
        for (int j = d - 1; j >= 0; --j)
            addRow(denominator.texts[std::size_t(j)], centred(denominator.advances[std::size_t(j)]),
                broken.barY + j * kLinePitch, denominator.advances[std::size_t(j)]);
        for (int i = m - 1; i >= 0; --i)
            addRow(numerator.texts[std::size_t(i)], centred(numerator.advances[std::size_t(i)]),
                broken.barY - kNumeratorAboveBar - (m - 1 - i) * kLinePitch,
                numerator.advances[std::size_t(i)]);
        addRow(head, kMargin - kAdvance, 0, headAdvance);
        // The bar reaches from just before the column to just short of the
        // widest line's end, as the formula area's does.
        broken.hasBar = widest > 0;
        broken.rowsBeforeBar = d;
        broken.barLeft = columnLeft - 1;
        broken.barRight = columnLeft + widest - 2;
        bottom = std::max(bottom, broken.barY + 1);
    }
    const int shift = kMargin - top;
    for (SetRow& row : broken.rows)
        row.textTop += shift;
    broken.barY += shift;
    broken.width = right + kMargin;
    broken.height = bottom + shift + kMargin;
    return broken;
}

void DrawBrokenFormula(vcl::TCanvas& canvas, const BrokenFormula& broken, int x, int y)
{
    for (std::size_t i = 0; i <= broken.rows.size(); ++i) {
        if (broken.hasBar && int(i) == broken.rowsBeforeBar)
            for (int barX = broken.barLeft; barX <= broken.barRight; ++barX)
                canvas.SetPixels(x + barX, y + broken.barY, vcl::clBlack);
        if (i == broken.rows.size())
            break;
        const SetRow& row = broken.rows[i];
        canvas.Font()->SetHeight(kTextHeight);
        DrawRow(canvas, row.text, 1, x + row.penX, y + row.textTop, y + row.textTop - kDotRise);
    }
    canvas.Font()->SetHeight(kTextHeight);
}

}  // namespace render
