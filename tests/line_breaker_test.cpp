// SPDX-License-Identifier: MIT
#include "linebreak/line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BreakCase {
    const char* name;
    std::vector<double> terms;
    double sign;
    double width;
    // Each line as its term indices, "+" for a sign: "0+1+" then "+2".
    std::vector<std::string> expected;
};

std::string Describe(const linebreak::Line& line)
{
    std::string text = line.leadingSign ? "+" : "";
    for (int i = line.first; i < line.end; ++i) {
        if (i > line.first)
            text += '+';
        text += std::to_string(i);
    }
    return text + (line.trailingSign ? "+" : "");
}

class BreakSumTest : public testing::TestWithParam<BreakCase> { };

TEST_P(BreakSumTest, BreaksBetweenTermsAndRepeatsTheSign)
{
    const BreakCase& c = GetParam();
    const auto lines = linebreak::BreakSum(c.terms, c.sign, c.width);
    std::vector<std::string> described;
    for (const auto& line : lines)
        described.push_back(Describe(line));
    EXPECT_EQ(described, c.expected);

    // Every term exactly once, in order; a line wider than the width only
    // when it holds one term.
    int next = 0;
    for (const auto& line : lines) {
        EXPECT_EQ(line.first, next);
        EXPECT_GT(line.end, line.first);
        next = line.end;
        EXPECT_DOUBLE_EQ(line.width,
            linebreak::LineWidth(
                c.terms, c.sign, line.first, line.end, line.leadingSign, line.trailingSign));
        if (line.width > c.width) {
            EXPECT_EQ(line.end - line.first, 1) << Describe(line);
        }
    }
    EXPECT_EQ(next, static_cast<int>(c.terms.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, BreakSumTest,
    testing::Values(BreakCase { "Empty", {}, 5, 100, {} },
        BreakCase { "FitsWhole", { 10, 20, 30 }, 5, 70, { "0+1+2" } },
        // 10+5+20+5 = 40 fits a continued line; the whole sum is 70.
        BreakCase { "SignEndsAndBegins", { 10, 20, 30 }, 5, 69, { "0+1+", "+2" } },
        // The trailing sign counts: 10+5+20 would fit 35, but 10+5+20+5 does not.
        BreakCase { "TrailingSignCounts", { 10, 20, 30 }, 5, 39, { "0+", "+1+", "+2" } },
        BreakCase { "OneTermWiderThanTheWidth", { 10, 200, 10 }, 5, 50, { "0+", "+1+", "+2" } },
        BreakCase { "EachTermAlone", { 30, 30, 30, 30 }, 5, 40, { "0+", "+1+", "+2+", "+3" } },
        BreakCase { "FractionalWidths", { 1.5, 1.5, 1.5, 1.5 }, 0.25, 5.25, { "0+1+2+", "+3" } },
        BreakCase { "SingleTerm", { 500 }, 5, 10, { "0" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WidestLineTest, IsTheLongestLineOrZero)
{
    EXPECT_EQ(linebreak::WidestLine({}), 0);
    const std::vector<double> terms { 10, 40, 10 };
    const auto lines = linebreak::BreakSum(terms, 5, 50);
    EXPECT_DOUBLE_EQ(linebreak::WidestLine(lines), 50);  // "+40+" is the widest
}

}  // namespace
