// SPDX-License-Identifier: MIT
// The typesetter's exact output: every character cell it asks for, in order,
// with position and font height, and every bar pixel.
#include "render/formula_renderer.h"

#include "engine/expansion.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both ends are included, and a `to` below `from` gives an empty bar, which the cases without a
// bar rely on.
std::vector<PixelCall> Bar(int from, int to)
{
    std::vector<PixelCall> bar;
    for (int x = from; x <= to; ++x)
        bar.push_back({ x, 42, vcl::clBlack });
    return bar;
}

// Joins the bars in drawing order without merging them. Pixels that two bars share are expected
// twice, as the canvas records each write.
std::vector<PixelCall> Bars(std::initializer_list<std::pair<int, int>> extents)
{
    std::vector<PixelCall> all;
    for (auto [from, to] : extents)
        for (const auto& p : Bar(from, to))
            all.push_back(p);
    return all;
}

struct RenderCase {
    const char* name;
    bool fraction;
    // With `fraction` false, `bottom` goes unused.
    std::string top;  // the line, or the numerator
    std::string bottom;  // the denominator
    // The pan position, from 0 for the start of the text to 100 for its last character.
    int position;
    std::vector<TextCall> texts;  // expected, in order
    std::vector<PixelCall> bars;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RenderCase. A failure then prints the case's name instead of the raw bytes of the struct.
void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

class Rendering : public testing::TestWithParam<RenderCase> { };

TEST_P(Rendering, DrawsExactlyTheseCells)
{
    const RenderCase& c = GetParam();
    RecordingCanvas canvas;
    canvas.Font()->SetHeight(8);  // whatever the last drawing left
    if (c.fraction)
        render::DrawFraction(canvas, c.top, c.bottom, c.position);
    else
        render::DrawLine(canvas, c.top, c.position);

    // Must hold before fills[0] is read. Either kind of drawing clears the area exactly once.
    ASSERT_EQ(canvas.fills.size(), 1u);
    EXPECT_EQ(canvas.fills[0],
        (FillCall { 1, 1, vcl::clBtnFace, vcl::TFillStyle::fsBorder, vcl::clWhite }));
    // The order counts as well: the denominator's cells at y 42 come before the numerator's at y
    // 20.
    EXPECT_EQ(canvas.texts, c.texts);
    EXPECT_EQ(canvas.pixels, c.bars);
    // Expected even of the empty texts, so the drawing has to set the height itself instead of
    // keeping the 8 from above.
    EXPECT_EQ(canvas.Font()->Height(), 20);
}

// A row starting at 2 puts its first cell at 12. In a fraction the shorter row moves in by 4 for
// each character it lacks: "1" under "th x" lacks three, so its cell is at 12 + 12 = 24. A cell
// after "t" or a blank follows at 5 instead of 10. Each row brings its own bar, ending 8 past the
// row's end: in ThOfTwo the rows end at 57 and 56, the bars at 65 and 64.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, Rendering,
    testing::Values(RenderCase { "ChOfTwo", false, "ch^2x+sh^2x", "", 0,
                        { { "c", 12, 20, 20 }, { "h", 22, 20, 20 }, { "2", 32, 20, 8 },
                            { "x", 42, 20, 20 }, { "+", 52, 20, 20 }, { "s", 62, 20, 20 },
                            { "h", 72, 20, 20 }, { "2", 82, 20, 8 }, { "x", 92, 20, 20 } },
                        {} },
        RenderCase { "ThOfTwo", true, "2*th x", "1+th^2x", 0,
            { { "1", 12, 42, 20 }, { "+", 22, 42, 20 }, { "t", 32, 42, 20 }, { "h", 37, 42, 20 },
                { "2", 47, 42, 8 }, { "x", 57, 42, 20 }, { "2", 16, 20, 20 }, { ".", 26, 1, 40 },
                { "t", 36, 20, 20 }, { "h", 41, 20, 20 }, { " ", 51, 20, 20 },
                { "x", 56, 20, 20 } },
            Bars({ { 11, 65 }, { 11, 64 } }) },
        RenderCase { "ChOfOne", false, "ch x", "", 0,
            { { "c", 12, 20, 20 }, { "h", 22, 20, 20 }, { " ", 32, 20, 20 }, { "x", 37, 20, 20 } },
            {} },
        // The last character keeps the step back of its undrawn predecessor.
        RenderCase { "ChOfOneAtTheEnd", false, "ch x", "", 100, { { "x", 7, 20, 20 } }, {} },
        // A row that starts inside an exponent draws its digits at height 20.
        RenderCase { "StartInsideAnExponent", false, "ch^20x+190*ch^18x", "", 19,
            { { "2", 12, 20, 20 }, { "0", 22, 20, 20 }, { "x", 32, 20, 20 }, { "+", 42, 20, 20 },
                { "1", 52, 20, 20 }, { "9", 62, 20, 20 }, { "0", 72, 20, 20 }, { ".", 82, 1, 40 },
                { "c", 92, 20, 20 }, { "h", 102, 20, 20 }, { "1", 112, 20, 8 }, { "8", 120, 20, 8 },
                { "x", 130, 20, 20 } },
            {} },
        // A row that starts after a "t" steps back although the "t" is not drawn.
        RenderCase { "StartAfterT", false, "th x", "", 34,
            { { "h", 7, 20, 20 }, { " ", 17, 20, 20 }, { "x", 22, 20, 20 } }, {} },
        RenderCase { "ThOfOne", true, "th x", "1", 0,
            { { "1", 24, 42, 20 }, { "t", 12, 20, 20 }, { "h", 17, 20, 20 }, { " ", 27, 20, 20 },
                { "x", 32, 20, 20 } },
            Bars({ { 11, 32 }, { 11, 40 } }) },
        RenderCase { "ThOfZero", true, "", "1", 0, { { "1", 12, 42, 20 } },
            Bars({ { 11, 20 }, { 11, 14 } }) },
        RenderCase { "CthOfZero", true, "1", "", 0, { { "1", 12, 20, 20 } },
            Bars({ { 11, 14 }, { 11, 20 } }) },
        RenderCase { "ThOfTwentyAtTheEnd", true, engine::ThNumerator(20, engine::kRussianNaming),
            engine::ThDenominator(20, engine::kRussianNaming), 100, { { "x", 12, 42, 20 } },
            Bars({ { 11, 20 }, { 11, 14 } }) },
        RenderCase { "EmptyLine", false, "", "", 0, {}, {} },
        RenderCase { "EmptyLineAtTheEnd", false, "", "", 100, {}, {} },
        RenderCase { "EmptyFraction", true, "", "", 100, {}, {} }),
    [](const testing::TestParamInfo<RenderCase>& info) { return info.param.name; });

TEST(Rendering, ChOfTwentyAtPositionTwoStartsAtIndexFour)
{
    RecordingCanvas canvas;
    // The text has 182 characters, so position 2 gives 1 + 181 * 2 / 100 = 4.62, cut to 4. That is
    // the "2" of the first exponent, which is drawn at full height because its "^" lies before the
    // start.
    render::DrawLine(canvas, engine::ChExpansion(20, engine::kRussianNaming), 2);
    // Guards the iterator range below, which needs eight cells.
    ASSERT_GE(canvas.texts.size(), 8u);
    const std::vector<TextCall> start(canvas.texts.begin(), canvas.texts.begin() + 8);
    EXPECT_EQ(start,
        (std::vector<TextCall> { { "2", 12, 20, 20 }, { "0", 22, 20, 20 }, { "x", 32, 20, 20 },
            { "+", 42, 20, 20 }, { "1", 52, 20, 20 }, { "9", 62, 20, 20 }, { "0", 72, 20, 20 },
            { ".", 82, 1, 40 } }));
    // Every character from there to the end is drawn, also past the right edge.
    // 179 characters from index 4 on, less the 19 "^" among them.
    EXPECT_EQ(canvas.texts.size(), 179u - 19u);
}

TEST(Rendering, FirstIndexFollowsThePanPosition)
{
    struct Case {
        int length, position, first;
    };
    // The values follow 1 + (length - 1) * position / 100, rounded down: for 182 at 50 that is
    // 91.5, hence 91. Position 0 gives the first character and 100 the last, whatever the length.
    for (const Case& c : { Case { 182, 0, 1 }, Case { 182, 1, 2 }, Case { 182, 2, 4 },
             Case { 182, 50, 91 }, Case { 182, 99, 180 }, Case { 182, 100, 182 },
             Case { 1, 100, 1 }, Case { 4, 100, 4 }, Case { 118, 100, 118 } })
        EXPECT_EQ(render::FirstIndex(c.length, c.position), c.first)
            << c.length << " at " << c.position;
}

TEST(Rendering, NothingPastIndex415IsDrawn)
{
    RecordingCanvas canvas;
    render::ClearArea(canvas);
    // The row begins at character 1 with x 2. Cell number n of full-height digits lands at 2 + 10
    // * n, so the last one drawn, number 415, is at 4152.
    const int end = render::DrawRow(canvas, std::string(500, '1'), 1, 2, 20, 1);
    ASSERT_EQ(canvas.texts.size(), 415u);
    EXPECT_EQ(canvas.texts.back(), (TextCall { "1", 2 + 415 * 10, 20, 20 }));
    // The returned end is the x of the last cell, the value DrawBar takes.
    EXPECT_EQ(end, 2 + 415 * 10);

    RecordingCanvas late;
    // A start already past the limit draws nothing and returns the x it was given.
    EXPECT_EQ(render::DrawRow(late, std::string(500, '1'), 416, 2, 20, 1), 2);
    EXPECT_TRUE(late.texts.empty());
}

TEST(Rendering, TheFontHeightCarriesFromRowToRow)
{
    // A row ending inside an exponent leaves height 8 for the next row.
    RecordingCanvas canvas;
    render::ClearArea(canvas);
    // Three cells, since "^" is not drawn. The text stops on the raised "2", so nothing sets the
    // height back to 20.
    render::DrawRow(canvas, "th^2", 1, 2, 42, 23);
    render::DrawRow(canvas, "12", 1, 2, 20, 1);
    ASSERT_EQ(canvas.texts.size(), 5u);
    // At height 8 a step is 8 pixels, so the next row's first cell is at 2 + 8 = 10 and not at 12.
    EXPECT_EQ(canvas.texts[3], (TextCall { "1", 10, 20, 8 }));
    EXPECT_EQ(canvas.texts[4], (TextCall { "2", 18, 20, 8 }));
}

TEST(Rendering, BarNeedsAtLeastOnePixel)
{
    // The bar has end - 2 pixels and never fewer than none: 57 gives 55, from x 11 to 65, while 2
    // and -50 give none.
    for (auto [end, pixels] :
        { std::pair { 2, 0 }, std::pair { 3, 1 }, std::pair { -50, 0 }, std::pair { 57, 55 } }) {
        RecordingCanvas canvas;
        render::DrawBar(canvas, end);
        EXPECT_EQ(canvas.pixels, Bar(11, 11 + pixels - 1)) << "end " << end;
    }
}

// The forms the derivation's formulas brought: "e^x" and "e^−x" raise their
// "x", an exponent after a closing parenthesis ends at the next character.
TEST(Typesetter, RaisesTheExponentsTheDerivationWrites)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<TextCall> cells;
    };
    // The sign is a single char constant of the canvas library, so it is joined into the text
    // instead of being typed in a literal.
    const std::string minus(1, vcl::kMinusSign);
    // The raised minus takes a step of 5, from 22 to 27. Of two raised digits the second follows
    // after 8, from 62 to 70, and the full-height character after them 10 further on.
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
        // DrawRow goes on with the height it finds, so the test has to supply the 20 that a row
        // normally starts from.
        canvas.Font()->SetHeight(20);
        render::DrawRow(canvas, c.text, 1, 2, 20, 1);
        EXPECT_EQ(canvas.texts, c.cells) << c.name;
        // Holds for "e^x" as well, which ends on its raised "x": an "x" closes the exponent and
        // restores the height, where a final digit, as in "th^2", leaves 8.
        EXPECT_EQ(canvas.Font()->Height(), 20) << c.name;
    }
}

}  // namespace
