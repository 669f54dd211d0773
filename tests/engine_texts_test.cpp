// SPDX-License-Identifier: MIT
// Exact expansion texts: the worked examples, the ends of the range and the
// coefficients at the top of it.
#include "engine/expansion.h"
#include "engine/shown_formula.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace {

using Builder = std::string (*)(int, const engine::Naming&);

struct Builders {
    const char* name;
    Builder build;
};

// The order matters: the texts in TextsForN and the lengths for n = 20 are matched to these
// entries by index, so a builder moved here must move there too.
constexpr std::array<Builders, 6> kBuilders { {
    { "ChExpansion", engine::ChExpansion },
    { "ShExpansion", engine::ShExpansion },
    { "ThNumerator", engine::ThNumerator },
    { "ThDenominator", engine::ThDenominator },
    { "CthNumerator", engine::CthNumerator },
    { "CthDenominator", engine::CthDenominator },
} };

struct TextsForN {
    int n;
    std::array<const char*, 6> texts;  // in the order of kBuilders
};

// The coefficients are row n of Pascal's triangle dealt out by turns: for n = 4, out of 1 4 6 4 1,
// ch takes 1, 6, 1 and sh takes 4, 4. A coefficient or exponent of 1 is not written. Row 0 breaks
// the pattern: its ch text is empty although ch 0 is 1.
const TextsForN kWorkedTexts[] = {
    { -1, { "", "", "", "", "", "" } },
    { 0, { "", "", "", "1", "1", "" } },
    { 1, { "ch x", "sh x", "th x", "1", "cth x", "1" } },
    { 2, { "ch^2x+sh^2x", "2*ch x*sh x", "2*th x", "1+th^2x", "cth^2x+1", "2*cth x" } },
    { 3,
        { "ch^3x+3*ch x*sh^2x", "3*ch^2x*sh x+sh^3x", "3*th x+th^3x", "1+3*th^2x", "cth^3x+3*cth x",
            "3*cth^2x+1" } },
    { 4,
        { "ch^4x+6*ch^2x*sh^2x+sh^4x", "4*ch^3x*sh x+4*ch x*sh^3x", "4*th x+4*th^3x",
            "1+6*th^2x+th^4x", "cth^4x+6*cth^2x+1", "4*cth^3x+4*cth x" } },
    { 5,
        { "ch^5x+10*ch^3x*sh^2x+5*ch x*sh^4x", "5*ch^4x*sh x+10*ch^2x*sh^3x+sh^5x",
            "5*th x+10*th^3x+th^5x", "1+10*th^2x+5*th^4x", "cth^5x+10*cth^3x+5*cth x",
            "5*cth^4x+10*cth^2x+1" } },
};

TEST(ExpansionTexts, WorkedTextsAreExact)
{
    for (const auto& row : kWorkedTexts) {
        for (std::size_t b = 0; b < kBuilders.size(); ++b) {
            EXPECT_EQ(kBuilders[b].build(row.n, engine::kRussianNaming), row.texts[b])
                << kBuilders[b].name << "(" << row.n << ")";
        }
    }
}

TEST(ExpansionTexts, ChForTwentyIsExactAndTheLongestTextsHaveTheirLengths)
{
    // The coefficients are C(20, 0), C(20, 2), C(20, 4) and so on, so they read the same from both
    // ends, with C(20, 10) = 184756 in the middle.
    EXPECT_EQ(engine::ChExpansion(20, engine::kRussianNaming),
        "ch^20x+190*ch^18x*sh^2x+4845*ch^16x*sh^4x+38760*ch^14x*sh^6x+125970*ch^12x*sh^8x+"
        "184756*ch^10x*sh^10x+125970*ch^8x*sh^12x+38760*ch^6x*sh^14x+4845*ch^4x*sh^16x+"
        "190*ch^2x*sh^18x+sh^20x");
    const std::array<std::size_t, 6> lengths { 182, 181, 117, 118, 128, 127 };
    for (std::size_t b = 0; b < kBuilders.size(); ++b)
        EXPECT_EQ(kBuilders[b].build(20, engine::kRussianNaming).size(), lengths[b])
            << kBuilders[b].name;
}

TEST(ExpansionTexts, LengthGrowsWithNAndStaysFarBelowTheDrawingLimit)
{
    for (const auto& builder : kBuilders) {
        // The comparison starts with 2 against 1, as the step from 0 to 1 need not lengthen a
        // text: ThDenominator gives "1" for both.
        for (int n = 2; n <= 20; ++n) {
            EXPECT_GT(builder.build(n, engine::kRussianNaming).size(),
                builder.build(n - 1, engine::kRussianNaming).size())
                << builder.name << "(" << n << ")";
        }
        EXPECT_LE(builder.build(20, engine::kRussianNaming).size(), 182u) << builder.name;
    }
}

TEST(ExpansionTexts, TopOfTheRangeHoldsTheExactCoefficients)
{
    struct Contains {
        Builder build;
        int n;
        const char* part;
    };
    // The parts are looked for as substrings, at any place in the text. sh takes the odd powers of
    // sh, so for n = 19 the neighbours are C(19, 9) = 92378 and C(19, 11) = 75582.
    const Contains cases[] = {
        { engine::ShExpansion, 18, "48620*ch^9x*sh^9x" },
        { engine::ShExpansion, 19, "92378*ch^10x*sh^9x+75582*ch^8x*sh^11x" },
        { engine::ThDenominator, 20, "184756*th^10x" },
        { engine::CthDenominator, 4, "4*cth x" },
    };
    for (const auto& c : cases)
        EXPECT_NE(c.build(c.n, engine::kRussianNaming).find(c.part), std::string::npos) << c.part;
}

TEST(Binomial, ExactAcrossTheRangeAndDefinedOutsideIt)
{
    struct Case {
        int n, k, value;
    };
    // Two answers mark what lies outside: 0 where there is no such term, a negative n included,
    // and -1 where n is above 20. Pascal's rule below ties the entries together, as in C(19, 8) =
    // C(18, 7) + C(18, 8) = 31824 + 43758 = 75582.
    const Case cases[] = {
        { 0, 0, 1 },
        { 1, 0, 1 },
        { 1, 1, 1 },
        { 5, 2, 10 },
        { 18, 9, 48620 },
        { 19, 8, 75582 },
        { 19, 9, 92378 },
        { 20, 10, 184756 },
        { 20, 0, 1 },
        { 20, 20, 1 },
        { 20, 1, 20 },
        { 17, 8, 24310 },
        // outside 0 <= k <= n: no such term
        { 5, -1, 0 },
        { 5, 6, 0 },
        { -1, 0, 0 },
        { -3, -2, 0 },
        // above the supported range
        { 21, 10, -1 },
        { 2147483647, 5, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Binomial(c.n, c.k), c.value) << "C(" << c.n << ", " << c.k << ")";

    // Pascal's rule over the whole range catches any single wrong entry.
    for (int n = 1; n <= 20; ++n)
        for (int k = 1; k < n; ++k)
            EXPECT_EQ(
                engine::Binomial(n, k), engine::Binomial(n - 1, k - 1) + engine::Binomial(n - 1, k))
                << "C(" << n << ", " << k << ")";
}

TEST(ExpansionTexts, OutsideTheSupportedRangeEveryTextIsEmpty)
{
    for (const auto& builder : kBuilders) {
        // The smallest int is written as a subtraction because 2147483648 does not fit an int. -1
        // and 21 are the nearest values outside the range.
        for (int n : { -2147483647 - 1, -5, -1, 21, 100, 2147483647 })
            EXPECT_EQ(builder.build(n, engine::kRussianNaming), "")
                << builder.name << "(" << n << ")";
    }
}

TEST(ExpansionTexts, BuildersArePureAndRepeatable)
{
    for (const auto& builder : kBuilders) {
        const std::string first = builder.build(7, engine::kRussianNaming);
        // Longer and shorter texts are built in between, so a buffer or length left over from them
        // would show in the second text for 7.
        builder.build(20, engine::kRussianNaming);
        builder.build(0, engine::kRussianNaming);
        EXPECT_EQ(builder.build(7, engine::kRussianNaming), first) << builder.name;
    }
}

}  // namespace

// The names come from the naming alone: each international text is the
// Russian one with every name written the international way, and Expand
// gives the function's parts.
TEST(ExpansionTexts, TheNamingWritesTheNames)
{
    EXPECT_EQ(engine::ChExpansion(2, engine::kInternationalNaming), "cosh^2x+sinh^2x");
    EXPECT_EQ(engine::CthDenominator(3, engine::kInternationalNaming), "3*coth^2x+1");
    // A name counts where a factor can begin: at the start or after '*' or '+'. This keeps a
    // rewritten name from being changed again: in "2*cosh x*sh x" the search for "sh" first meets
    // the one inside "cosh", passes it by because 'o' stands before it, and rewrites the next. The
    // step of 4 is the length of each new name.
    const auto international = [](std::string text) {
        // Longest first, so that "cth" is not read as "c" and "th".
        for (const auto& [from, to] :
            { std::pair { "cth", "coth" }, { "ch", "cosh" }, { "sh", "sinh" }, { "th", "tanh" } })
            for (std::size_t at = text.find(from); at != std::string::npos;
                 at = text.find(from, at + 4))
                if (at == 0 || text[at - 1] == '*' || text[at - 1] == '+')
                    text.replace(at, std::string(from).size(), to);
        return text;
    };
    for (const auto& builder : kBuilders)
        for (int n = 0; n <= 20; ++n)
            EXPECT_EQ(builder.build(n, engine::kInternationalNaming),
                international(builder.build(n, engine::kRussianNaming)))
                << builder.name << "(" << n << ")";

    // For a fraction, line holds the numerator alone; for sh, further down, it is the whole text.
    const engine::ShownFormula th
        = engine::Expand(engine::Function::Th, 2, engine::kInternationalNaming);
    EXPECT_EQ(th.line, "2*tanh x");
    EXPECT_EQ(th.denominator, "1+tanh^2x");
    EXPECT_TRUE(th.fraction);
    const engine::ShownFormula sh = engine::Expand(engine::Function::Sh, 2, engine::kRussianNaming);
    EXPECT_EQ(sh.line, "2*ch x*sh x");
    EXPECT_FALSE(sh.fraction);
    // The result carries its function and naming, so the name can be looked up without the
    // arguments given to Expand.
    EXPECT_EQ(engine::NameOf(sh.function, sh.naming), "sh");
}
