// SPDX-License-Identifier: MIT
// The book typesetter's layout of the whole formulas: broken to every width
// the view can have, every line within it, nothing lost or drawn outside.
#include "engine/shown_formula.h"
#include "mathset/equation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

engine::ShownFormula Formula(const std::string& function, int n)
{
    return engine::Expand(
        *engine::FunctionNamed(function, engine::kRussianNaming), n, engine::kRussianNaming);
}

// Each test stops before its body without the program's math font.
class SetEquation : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(found_, nullptr) << mathset::MathFont::MissingMessage(); }
    const mathset::MathFont& Font() const { return *found_; }

private:
    const mathset::MathFont* found_ = mathset::MathFont::Default();
};

constexpr mathset::SetOptions kView { .secondSideBeside = true };

int Terms(const std::string& text) { return int(std::count(text.begin(), text.end(), '+')) + 1; }

// The lines of the expansion, side 1 of the view's formula.
std::vector<mathset::LineBox> ExpansionLines(const mathset::Layout& layout)
{
    std::vector<mathset::LineBox> lines;
    for (const mathset::LineBox& line : layout.lines)
        if (line.side == 1)
            lines.push_back(line);
    return lines;
}

// Every line of every formula, broken for every width from 150 to 1400 layout
// pixels, is no wider than the room beside "th(7x) =" unless it holds one
// term alone, and starts
// beside "th(7x) ="; broken, a formula keeps every glyph it has on one line
// and writes one sign more for each line it adds.
TEST_F(SetEquation, BreaksEveryFormulaWithinEveryWidthLosingNothing)
{
    const mathset::MathFont& font = Font();
    const double margin = kView.margin * kView.em;
    for (const std::string function : { "ch", "sh", "th", "cth" })
        for (int n = 5; n <= 20; ++n) {
            const engine::ShownFormula formula = Formula(function, n);
            const auto sides = mathset::SidesOf(formula);
            const mathset::Layout whole = mathset::SetEquation(font, sides, 1e6, kView);
            const auto wholeLines = ExpansionLines(whole);
            ASSERT_EQ(wholeLines.size(), formula.fraction ? 2u : 1u) << function << n;
            double column = wholeLines.front().x;
            for (const mathset::LineBox& line : wholeLines)
                column = std::min(column, line.x);
            for (int width = 150; width <= 1400; width += 10) {
                const mathset::Layout broken = mathset::SetEquation(font, sides, width, kView);
                SCOPED_TRACE(function + std::to_string(n) + " at " + std::to_string(width));
                const auto lines = ExpansionLines(broken);
                const std::size_t added = lines.size() - wholeLines.size();
                EXPECT_EQ(broken.glyphs.size(), whole.glyphs.size() + added);
                int terms = 0;
                for (const mathset::LineBox& line : lines) {
                    terms += line.terms;
                    EXPECT_GE(line.x, column - 1e-9);
                    // A fraction's lines stand centred under its widest, which may
                    // be a term too wide by itself: each line is measured alone.
                    if (line.width > width - margin - column + 1e-9) {
                        EXPECT_EQ(line.terms, 1) << "a line at " << line.baseline;
                    }
                }
                EXPECT_EQ(terms,
                    Terms(formula.line) + (formula.fraction ? Terms(formula.denominator) : 0));
            }
        }
}

// Whatever the width, no glyph's ink and no bar reaches out of the extent,
// and the margin stays blank round the ink.
TEST_F(SetEquation, KeepsAllInkInsideTheMargin)
{
    const mathset::MathFont& font = Font();
    for (const std::string function : { "ch", "th", "cth" })
        for (const int width : { 200, 500, 5000 }) {
            const mathset::Layout layout
                = mathset::SetEquation(font, mathset::SidesOf(Formula(function, 20)), width, kView);
            const double margin = kView.margin * kView.em - 1e-6;
            double top = layout.height, bottom = 0, left = layout.width, right = 0;
            for (const mathset::Glyph& glyph : layout.glyphs) {
                const mathset::InkBox ink = font.Ink(glyph.index);
                left = std::min(left, glyph.x + ink.left * glyph.size);
                right = std::max(right, glyph.x + ink.right * glyph.size);
                top = std::min(top, glyph.y - ink.top * glyph.size);
                bottom = std::max(bottom, glyph.y - ink.bottom * glyph.size);
            }
            for (const mathset::Rule& rule : layout.rules) {
                left = std::min(left, rule.x);
                right = std::max(right, rule.x + rule.width);
            }
            SCOPED_TRACE(function + " at " + std::to_string(width));
            EXPECT_GE(left, margin);
            EXPECT_GE(top, margin);
            EXPECT_LE(right, layout.width - margin);
            EXPECT_LE(bottom, layout.height - margin);
        }
}

// A broken sum's lines start under its first character; a fraction's lines
// stand centred over its bar, which is as long as the longest with a little
// to spare each side.
TEST_F(SetEquation, AlignsBrokenLinesUnderTheFirstAndCentresAFractionsOverItsBar)
{
    const mathset::MathFont& font = Font();
    const mathset::Layout sum
        = mathset::SetEquation(font, mathset::SidesOf(Formula("ch", 20)), 500, kView);
    const auto sumLines = ExpansionLines(sum);
    ASSERT_GT(sumLines.size(), 3u);
    for (const mathset::LineBox& line : sumLines)
        EXPECT_DOUBLE_EQ(line.x, sumLines.front().x);

    const mathset::Layout fraction
        = mathset::SetEquation(font, mathset::SidesOf(Formula("cth", 20)), 600, kView);
    ASSERT_EQ(fraction.rules.size(), 1u);
    const mathset::Rule& bar = fraction.rules.front();
    double widest = 0;
    const auto fractionLines = ExpansionLines(fraction);
    ASSERT_GT(fractionLines.size(), 4u);
    for (const mathset::LineBox& line : fractionLines) {
        EXPECT_NEAR(line.x + line.width / 2, bar.x + bar.width / 2, 1e-6) << line.baseline;
        widest = std::max(widest, line.width);
    }
    EXPECT_GT(bar.width, widest);
    EXPECT_LT(bar.width, widest + 0.5 * kView.em);
}

}  // namespace
