// SPDX-License-Identifier: MIT
#include "mathset/equation.h"

#include "linebreak/line_breaker.h"
#include "mathset/term_box.h"
#include "notation/expansion_factors.h"
#include "vcl/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mathset {
namespace {

constexpr double kUnlimited = std::numeric_limits<double>::max() / 4;
// From one baseline to the next, as a book's display lines: at least this
// many ems, and a clear gap between one line's ink and the next's.
constexpr double kBaselineSkip = 1.5;
constexpr double kLineGap = 0.3;
// The bar reaches past the longest line of a fraction by this much on each
// side (TeX's null delimiter space).
constexpr double kBarOverhang = 0.12;

double NextBaseline(double baseline, const Box& above, const Box& below)
{
    return baseline + std::max(kBaselineSkip, above.descent + kLineGap + below.ascent);
}

// A side set, its reference baseline at y 0 (a sum's first line; for a
// fraction the baseline the bar stands above at the axis height), its pen
// from x 0 to `width`.
struct Block {
    Box box;
    std::vector<LineBox> lines;  // in ems, as placed in the block
};

struct SumSetter {
    const MathFont& font;
    Box plus = SetRun(font, kPlus);
    Box minus = SetRun(font, kMinus);
    double signWidth = 2 * kMediumSpace + std::max(plus.width, minus.width);

    const Box& Sign(char sign) const { return sign == vcl::kMinusSign ? minus : plus; }

    // The lines of a sum broken for `room` ems, each its own box from pen 0;
    // `terms` gets the number of terms on each.
    std::vector<Box> Break(std::vector<int>& termsOnLine,
        const std::vector<render::EquationTerm>& terms, double room) const
    {
        std::vector<Box> lines;
        termsOnLine.clear();
        if (terms.empty())
            return lines;
        std::vector<Box> boxes;
        std::vector<double> widths;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            std::vector<Atom> atoms = ReadTerm(terms[i].text);
            // A minus before the first term is unary: no space after it.
            if (i == 0 && terms[i].sign == vcl::kMinusSign)
                atoms.insert(atoms.begin(), { AtomClass::Ord, kMinus, {} });
            boxes.push_back(SetAtoms(font, atoms));
            widths.push_back(boxes.back().width);
        }
        for (const linebreak::Line& line : linebreak::BreakSum(widths, signWidth, room)) {
            Box set;
            double x = 0;
            for (int i = line.first; i < line.end; ++i) {
                const char sign = terms[std::size_t(i)].sign;
                if (i > line.first) {
                    x += kMediumSpace;
                    set.Add(Sign(sign), x, 0);
                    x += Sign(sign).width + kMediumSpace;
                } else if (line.leadingSign) {
                    // The sign written again: binary, as if after an empty operand.
                    set.Add(Sign(sign), x, 0);
                    x += Sign(sign).width + kMediumSpace;
                }
                set.Add(boxes[std::size_t(i)], x, 0);
                x += boxes[std::size_t(i)].width;
            }
            if (line.trailingSign) {
                const Box& sign = Sign(terms[std::size_t(line.end)].sign);
                x += kMediumSpace;
                set.Add(sign, x, 0);
                x += sign.width;
            }
            set.width = x;
            lines.push_back(std::move(set));
            termsOnLine.push_back(line.end - line.first);
        }
        return lines;
    }
};

// Lines one under the other from the baseline `first`, each moved right by
// `indent(line)`.
template <typename Indent>
void Stack(Block& block, const std::vector<Box>& lines, const std::vector<int>& terms, int part,
    double first, Indent indent)
{
    double baseline = first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            baseline = NextBaseline(baseline, lines[i - 1], lines[i]);
        const double x = indent(lines[i]);
        block.box.Add(lines[i], x, baseline);
        block.lines.push_back({ x, baseline, lines[i].width, 0, part, terms[i] });
    }
}

// The baseline of the first of `lines` whose last stands at `last`.
double FirstBaselineUp(const std::vector<Box>& lines, double last)
{
    double baseline = last;
    for (std::size_t i = lines.size(); i-- > 1;)
        baseline -= NextBaseline(0, lines[i - 1], lines[i]);
    return baseline;
}

Block SetSide(
    const MathFont& font, const SumSetter& sums, const render::EquationSide& side, double room)
{
    Block block;
    if (!side.fraction) {
        std::vector<int> terms;
        const std::vector<Box> lines = sums.Break(terms, side.numerator, room);
        Stack(block, lines, terms, 0, 0, [](const Box&) { return 0.0; });
        for (const Box& line : lines)
            block.box.width = std::max(block.box.width, line.width);
        return block;
    }
    const MathConstants& c = font.Constants();
    const double inner = room - 2 * kBarOverhang;
    std::vector<int> numeratorTerms, denominatorTerms;
    const std::vector<Box> numerator = sums.Break(numeratorTerms, side.numerator, inner);
    const std::vector<Box> denominator = sums.Break(denominatorTerms, side.denominator, inner);
    double widest = 0;
    for (const Box& line : numerator)
        widest = std::max(widest, line.width);
    for (const Box& line : denominator)
        widest = std::max(widest, line.width);
    const auto centred = [&](const Box& line) { return kBarOverhang + (widest - line.width) / 2; };
    const double thickness = c.fractionRuleThickness;
    const double barTop = -(c.axisHeight + thickness / 2);
    const double barBottom = barTop + thickness;
    if (!numerator.empty()) {
        const double last = std::min(-c.fractionNumeratorShiftUp,
            barTop - c.fractionNumeratorGapMin - numerator.back().descent);
        Stack(block, numerator, numeratorTerms, 0, FirstBaselineUp(numerator, last), centred);
    }
    if (!denominator.empty()) {
        const double first = std::max(c.fractionDenominatorShiftDown,
            barBottom + c.fractionDenominatorGapMin + denominator.front().ascent);
        Stack(block, denominator, denominatorTerms, 1, first, centred);
    }
    block.box.width = widest + 2 * kBarOverhang;
    if (widest > 0) {
        Box bar;
        bar.rules.push_back({ 0, barTop, block.box.width, thickness });
        bar.ascent = -barTop;
        bar.descent = barBottom;
        block.box.Add(bar, 0, 0);
    }
    return block;
}

// Puts `block`, side `side` of the equation, at pen x `x` of a band: a line
// of sides, its blocks on one baseline.
void Place(Block& band, const Block& block, double x, int side)
{
    band.box.Add(block.box, x, 0);
    for (LineBox line : block.lines) {
        line.x += x;
        line.side = side;
        band.lines.push_back(line);
    }
}

}  // namespace

Layout SetEquation(const MathFont& font, const std::vector<render::EquationSide>& sides,
    double width, const SetOptions& options)
{
    const double em = options.em;
    const double margin = options.margin;
    const double limit = width / em - margin;
    const SumSetter sums { font };
    const Box equals = SetRun(font, kEquals);

    std::vector<Block> bands(1);
    double cursor = margin;
    double bandStart = margin;
    double firstEquals = -1;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (i > 0) {
            const bool beside = i == 1 && options.secondSideBeside;
            if (!beside && cursor > bandStart
                && cursor + 2 * kThickSpace + equals.width
                        + SetSide(font, sums, sides[i], kUnlimited).box.width
                    > limit) {
                // Under the first "=" while that leaves half the width, else at the margin.
                bandStart = firstEquals >= 0 && 2 * (limit - firstEquals) >= limit - margin
                    ? firstEquals
                    : margin;
                bands.emplace_back();
                cursor = bandStart;
            } else {
                cursor += kThickSpace;
            }
            if (firstEquals < 0)
                firstEquals = cursor;
            Block sign;
            sign.box = equals;
            Place(bands.back(), sign, cursor, int(i));
            cursor += equals.width + kThickSpace;
        }
        const Block block = SetSide(font, sums, sides[i], limit - cursor);
        Place(bands.back(), block, cursor, int(i));
        cursor += block.box.width;
    }

    // Bands one under the other, the whole then moved so that its ink stands
    // on the margin.
    Box whole;
    std::vector<LineBox> lines;
    double baseline = 0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (b > 0)
            baseline = NextBaseline(baseline, bands[b - 1].box, bands[b].box);
        whole.Add(bands[b].box, 0, baseline);
        for (LineBox line : bands[b].lines) {
            line.baseline += baseline;
            lines.push_back(line);
        }
    }
    double left = margin;
    double right = margin;
    for (const BoxGlyph& glyph : whole.glyphs) {
        const InkBox ink = font.Ink(glyph.index);
        left = std::min(left, glyph.x + ink.left * glyph.scale);
        right = std::max(right, glyph.x + ink.right * glyph.scale);
    }
    for (const BoxRule& rule : whole.rules)
        right = std::max(right, rule.x + rule.width);
    for (const LineBox& line : lines)
        right = std::max(right, line.x + line.width);

    const double shiftX = margin - std::min(left, margin);
    const double shiftY = margin + whole.ascent;
    Layout layout;
    for (const BoxGlyph& glyph : whole.glyphs)
        layout.glyphs.push_back(
            { glyph.index, (glyph.x + shiftX) * em, (glyph.y + shiftY) * em, glyph.scale * em });
    for (const BoxRule& rule : whole.rules)
        layout.rules.push_back(
            { (rule.x + shiftX) * em, (rule.y + shiftY) * em, rule.width * em, rule.height * em });
    std::stable_sort(lines.begin(), lines.end(),
        [](const LineBox& a, const LineBox& b) { return a.baseline < b.baseline; });
    for (const LineBox& line : lines)
        layout.lines.push_back({ (line.x + shiftX) * em, (line.baseline + shiftY) * em,
            line.width * em, line.side, line.part, line.terms });
    // Whole layout pixels, so that a bitmap of the extent holds it exactly.
    layout.width = std::ceil((right + shiftX + margin) * em);
    layout.height = std::ceil((whole.ascent + whole.descent + 2 * margin) * em);
    layout.baseline = shiftY * em;
    return layout;
}

std::vector<render::EquationSide> SidesOf(const engine::ShownFormula& formula)
{
    const auto terms = [](const std::string& text) {
        std::vector<render::EquationTerm> sum;
        notation::ForEachPart(
            text, notation::kTermSeparator, [&](std::string_view term, std::size_t) {
                sum.push_back({ sum.empty() ? '\0' : notation::kTermSeparator, std::string(term) });
            });
        return sum;
    };
    render::EquationSide head;
    head.numerator.push_back({ '\0', render::LeftSide(formula) });
    render::EquationSide expansion;
    expansion.numerator = terms(formula.line);
    if (formula.fraction) {
        expansion.denominator = terms(formula.denominator);
        expansion.fraction = true;
    }
    return { head, expansion };
}

}  // namespace mathset
