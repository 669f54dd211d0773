// SPDX-License-Identifier: MIT
#include "render/broken_formula.h"

#include "linebreak/line_breaker.h"
#include "render/formula_renderer.h"

#include <algorithm>

namespace render {
namespace {

constexpr int kTextHeight = 20;
// The first character of a row stands one advance (10) right of its start
// pen x, and a row's box ends one advance right of its end pen x: the box
// spans the row's advances, as the formula area steps them.
constexpr int kAdvance = 10;
// Dots of "*" have their 40-pixel cell this much above the letters' top.
constexpr int kDotHeight = 40;
constexpr int kDotRise = 19;
// No character cell is wider than this, so a row's ink ends within 6 pixels
// of its box.
constexpr int kWidestCell = 16;
// White round the formula's cells, wider than any cell reaches out of its box.
constexpr int kMargin = 12;
static_assert(kMargin >= kWidestCell - kAdvance);
// From one line's letters' top to the next: the dots' tall cells overlap
// the line above by 9 rows, which are blank in them (rows are drawn bottom to
// top for that).
constexpr int kLinePitch = 30;
// A fraction as the formula area draws it: the numerator's letters 22 above
// the bar, the denominator's cells starting on the bar's row (the bar is
// drawn after them).
constexpr int kNumeratorAboveBar = 22;
// The left side's "=" has its two strokes about this far below its cell's
// top, so the side stands with them round the bar.
constexpr int kEqualsAxis = 10;
// Between the "=" and the expansion: a space's advance.
constexpr int kSpaceAfterEquals = 10;
constexpr char kSign = '+';

// Lets DrawRow step its pen without drawing anything.
class PenOnly final : public vcl::TCanvas {
public:
    void TextOut(int, int, const std::string&) override { }
    void FloodFill(int, int, vcl::TColor, vcl::TFillStyle) override { }
    vcl::TColor Pixels(int, int) const override { return vcl::clWhite; }
    void SetPixels(int, int, vcl::TColor) override { }
};

// How far a row of `text` moves the pen: its box's width.
int Advance(const std::string& text)
{
    PenOnly pen;
    pen.Font()->SetHeight(kTextHeight);
    return DrawRow(pen, text, 1, 0, 0, 0);
}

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
        widths.push_back(Advance(term));
    const int signWidth = Advance(std::string(1, kSign));
    for (const linebreak::Line& line : linebreak::BreakSum(widths, signWidth, width)) {
        std::string row = line.leadingSign ? std::string(1, kSign) : std::string();
        for (int i = line.first; i < line.end; ++i) {
            if (i > line.first)
                row += kSign;
            row += terms[std::size_t(i)];
        }
        if (line.trailingSign)
            row += kSign;
        part.advances.push_back(Advance(row));
        part.widest = std::max(part.widest, part.advances.back());
        part.texts.push_back(std::move(row));
    }
    return part;
}

}  // namespace

std::string LeftSide(const std::string& function, int n)
{
    return function + "(" + (n == 1 ? std::string() : std::to_string(n)) + "x)";
}

BrokenFormula BreakFormula(const ShownFormula& formula, int width)
{
    BrokenFormula broken;
    const std::string head = LeftSide(formula.function, formula.n) + " =";
    const int headAdvance = Advance(head);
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
