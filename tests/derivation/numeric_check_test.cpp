// SPDX-License-Identifier: MIT
// The check at a number: the values against the C library's of n·x, the
// difference at the level of rounding for every function and n, and words,
// never "inf" or "nan", where there is no value to show.
#include "derivation/decimal_text.h"
#include "derivation/derivation.h"
#include "derivation/numeric_check.h"
#include "named_derivation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using derivation::CheckOutcome;
using named::CheckAt;

// Tests CheckAt and the decimal reader and writer beneath it, by fixed texts, by tables of cases
// and by a sweep over functions, n and x. The sweep takes its expected values from the C library
// through this helper, which is given the product n·x already formed. The tables pin which outcome
// each kind of input leads to and how numbers are spelled with a decimal comma.
double Reference(const std::string& function, double nx)
{
    if (function == "ch")
        return std::cosh(nx);
    if (function == "sh")
        return std::sinh(nx);
    if (function == "th")
        return std::tanh(nx);
    return 1 / std::tanh(nx);
}

// The line names the x it checked at, as few digits as read back as it, and
// says how many significant digits of the two values agree.
TEST(NumericCheck, ShowsTheFunctionAndItsExpansionToFifteenDigits)
{
    const derivation::Check comma = CheckAt("th", 7, "0,5");
    ASSERT_EQ(comma.outcome, CheckOutcome::Computed) << comma.text;
    EXPECT_EQ(comma.text,
        "Проверка при x = 0,5: th(7x) = 0,998177897611199, по разложению — 0,998177897611199; "
        "значения совпадают во всех 15 значащих цифрах.");
    // Spaces of any kind, and the marks of writing direction a paste brings.
    for (const char* typed : { " 0.5 ", "\u00A00,5", "\u200F0,5\u200E", "\t0,5\u2009" })
        EXPECT_EQ(CheckAt("th", 7, typed).text, comma.text) << typed;
    EXPECT_EQ(
        CheckAt("ch", 1, "−2").text.rfind("Проверка при x = −2: ch(x) = 3,76219569108363, ", 0),
        0u);
    EXPECT_EQ(CheckAt("sh", 20, "30")
                  .text.rfind("Проверка при x = 30: sh(20x) = 1,88651015046497·10²⁶⁰, ", 0),
        0u);
    // A number below the least normal double is said as typed, not as the
    // digits of the nearest double (9,99988867182683·10⁻³²¹).
    EXPECT_EQ(CheckAt("th", 1, "1e-320").text.rfind("Проверка при x = 1·10⁻³²⁰: ", 0), 0u);
}

TEST(NumericCheck, AgreesWithTheLibraryToRoundingForEveryFunctionAndN)
{
    for (const std::string function : { "ch", "sh", "th", "cth" }) {
        for (int n = 1; n <= 20; ++n) {
            // The products n·x run from 0.002 to 140 in size and take both signs; ch(140), about
            // 3e60, is far from overflow.
            for (const char* x : { "0,5", "-1,3", "0.013", "7", "2e-3" }) {
                const derivation::Check check = CheckAt(function, n, x);
                SCOPED_TRACE(function + " " + std::to_string(n) + " at " + x + ": " + check.text);
                ASSERT_EQ(check.outcome, CheckOutcome::Computed);
                EXPECT_TRUE(check.withinRounding);
                // The wording must agree with the flag: the phrase for a difference beyond
                // rounding may not appear.
                EXPECT_EQ(check.text.find("больше ошибки"), std::string::npos);
                const double expected = Reference(function, n * *derivation::ReadDecimal(x));
                // The tolerance is relative, as the expected values range from about 0.002 to 1e60
                // and no fixed one would suit both ends.
                EXPECT_NEAR(
                    static_cast<double>(check.direct), expected, 1e-14 * std::fabs(expected));
                // Far below what 15 digits show.
                EXPECT_LE(
                    std::fabs(check.direct - check.expansion), 1e-17L * std::fabs(check.direct));
            }
        }
    }
}

// The check sums the expansion the derivation writes: one coefficient or
// one sign changed in Derive's last formula, and the check says the
// difference is more than rounding.
TEST(NumericCheck, SeesAWrongTermInTheDerivationsExpansion)
{
    struct Change {
        const char* function;
        int n;
        void (*change)(derivation::Side& expansion);
    };
    const Change changes[] = {
        { "ch", 6, [](derivation::Side& e) { e.numerator[1].coefficient += 1; } },
        { "sh", 5, [](derivation::Side& e) { e.numerator.back().minus = true; } },
        { "th", 7, [](derivation::Side& e) { e.denominator[2].coefficient -= 1; } },
        { "cth", 4, [](derivation::Side& e) { e.numerator[0].factors[0].exponent += 1; } },
    };
    for (const Change& c : changes) {
        const derivation::Derivation d = named::Derive(c.function, c.n);
        derivation::Formula expansion = d.steps.back().formulas.back();
        EXPECT_TRUE(named::CheckExpansionAt(c.function, c.n, expansion, "0,5").withinRounding);
        c.change(expansion.sides.back());
        const derivation::Check check = named::CheckExpansionAt(c.function, c.n, expansion, "0,5");
        SCOPED_TRACE(check.text);
        ASSERT_EQ(check.outcome, CheckOutcome::Computed);
        EXPECT_FALSE(check.withinRounding);
        EXPECT_NE(check.text.find("больше ошибки округления"), std::string::npos);
    }
}

TEST(NumericCheck, SaysInWordsWhereThereIsNoValue)
{
    struct Case {
        const char* function;
        int n;
        const char* x;
        CheckOutcome outcome;
    };
    const Case cases[] = {
        { "th", 7, "", CheckOutcome::Blank },
        { "th", 7, "   ", CheckOutcome::Blank },
        { "th", 7, "abc", CheckOutcome::Unreadable },
        { "th", 7, "0,5,1", CheckOutcome::Unreadable },
        { "th", 7, "1e", CheckOutcome::Unreadable },
        { "th", 7, "--1", CheckOutcome::Unreadable },
        { "th", 7, "inf", CheckOutcome::Unreadable },
        { "th", 7, "nan", CheckOutcome::Unreadable },
        { "th", 7, "1e400", CheckOutcome::OutOfRange },
        { "th", 7, "-1e400", CheckOutcome::OutOfRange },
        { "th", 7, "1e-400", CheckOutcome::OutOfRange },
        { "ch", 20, "40", CheckOutcome::TooLarge },
        { "sh", 20, "-40", CheckOutcome::TooLarge },
        { "ch", 1, "1e300", CheckOutcome::TooLarge },
        { "cth", 7, "0", CheckOutcome::Undefined },
        { "cth", 1, "-0,0", CheckOutcome::Undefined },
        { "cth", 20, "1e-300", CheckOutcome::ExpansionFails },
        { "th", 0, "0,5", CheckOutcome::NothingToCheck },
    };
    for (const Case& c : cases) {
        const derivation::Check check = CheckAt(c.function, c.n, c.x);
        SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.n) + " at \"" + c.x
            + "\": " + check.text);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_FALSE(check.text.empty());
        for (const char* word : { "inf", "nan", "e+", "e-" })
            EXPECT_EQ(check.text.find(word), std::string::npos) << word;
    }
    // Numbers out of a double's range are said to be so, whatever their length.
    EXPECT_EQ(CheckAt("th", 7, "1e400").text,
        "Значение x = 1·10⁴⁰⁰ по модулю больше наибольшего числа двойной точности (около "
        "1,8·10³⁰⁸).");
    EXPECT_EQ(CheckAt("th", 7, "1e-400").text,
        "Значение x = 1·10⁻⁴⁰⁰ ближе к нулю, чем наименьшее положительное число двойной точности "
        "(около 4,9·10⁻³²⁴).");
    const derivation::Check longest = CheckAt("th", 7, std::string(10000, '9'));
    EXPECT_EQ(longest.outcome, CheckOutcome::OutOfRange);
    EXPECT_NE(longest.text.find("x = 9,99999999999999…·10⁹⁹⁹⁹ "), std::string::npos)
        << longest.text;
    // A huge negative value is below the most negative double, not above the largest.
    EXPECT_EQ(CheckAt("sh", 20, "-40").text,
        "sh(20x) при x = −40 меньше наименьшего числа двойной точности (около −1,8·10³⁰⁸).");
    // Just below the largest double there is a value again.
    EXPECT_EQ(CheckAt("ch", 20, "35").outcome, CheckOutcome::Computed);
    // Huge x for th and cth is no overflow: both tend to ±1.
    EXPECT_EQ(CheckAt("th", 20, "1e300").outcome, CheckOutcome::Computed);
}

TEST(DecimalText, WritesRussianDecimals)
{
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        { 0.5, 15, "0,5" },
        { 1, 15, "1" },
        { 0, 15, "0" },
        { -2.5, 15, "−2,5" },
        { 0.9999999999999999, 15, "1" },
        { 123456789012345, 15, "123456789012345" },
        { 1e15, 15, "1·10¹⁵" },
        { 0.00001234, 15, "0,00001234" },
        { 1.5e-7, 15, "1,5·10⁻⁷" },
        { -1.90238325669872e260, 15, "−1,90238325669872·10²⁶⁰" },
        { 5.42101086242752e-20, 3, "5,42·10⁻²⁰" },
        { 1e300 * 1e300, 15, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(derivation::WriteDecimal(c.value, c.digits, derivation::kRussianWording.numbers),
            c.text)
            << c.value;
}

// In English, with the international names: a decimal point, the words
// of its wording round the same values.
TEST(NumericCheck, SpeaksItsWordingWithItsNumberFormat)
{
    const auto english = [](engine::Function function, int n, const char* x) {
        return derivation::CheckAt(
            function, n, x, engine::kInternationalNaming, derivation::kEnglishWording)
            .text;
    };
    EXPECT_EQ(english(engine::Function::Th, 7, "0,5"),
        "Check at x = 0.5: tanh(7x) = 0.998177897611199, by the expansion 0.998177897611199; "
        "the values agree in all 15 significant digits.");
    EXPECT_EQ(english(engine::Function::Cth, 2, "0"),
        "coth(2x) at x = 0 is undefined: sinh(2x) = 0, and there is no dividing by zero.");
    EXPECT_EQ(english(engine::Function::Ch, 20, "40"),
        "cosh(20x) at x = 40 is larger than the largest double-precision number (about "
        "1.8·10³⁰⁸).");
    EXPECT_EQ(english(engine::Function::Th, 7, "abc"),
        "The value of x is not recognised: write digits with a decimal point or comma, for "
        "example 0.5.");
    EXPECT_EQ(
        derivation::WriteDecimal(-1.5e-7, 15, derivation::kEnglishWording.numbers), "−1.5·10⁻⁷");
}

TEST(DecimalText, ReadsACommaOrAPoint)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks around the number, either minus sign, a plus, and a separator with no digits on one
    // side are accepted, as is an exponent with e or E: "1,5E2" is 1.5·100 = 150.
    const Case cases[] = { { "0,5", 0.5 }, { "0.5", 0.5 }, { " -1,25 ", -1.25 }, { "−3", -3 },
        { "+2", 2 }, { ",5", 0.5 }, { "5,", 5 }, { "2e-3", 0.002 }, { "1,5E2", 150 } };
    for (const Case& c : cases) {
        const std::optional<double> value = derivation::ReadDecimal(c.text);
        // ASSERT leaves the test here, since reading an empty optional below would be undefined
        // behaviour.
        ASSERT_TRUE(value.has_value()) << c.text;
        // Compared exactly: 0.002 has no exact binary form, so the reader must round to the same
        // double as the literal.
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

}  // namespace
