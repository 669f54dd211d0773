// SPDX-License-Identifier: MIT
// The whole formula set for a width, as the typesetter's calls show it: the
// left side in front, lines broken between terms with the "+" written again,
// a fraction's parts broken each on its own and centred over the bar, and
// nothing drawn beyond the extent.
#include "render/broken_formula.h"

#include "engine/expansion.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using render::BreakFormula;
using render::BrokenFormula;
using render::ShownFormula;

// No cell the typesetter draws is wider than this.
constexpr int kWidestCell = 16;

ShownFormula Line(const char* function, int n, std::string text)
{
    return { function, n, std::move(text), "", false };
}

ShownFormula Fraction(const char* function, int n, std::string top, std::string bottom)
{
    return { function, n, std::move(top), std::move(bottom), true };
}

// The characters drawn, grouped into rows by their letters' top (a dot's
// cell counts with the letters 19 pixels under it), each row left to right.
struct DrawnRow {
    int top = 0;
    std::vector<TextCall> cells;
    std::string Text() const
    {
        std::string text;
        for (const TextCall& cell : cells)
            text += cell.text == "." && cell.height == 40 ? "*" : cell.text;
        return text;
    }
    int Left() const { return cells.front().x; }
    int Right() const { return cells.back().x + 10; }  // one advance past the last
};

struct Drawn {
    std::vector<DrawnRow> rows;  // top to bottom
    std::vector<PixelCall> bar;
    RecordingCanvas canvas;
};

Drawn Draw(const BrokenFormula& broken)
{
    Drawn drawn;
    render::DrawBrokenFormula(drawn.canvas, broken, 0, 0);
    for (const TextCall& call : drawn.canvas.texts) {
        const int top = call.height == 40 ? call.y + 19 : call.y;
        auto row = std::find_if(
            drawn.rows.begin(), drawn.rows.end(), [&](const DrawnRow& r) { return r.top == top; });
        if (row == drawn.rows.end())
            row = drawn.rows.insert(drawn.rows.end(), DrawnRow { top, {} });
        row->cells.push_back(call);
    }
    for (DrawnRow& row : drawn.rows)
        std::sort(row.cells.begin(), row.cells.end(),
            [](const TextCall& a, const TextCall& b) { return a.x < b.x; });
    std::sort(drawn.rows.begin(), drawn.rows.end(),
        [](const DrawnRow& a, const DrawnRow& b) { return a.top < b.top; });
    drawn.bar = drawn.canvas.pixels;
    return drawn;
}

// The rows of the expansion, without the left side, which starts at the
// margin: the row that holds the "=" is split at it.
std::vector<DrawnRow> ExpansionRows(const Drawn& drawn)
{
    std::vector<DrawnRow> rows;
    for (DrawnRow row : drawn.rows) {
        auto equals = std::find_if(
            row.cells.begin(), row.cells.end(), [](const TextCall& c) { return c.text == "="; });
        if (equals != row.cells.end())
            row.cells.erase(row.cells.begin(), equals + 1);
        if (!row.cells.empty())
            rows.push_back(row);
    }
    return rows;
}

// The rows joined again, each continuation's repeated sign taken off: the
// expansion as it was (but for the "^", which is never drawn), if no term was
// split and no sign lost.
std::string Drawable(std::string text)
{
    std::erase(text, '^');
    return text;
}

std::string Joined(const std::vector<DrawnRow>& rows)
{
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string row = rows[i].Text();
        if (i > 0) {
            EXPECT_EQ(row.front(), '+') << "line " << i << " does not start with the sign";
            row.erase(0, 1);
        }
        if (i + 1 < rows.size()) {
            EXPECT_EQ(row.back(), '+') << "line " << i << " does not end with the sign";
        }
        text += row;
    }
    return text;
}

// Every cell and bar pixel lies inside the extent, and inside `width` too
// unless `mayOverflow`.
void ExpectInside(const BrokenFormula& broken, const Drawn& drawn, int width, bool mayOverflow)
{
    for (const TextCall& c : drawn.canvas.texts) {
        EXPECT_GE(c.x, 0) << c;
        // A dot's cell is blank down to the letters' top, 19 pixels lower.
        EXPECT_GE(c.height == 40 ? c.y + 19 : c.y, 0) << c;
        EXPECT_LE(c.x + kWidestCell, broken.width) << c;
        EXPECT_LE(c.y + c.height, broken.height) << c;
        if (!mayOverflow) {
            EXPECT_LE(c.x + kWidestCell, width) << c;
        }
    }
    for (const PixelCall& p : drawn.bar) {
        EXPECT_LT(p.x, broken.width);
        EXPECT_LT(p.y, broken.height);
    }
}

TEST(LeftSide, NamesTheFunctionWithItsArgument)
{
    EXPECT_EQ(render::LeftSide("th", 1), "th(x)");
    EXPECT_EQ(render::LeftSide("th", 7), "th(7x)");
    EXPECT_EQ(render::LeftSide("cth", 20), "cth(20x)");
}

TEST(BrokenFormula, TheLeftSideStandsInFrontOfTheFirstLine)
{
    struct Case {
        int n;
        std::string side;
    };
    for (const Case& c : { Case { 1, "th(x) =" }, Case { 20, "th(20x) =" } }) {
        SCOPED_TRACE(c.n);
        const Drawn drawn = Draw(BreakFormula(Line("th", c.n, "th x"), 1000));
        ASSERT_EQ(drawn.rows.size(), 1u);
        EXPECT_EQ(drawn.rows[0].Text(), c.side + "th x");
        // Past the "=" by a space: the expansion's first character.
        const auto& cells = drawn.rows[0].cells;
        const auto equals = std::find_if(
            cells.begin(), cells.end(), [](const TextCall& t) { return t.text == "="; });
        EXPECT_EQ((equals + 1)->x - equals->x, 20);
        // The character after the narrow "(" steps back as after a "t".
        const auto open = std::find_if(
            cells.begin(), cells.end(), [](const TextCall& t) { return t.text == "("; });
        EXPECT_EQ((open + 1)->x - open->x, 5);
    }
}

struct LineCase {
    const char* name;
    std::string (*build)(int);
    int width;
    int minLines, maxLines;
};

class BrokenLine : public testing::TestWithParam<LineCase> { };

TEST_P(BrokenLine, BreaksBetweenTermsWithTheSignWrittenAgain)
{
    const LineCase& c = GetParam();
    const std::string text = c.build(20);
    const BrokenFormula broken = BreakFormula(Line("ch", 20, text), c.width);
    const Drawn drawn = Draw(broken);
    const std::vector<DrawnRow> rows = ExpansionRows(drawn);

    EXPECT_EQ(Joined(rows), Drawable(text));
    EXPECT_EQ(int(rows.size()), broken.lineCount);
    EXPECT_GE(broken.lineCount, c.minLines);
    EXPECT_LE(broken.lineCount, c.maxLines);
    EXPECT_LE(broken.width, c.width);
    ExpectInside(broken, drawn, c.width, false);
    // Continuation lines start under the expansion's first character, lines
    // evenly spaced with no two rows' letters overlapping.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Left(), rows[0].Left());
        EXPECT_GE(rows[i].top - rows[i - 1].top, 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, BrokenLine,
    testing::Values(LineCase { "ch20_unbroken", engine::ChExpansion, 2400, 1, 1 },
        LineCase { "ch20_in_1200", engine::ChExpansion, 1200, 2, 2 },
        LineCase { "sh20_in_600", engine::ShExpansion, 600, 3, 4 },
        LineCase { "ch20_in_340", engine::ChExpansion, 340, 7, 11 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenFormula, ATermWiderThanTheWidthGetsALineOfItsOwnAndTheExtentGrows)
{
    const std::string text = engine::ChExpansion(20);
    const BrokenFormula broken = BreakFormula(Line("ch", 20, text), 100);
    const Drawn drawn = Draw(broken);
    const std::vector<DrawnRow> rows = ExpansionRows(drawn);

    EXPECT_EQ(Joined(rows), Drawable(text));
    EXPECT_EQ(rows.size(), std::size_t(std::count(text.begin(), text.end(), '+') + 1));
    EXPECT_GT(broken.width, 100);
    ExpectInside(broken, drawn, 100, true);
}

TEST(BrokenFormula, AFractionBreaksEachPartOnItsOwnCentredOverABarAsLongAsTheLongestLine)
{
    const std::string top = engine::ThNumerator(20);
    const std::string bottom = engine::ThDenominator(20);
    const BrokenFormula broken = BreakFormula(Fraction("th", 20, top, bottom), 700);
    const Drawn drawn = Draw(broken);
    ExpectInside(broken, drawn, 700, false);

    ASSERT_TRUE(broken.hasBar);
    ASSERT_FALSE(drawn.bar.empty());
    std::vector<DrawnRow> above, below;
    for (const DrawnRow& row : ExpansionRows(drawn))
        (row.top < broken.barY ? above : below).push_back(row);
    EXPECT_EQ(int(above.size()), broken.numeratorLines);
    EXPECT_EQ(int(below.size()), broken.denominatorLines);
    EXPECT_GE(above.size(), 2u);
    EXPECT_GE(below.size(), 2u);
    EXPECT_EQ(Joined(above), Drawable(top));
    EXPECT_EQ(Joined(below), Drawable(bottom));

    // One solid run on one row.
    const int barLeft = drawn.bar.front().x;
    const int barRight = drawn.bar.back().x;
    for (std::size_t i = 0; i < drawn.bar.size(); ++i) {
        EXPECT_EQ(drawn.bar[i].y, broken.barY);
        EXPECT_EQ(drawn.bar[i].x, barLeft + int(i));
        EXPECT_EQ(drawn.bar[i].color, vcl::clBlack);
    }
    int widest = 0;
    for (const auto* part : { &above, &below })
        for (const DrawnRow& row : *part) {
            widest = std::max(widest, row.Right() - row.Left());
            // Centred within the 10-pixel steps' rounding.
            const int offCentre = (row.Left() + row.Right()) - (barLeft + barRight + 1);
            EXPECT_LE(std::abs(offCentre), 3) << row.Text();
        }
    EXPECT_EQ(barRight - barLeft + 1, widest);
    // The numerator's letters clear the bar; the denominator's cells start on
    // its row and are drawn before it.
    EXPECT_LE(above.back().top + 20, broken.barY);
    EXPECT_EQ(below.front().top, broken.barY);
}

TEST(BrokenFormula, AFractionWithABlankPartKeepsTheOtherAndItsBar)
{
    const BrokenFormula broken = BreakFormula(Fraction("th", 0, "", "1"), 500);
    const Drawn drawn = Draw(broken);
    EXPECT_EQ(broken.numeratorLines, 0);
    EXPECT_EQ(broken.denominatorLines, 1);
    EXPECT_FALSE(drawn.bar.empty());
    ExpectInside(broken, drawn, 500, false);
}

}  // namespace
