// SPDX-License-Identifier: MIT
#include "render/equation_layout.h"

#include "linebreak/line_breaker.h"
#include "render/formula_renderer.h"
#include "render/set_rows.h"

#include <algorithm>
#include <limits>

namespace render {
namespace {

using namespace set_rows;

constexpr int kGap = 10;  // on each side of an "="
// Room for measuring a side unbroken; the division leaves headroom for sums made with it.
constexpr int kUnlimited = std::numeric_limits<int>::max() / 4;

bool HasDots(const std::string& text) { return text.find('*') != std::string::npos; }

// Rows and bars of one side, its box starting at x 0 and its first line's
// letters at y 0.
struct Block {
    std::vector<SetRow> rows;
    std::vector<SetBar> bars;
    int width = 0;
    int lineCount = 0;
};

// A sum broken for `room`: each line's text and advance.
struct Lines {
    std::vector<std::string> texts;
    std::vector<int> advances;
    int widest = 0;
};

// Measures the terms, lets BreakSum choose the breaks, then builds each line's text with its
// signs. No terms give no lines and a widest of 0.
Lines BreakTerms(const std::vector<EquationTerm>& terms, int room)
{
    Lines lines;
    if (terms.empty())
        return lines;
    std::vector<double> widths;
    // BreakSum is given sign widths only between terms, so a minus before the first term is
    // counted as part of that term.
    for (std::size_t i = 0; i < terms.size(); ++i)
        widths.push_back(
            RowAdvance((i == 0 && terms[i].sign == vcl::kMinusSign ? std::string(1, vcl::kMinusSign)
                                                                   : std::string())
                + terms[i].text));
    const int signWidth = RowAdvance("+");
    for (const linebreak::Line& line : linebreak::BreakSum(widths, signWidth, room)) {
        std::string text;
        for (int i = line.first; i < line.end; ++i) {
            const EquationTerm& term = terms[std::size_t(i)];
            // A term's own sign goes before it inside a line, at the start of a continued line,
            // and on the very first term. Terms a, +b, -c broken after b read "a+b-" and "-c".
            if (term.sign != 0 && (i > line.first || line.leadingSign || i == 0))
                text += term.sign;
            text += term.text;
        }
        // line.end is one past the line's last term, so the sign repeated here is that of the term
        // opening the next line.
        if (line.trailingSign)
            text += terms[std::size_t(line.end)].sign;
        lines.advances.push_back(RowAdvance(text));
        lines.widest = std::max(lines.widest, lines.advances.back());
        lines.texts.push_back(std::move(text));
    }
    return lines;
}

Block SetSide(const EquationSide& side, int room)
{
    Block block;
    if (!side.fraction) {
        const Lines lines = BreakTerms(side.numerator, room);
        // The pen starts one advance left of the box; SetEquationFor adds that advance back when
        // it measures a row's right end.
        for (std::size_t i = 0; i < lines.texts.size(); ++i)
            block.rows.push_back({ lines.texts[i], -kAdvance, int(i) * kLinePitch });
        block.width = lines.widest;
        block.lineCount = int(lines.texts.size());
        return block;
    }
    const Lines numerator = BreakTerms(side.numerator, room);
    const Lines denominator = BreakTerms(side.denominator, room);
    const int widest = std::max(numerator.widest, denominator.widest);
    // With a widest line of 100, a line of 70 starts 15 in; an odd pixel is left on the right.
    const auto centred = [&](int advance) { return -kAdvance + (widest - advance) / 2; };
    const int m = int(numerator.texts.size());
    // The numerator stacks upwards: its last line keeps a fixed distance above the bar, and with
    // three lines the first is two pitches higher still.
    for (int i = 0; i < m; ++i)
        block.rows.push_back(
            { numerator.texts[std::size_t(i)], centred(numerator.advances[std::size_t(i)]),
                kEqualsAxis - kNumeratorAboveBar - (m - 1 - i) * kLinePitch });
    for (std::size_t j = 0; j < denominator.texts.size(); ++j)
        block.rows.push_back({ denominator.texts[j], centred(denominator.advances[j]),
            kEqualsAxis + int(j) * kLinePitch });
    // As the formula area's bar: from just before the box to just short of its end.
    if (widest > 0)
        block.bars.push_back({ kEqualsAxis, -1, widest - 2 });
    block.width = widest;
    block.lineCount = m + int(denominator.texts.size());
    return block;
}

// The letters' extent of the rows and bars of one line of sides.
struct Band {
    std::vector<SetRow> rows;
    std::vector<SetBar> bars;
    // Relative to the band's own first line; starting from one text height keeps even an empty
    // band a full row tall.
    int top = 0;
    int bottom = kTextHeight;
};

// Shifts copies of the block sideways only, so one block, such as the "=", can be placed
// repeatedly. Vertical places stay relative to the band until the bands are stacked.
void Place(Band& band, const Block& block, int x)
{
    for (SetRow row : block.rows) {
        row.penX += x;
        band.top = std::min(band.top, row.textTop);
        band.bottom = std::max(band.bottom, row.textTop + kTextHeight);
        band.rows.push_back(std::move(row));
    }
    for (SetBar bar : block.bars) {
        bar.left += x;
        bar.right += x;
        band.bottom = std::max(band.bottom, bar.y + 1);
        band.bars.push_back(bar);
    }
}

}  // namespace

// Works in two passes: sides are first placed left to right in bands, a new band starting where
// the next side would not fit whole, then the bands are stacked and everything is moved inside the
// margins. The final width comes from what was placed, so a term too wide for its room can make it
// exceed `width`.
SetEquation SetEquationFor(const std::vector<EquationSide>& sides, int width)
{
    SetEquation set;
    const int limit = width - kMargin;
    const int equalsAdvance = RowAdvance("=");
    const Block equals { { { "=", -kAdvance, 0 } }, {}, equalsAdvance, 0 };
    std::vector<Band> bands(1);
    int cursor = kMargin;
    int bandStart = kMargin;
    int firstEquals = -1;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (i > 0) {
            const int unbroken = SetSide(sides[i], kUnlimited).width;
            // The first test avoids leaving an empty band behind. The second counts the "=" with a
            // gap on both sides, so a side that passes it also fits the room given below and stays
            // on one line.
            if (cursor > bandStart && cursor + 2 * kGap + equalsAdvance + unbroken > limit) {
                // Under the first "=" while that leaves half the width, else at the margin.
                bandStart = firstEquals >= 0 && 2 * (limit - firstEquals) >= limit - kMargin
                    ? firstEquals
                    : kMargin;
                bands.emplace_back();
                // No gap is added here, so the "=" stands exactly under the first one.
                cursor = bandStart;
            } else {
                cursor += kGap;
            }
            if (firstEquals < 0)
                firstEquals = cursor;
            Place(bands.back(), equals, cursor);
            cursor += equalsAdvance + kGap;
        }
        // A side too wide even for a fresh band is broken between its terms here.
        const Block block = SetSide(sides[i], limit - cursor);
        Place(bands.back(), block, cursor);
        set.lineCount += block.lineCount;
        cursor += block.width;
    }

    // Bands one under the other, a line's pitch apart; then the whole moved
    // so that its highest cell, a dot's perhaps, stands on the margin.
    int offset = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        Band& band = bands[b];
        // Two plain bands end up exactly kLinePitch apart; a fraction's numerator, with its
        // negative top, pushes its band further down.
        if (b > 0)
            offset += bands[b - 1].bottom + (kLinePitch - kTextHeight) - band.top;
        for (SetRow& row : band.rows) {
            row.textTop += offset;
            const bool dots = HasDots(row.text);
            // Stacking ignored the tall dot cells, but the outer bounds include them.
            top = std::min(top, dots ? row.textTop - kDotRise : row.textTop);
            bottom = std::max(bottom, row.textTop + (dots ? kDotHeight - kDotRise : kTextHeight));
            right = std::max(right, row.penX + kAdvance + RowAdvance(row.text));
            set.rows.push_back(std::move(row));
        }
        for (SetBar& bar : band.bars) {
            bar.y += offset;
            bottom = std::max(bottom, bar.y + 1);
            // A bar's right end is inclusive, hence the extra pixel.
            right = std::max(right, bar.right + 1);
            set.bars.push_back(bar);
        }
    }
    const int shift = kMargin - top;
    for (SetRow& row : set.rows)
        row.textTop += shift;
    for (SetBar& bar : set.bars)
        bar.y += shift;
    // Lower rows come first because a dot's opaque cell reaches into the row above, which must be
    // drawn after it. Rows at the same height keep their left-to-right order.
    std::stable_sort(set.rows.begin(), set.rows.end(),
        [](const SetRow& a, const SetRow& b) { return a.textTop > b.textTop; });
    set.width = right + kMargin;
    set.height = bottom + shift + kMargin;
    return set;
}

void DrawSetEquation(vcl::TCanvas& canvas, const SetEquation& set, int x, int y)
{
    for (const SetRow& row : set.rows) {
        canvas.Font()->SetHeight(kTextHeight);
        DrawRow(canvas, row.text, 1, x + row.penX, y + row.textTop, y + row.textTop - kDotRise);
    }
    // Bars come last, so no row's opaque cells can cover them.
    for (const SetBar& bar : set.bars)
        for (int barX = bar.left; barX <= bar.right; ++barX)
            canvas.SetPixels(x + barX, y + bar.y, vcl::clBlack);
    canvas.Font()->SetHeight(kTextHeight);
}

}  // namespace render
