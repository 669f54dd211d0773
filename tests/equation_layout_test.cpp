// SPDX-License-Identifier: MIT
// What the derivation's formulas add to the typesetter: an exponent after a
// closing parenthesis ends at the next character, "e^x" and "e^−x" raise
// their "x"; and an equation of several sides set for a width: sides on one
// line while they fit, then each starting its line with "=", sums broken
// between terms with the sign (a "+" or a "−") written again, every fraction
// with its own bar, nothing drawn beyond the extent.
#include "render/equation_layout.h"
#include "render/formula_renderer.h"

#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using render::EquationSide;
using render::EquationTerm;

constexpr char kMinus = vcl::kMinusSign;
// Room allowed for one drawn letter when a cell's right edge is checked, as a recorded cell has a
// height but no width.
constexpr int kWidestCell = 16;

TEST(Typesetter, RaisesTheExponentsTheDerivationWrites)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<TextCall> cells;
    };
    const std::string minus(1, kMinus);
    // Each cell is a letter with its x, its top and its font height. Raised letters keep the top
    // of 20 and are told by their height of 8. In the last case the blank at x = 80 is back at
    // full height, which shows that the exponent "12" ended before it.
    const Case cases[] = {
        { "e to the x", "e^x", { { "e", 12, 20, 20 }, { "x", 22, 20, 8 } } },
        { "e to the minus x, then a sign", "e^" + minus + "x+1",
            { { "e", 12, 20, 20 }, { minus, 22, 20, 8 }, { "x", 27, 20, 8 }, { "+", 37, 20, 20 },
                { "1", 47, 20, 20 } } },
        { "a group's exponent ends at the blank", "(ch x)^12 =",
            { { "(", 12, 20, 20 }, { "c", 17, 20, 20 }, { "h", 27, 20, 20 }, { " ", 37, 20, 20 },
                { "x", 42, 20, 20 }, { ")", 52, 20, 20 }, { "1", 62, 20, 8 }, { "2", 70, 20, 8 },
                { " ", 80, 20, 20 }, { "=", 85, 20, 20 } } },
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.Font()->SetHeight(20);
        render::DrawRow(canvas, c.text, 1, 2, 20, 1);
        EXPECT_EQ(canvas.texts, c.cells) << c.name;
        // Exponents are drawn with a smaller font, so the height has to be put back for whatever
        // is drawn next on the canvas.
        EXPECT_EQ(canvas.Font()->Height(), 20) << c.name;
    }
}

// Builds a sum whose first term has no sign, written as a zero character. With alternating set,
// the terms at odd places get the minus: three texts a, b, c become a − b + c.
std::vector<EquationTerm> Terms(std::vector<std::string> texts, bool alternating = false)
{
    std::vector<EquationTerm> terms;
    for (std::size_t i = 0; i < texts.size(); ++i)
        terms.push_back(
            { i == 0 ? '\0' : (alternating && i % 2 == 1 ? kMinus : '+'), std::move(texts[i]) });
    return terms;
}

// A plain side has an empty lower part and the flag unset; Fraction fills both parts and sets it.
EquationSide Sum(std::vector<EquationTerm> terms) { return { std::move(terms), {}, false }; }
EquationSide Fraction(std::vector<EquationTerm> top, std::vector<EquationTerm> bottom)
{
    return { std::move(top), std::move(bottom), true };
}

// The rows the set equation draws, by their letters' top, left to right.
std::map<int, std::vector<render::SetRow>> Lines(const render::SetEquation& set)
{
    std::map<int, std::vector<render::SetRow>> lines;
    // Rows with the same top form one line. The map's order then gives the lines from top to
    // bottom, whatever order the layout stored them in.
    for (const render::SetRow& row : set.rows)
        lines[row.textTop].push_back(row);
    for (auto& [top, rows] : lines)
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.penX < b.penX; });
    return lines;
}

// The sum (ch x − sh x)⁶ expands into, seven terms with alternating signs.
std::vector<EquationTerm> Alternating()
{
    // The signs come from the position, so the odd powers of sh, at places 1, 3 and 5, are the
    // negative ones.
    return Terms({ "ch^6x", "6*ch^5x*sh x", "15*ch^4x*sh^2x", "20*ch^3x*sh^3x", "15*ch^2x*sh^4x",
                     "6*ch x*sh^5x", "sh^6x" },
        true);
}

TEST(EquationLayout, SidesShareALineWhileTheyFit)
{
    const render::SetEquation set = render::SetEquationFor(
        { Sum(Terms({ "ch x", "sh x" })), Sum({ { '\0', "e^x" } }) }, 1000);
    const auto lines = Lines(set);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<render::SetRow>& rows = lines.begin()->second;
    // A whole sum is one row, and the equals sign between two sides is a row of its own, so two
    // sides make three rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "ch x+sh x");
    EXPECT_EQ(rows[1].text, "=");
    EXPECT_EQ(rows[2].text, "e^x");
    // The reported width is what the equation takes up, not the width it was offered.
    EXPECT_LT(set.width, 1000);
}

TEST(EquationLayout, ASideThatDoesNotFitStartsItsLineWithTheEqualsSignUnderTheFirst)
{
    const std::vector<EquationSide> sides
        = { Sum({ { '\0', "(ch x" + std::string(1, kMinus) + "sh x)^6" } }), Sum(Alternating()),
              Sum(Terms({ "ch(6x)", "sh(6x)" }, true)) };
    // The width of 700 is too small for the seven-term sum to stay on one line with the others.
    const render::SetEquation set = render::SetEquationFor(sides, 700);
    std::vector<int> equalsX;
    for (const auto& [top, rows] : Lines(set))
        for (const render::SetRow& row : rows) {
            if (row.text == "=")
                equalsX.push_back(row.penX);
        }
    // Three sides have two equals signs between them; the count must hold before both are indexed
    // below.
    ASSERT_EQ(equalsX.size(), 2u);
    // Equal x positions mean that the signs stand in one column.
    EXPECT_EQ(equalsX[0], equalsX[1]);
    // The long sum is broken in its own lines, under its first term.
    EXPECT_GE(set.lineCount, 4);
}

TEST(EquationLayout, BrokenSumsKeepEveryTermWholeWithTheSignWrittenAgain)
{
    // The widths run from one that forces many breaks to one that leaves the sum on a single line,
    // where no sign is repeated.
    for (const int width : { 200, 320, 500, 2000 }) {
        const render::SetEquation set = render::SetEquationFor({ Sum(Alternating()) }, width);
        std::string joined;
        const auto lines = Lines(set);
        for (auto it = lines.begin(); it != lines.end(); ++it) {
            // With one side and no fraction, each line holds a single row, so the first is the
            // whole line.
            std::string text = it->second.at(0).text;
            if (it != lines.begin()) {
                // At a break the sign ends one line and opens the next: "ch^6x−" is followed by a
                // line starting with "−6*ch^5x*sh x". Dropping the second copy lets the joined
                // lines be compared with the unbroken sum.
                ASSERT_EQ(text[0], joined.back()) << width << ": the sign is written again";
                text.erase(0, 1);
            }
            joined += text;
        }
        EXPECT_EQ(joined,
            "ch^6x" + std::string(1, kMinus) + "6*ch^5x*sh x+15*ch^4x*sh^2x" + kMinus
                + "20*ch^3x*sh^3x+15*ch^2x*sh^4x" + kMinus + "6*ch x*sh^5x+sh^6x")
            << width;
        // Also shows that no two lines share a top, as they would have been merged in the map.
        EXPECT_EQ(set.lineCount, int(lines.size()));
    }
}

TEST(EquationLayout, EveryFractionHasItsBarAsLongAsItsLongestLine)
{
    const render::SetEquation set = render::SetEquationFor(
        { Sum({ { '\0', "th(4x)" } }), Fraction({ { '\0', "sh(4x)" } }, { { '\0', "ch(4x)" } }),
            Fraction(Terms({ "4*ch^3x*sh x", "4*ch x*sh^3x" }),
                Terms({ "ch^4x", "6*ch^2x*sh^2x", "sh^4x" })) },
        2000);
    // The first side is not a fraction and adds no bar; at a width of 2000 neither fraction is
    // split, so there is one bar for each.
    ASSERT_EQ(set.bars.size(), 2u);
    // Each bar sits between its rows.
    for (const render::SetBar& bar : set.bars) {
        int above = 0;
        int below = 0;
        for (const render::SetRow& row : set.rows) {
            // A point 10 to the right of the row's start, inside its first letter, decides whether
            // the row belongs to this bar. This keeps out the equals signs and the other sides.
            const bool over = row.penX + 10 >= bar.left && row.penX + 10 <= bar.right;
            // The letters are 20 high, so the numerator's foot may touch the bar but not pass it,
            // while the denominator's top must be exactly at the bar's y.
            if (over && row.textTop + 20 <= bar.y)
                ++above;
            if (over && row.textTop == bar.y)
                ++below;
        }
        EXPECT_EQ(above, 1);
        EXPECT_EQ(below, 1);
    }
    // Measures a row by drawing it on a spare canvas at the layout's letter height of 20 and
    // taking the advance DrawRow returns.
    const auto advance = [](const std::string& text) {
        RecordingCanvas pen;
        pen.Font()->SetHeight(20);
        return render::DrawRow(pen, text, 1, 0, 0, 0);
    };
    const int longer
        = std::max(advance("4*ch^3x*sh x+4*ch x*sh^3x"), advance("ch^4x+6*ch^2x*sh^2x+sh^4x"));
    // Both ends of a bar belong to it, hence the 1: a bar from 5 to 14 is 10 long.
    EXPECT_EQ(set.bars[1].right - set.bars[1].left + 1, longer);
}

TEST(EquationLayout, NothingIsDrawnBeyondTheExtent)
{
    // The sides cover a fraction with a long numerator, a long sum, and a single term that has a
    // sign of its own and a raised minus.
    const std::vector<EquationSide> sides = { Fraction(Alternating(), { { '\0', "ch^6x" } }),
        Sum(Alternating()), Sum({ { kMinus, "e^" + std::string(1, kMinus) + "x" } }) };
    for (const int width : { 100, 300, 640, 5000 }) {
        const render::SetEquation set = render::SetEquationFor(sides, width);
        RecordingCanvas canvas;
        // Drawn at the origin, so positions on the canvas can be compared directly with the
        // extent.
        render::DrawSetEquation(canvas, set, 0, 0);
        for (const TextCall& cell : canvas.texts) {
            EXPECT_GE(cell.x, 0) << width;
            EXPECT_GE(cell.y, 0) << width;
            EXPECT_LE(cell.x + kWidestCell, set.width) << width << " " << cell;
            EXPECT_LE(cell.y + cell.height, set.height) << width << " " << cell;
        }
        for (const PixelCall& pixel : canvas.pixels) {
            // Strictly less, because a pixel at x fills the column from x to x + 1; a cell's far
            // edge may equal the extent.
            EXPECT_LT(pixel.x, set.width);
            EXPECT_LT(pixel.y, set.height);
        }
        // Terms are kept whole, so a narrow width may be too small for one of them and the extent
        // may then exceed it. The fit is therefore required only from 640 up.
        if (width >= 640) {
            EXPECT_LE(set.width, width);
        }
    }
}

}  // namespace
