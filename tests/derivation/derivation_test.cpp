// SPDX-License-Identifier: MIT
// The derivation as a user copies it: every formula line read back by an
// evaluator of its own and checked as an identity in x, the last one against
// the main window's copy, the rows of Pascal's triangle against the triangle
// built by addition, and the route each function's derivation takes.
#include "derivation/derivation.h"
#include "engine/shown_formula.h"
#include "formula_evaluator.h"
#include "named_derivation.h"
#include "notation/formula_notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kFunctions[] = { "ch", "sh", "th", "cth" };

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Sentences are Russian; formulas and rows have no Cyrillic letter.
bool IsProse(const std::string& line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1)
            return true;
    return false;
}

std::vector<std::string> FormulaLines(const std::string& text)
{
    std::vector<std::string> formulas;
    for (const std::string& line : Lines(text))
        if (!IsProse(line) && line.find(" = ") != std::string::npos)
            formulas.push_back(line);
    return formulas;
}

std::string Text(const char* function, int n)
{
    return derivation::PlainText(named::Derive(function, n));
}

TEST(Derivation, EveryFormulaLineIsAnIdentityInX)
{
    for (const char* function : kFunctions) {
        for (int n = 1; n <= 20; ++n) {
            for (const long double x : { 0.37L, 0.8L, 1.3L, -0.6L }) {
                // The alternating expansion of (ch x − sh x)ⁿ cancels down to
                // e⁻ⁿˣ from terms near eⁿˣ: its rounding is measured against those.
                const long double slack = 1e-15L * std::exp(n * std::fabs(x));
                for (const std::string& formula : FormulaLines(Text(function, n))) {
                    SCOPED_TRACE(formula + " at x = " + std::to_string(static_cast<double>(x)));
                    const std::vector<long double> sides = formula_evaluator::SidesAt(formula, x);
                    ASSERT_GE(sides.size(), 2u);
                    for (std::size_t i = 1; i < sides.size(); ++i)
                        EXPECT_LE(std::fabs(sides[i] - sides[0]),
                            1e-13L * (std::fabs(sides[i]) + std::fabs(sides[0])) + slack)
                            << "side " << i << ": " << static_cast<double>(sides[i]) << " vs "
                            << static_cast<double>(sides[0]);
                }
            }
        }
    }
}

// A wrong term is not hidden by the slack: one sign or coefficient changed in
// an expansion makes the evaluator see a false formula.
TEST(Derivation, TheIdentityCheckSeesAWrongTerm)
{
    const char* wrong[] = {
        "(ch x − sh x)² = ch²x + 2·ch x·sh x + sh²x",
        "(ch x + sh x)³ = ch³x + 3·ch²x·sh x + 2·ch x·sh²x + sh³x",
        "(4·ch³x·sh x + 4·ch x·sh³x) / (ch⁴x) = 4·th x + 4·th²x",
        "ch x − sh x = eˣ",
    };
    for (const char* formula : wrong) {
        const std::vector<long double> sides = formula_evaluator::SidesAt(formula, 0.8L);
        EXPECT_GT(std::fabs(sides[1] - sides[0]), 1e-3L) << formula;
    }
}

TEST(Derivation, EndsWithTheMainWindowsCopyOfTheFormula)
{
    for (const engine::Function function : engine::kFunctions) {
        const char* name = NameOf(function, engine::kRussianNaming).data();
        for (int n = 1; n <= 20; ++n) {
            std::string copy
                = notation::PlainText(engine::Expand(function, n, engine::kRussianNaming));
            // The main window writes th(x) over 1, as its area draws it; the
            // derivation ends with th x alone.
            if (n == 1 && copy.ends_with(" / (1)"))
                copy = copy.substr(0, copy.find(" = ")) + " = "
                    + copy.substr(
                        copy.find(" = (") + 4, copy.find(") / (1)") - copy.find(" = (") - 4);
            EXPECT_EQ(Lines(Text(name, n)).back(), copy) << name << " " << n;
        }
    }
}

TEST(Derivation, ShowsTheRowOfPascalsTriangleForN)
{
    std::vector<long long> row { 1 };
    for (int n = 1; n <= 20; ++n) {
        std::vector<long long> next(row.size() + 1, 1);
        for (std::size_t k = 1; k < row.size(); ++k)
            next[k] = row[k - 1] + row[k];
        row = next;
        std::string expected;
        for (const long long c : row)
            expected += (expected.empty() ? "" : " ") + std::to_string(c);
        for (const char* function : kFunctions) {
            std::vector<std::string> rows;
            for (const derivation::Step& step : named::Derive(function, n).steps)
                if (!step.row.empty())
                    rows.push_back(step.row);
            ASSERT_EQ(rows.size(), 1u) << function << " " << n;
            EXPECT_EQ(rows[0], expected) << function << " " << n;
            // The copy has the row on a line of its own.
            const std::vector<std::string> lines = Lines(Text(function, n));
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
        }
    }
}

// Each derivation goes the textbook's way: the exponentials, both binomial
// expansions, ch and sh as their half sum and half difference, and for th and
// cth the quotient and its division by chⁿx or shⁿx.
TEST(Derivation, TakesTheRouteOfTheTextbook)
{
    const std::vector<std::string> common = {
        "ch x + sh x = eˣ",
        "ch x − sh x = e⁻ˣ",
        "(ch x + sh x)⁷ = ch(7x) + sh(7x)",
        "(ch x − sh x)⁷ = ch(7x) − sh(7x)",
        "(ch x + sh x)⁷ = ch⁷x + 7·ch⁶x·sh x + 21·ch⁵x·sh²x + ",
        "(ch x − sh x)⁷ = ch⁷x − 7·ch⁶x·sh x + 21·ch⁵x·sh²x − ",
    };
    struct Route {
        const char* function;
        std::vector<std::string> rest;
    };
    const Route routes[] = {
        { "ch", { "ch(7x) = ch⁷x + 21·ch⁵x·sh²x + " } },
        { "sh", { "sh(7x) = 7·ch⁶x·sh x + 35·ch⁴x·sh³x + " } },
        { "th",
            { "ch(7x) = ch⁷x + ", "sh(7x) = 7·ch⁶x·sh x + ",
                "th(7x) = (sh(7x)) / (ch(7x)) = (7·ch⁶x·sh x + ",
                "(7·ch⁶x·sh x + 35·ch⁴x·sh³x + 21·ch²x·sh⁵x + sh⁷x) / (ch⁷x) = 7·th x + ",
                "(ch⁷x + 21·ch⁵x·sh²x + 35·ch³x·sh⁴x + 7·ch x·sh⁶x) / (ch⁷x) = 1 + ",
                "th(7x) = (7·th x + " } },
        { "cth",
            { "ch(7x) = ch⁷x + ", "sh(7x) = 7·ch⁶x·sh x + ",
                "cth(7x) = (ch(7x)) / (sh(7x)) = (ch⁷x + ",
                "(ch⁷x + 21·ch⁵x·sh²x + 35·ch³x·sh⁴x + 7·ch x·sh⁶x) / (sh⁷x) = cth⁷x + ",
                "(7·ch⁶x·sh x + 35·ch⁴x·sh³x + 21·ch²x·sh⁵x + sh⁷x) / (sh⁷x) = 7·cth⁶x + ",
                "cth(7x) = (cth⁷x + " } },
    };
    for (const Route& route : routes) {
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), route.rest.begin(), route.rest.end());
        const std::vector<std::string> formulas = FormulaLines(Text(route.function, 7));
        ASSERT_EQ(formulas.size(), expected.size()) << route.function;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(formulas[i].substr(0, expected[i].size()), expected[i])
                << route.function << ", formula " << i;
    }
}

// The whole numbers a text names, raised digits ("⁷", "¹²") read as digits.
std::vector<int> NumbersIn(std::string text)
{
    const std::pair<const char*, char> raised[]
        = { { "⁰", '0' }, { "¹", '1' }, { "²", '2' }, { "³", '3' }, { "⁴", '4' }, { "⁵", '5' },
              { "⁶", '6' }, { "⁷", '7' }, { "⁸", '8' }, { "⁹", '9' } };
    for (const auto& [glyph, digit] : raised)
        for (std::size_t at; (at = text.find(glyph)) != std::string::npos;)
            text.replace(at, std::string(glyph).size(), 1, digit);
    std::vector<int> numbers;
    for (std::size_t at = 0; at < text.size();) {
        if (std::isdigit(static_cast<unsigned char>(text[at]))) {
            const std::size_t end = text.find_first_not_of("0123456789", at);
            numbers.push_back(std::stoi(text.substr(at, end - at)));
            at = end == std::string::npos ? text.size() : end;
        } else {
            ++at;
        }
    }
    return numbers;
}

// Every number the heading and the sentences name is n (the power, the row
// of the triangle, the multiple of the argument), but the halves of the
// definitions of ch x and sh x; and each sentence that names the power, the
// row or the multiple does name one.
TEST(Derivation, EverySentenceNamesTheDerivationsN)
{
    for (const char* function : kFunctions) {
        for (int n = 1; n <= 20; ++n) {
            const derivation::Derivation d = named::Derive(function, n);
            std::vector<std::string> texts { d.heading };
            for (const derivation::Step& step : d.steps)
                texts.push_back(derivation::PlainText(step.sentence));
            int named = 0;
            for (std::string text : texts) {
                SCOPED_TRACE(std::string(function) + " " + std::to_string(n) + ": " + text);
                for (std::size_t at; (at = text.find(") / 2")) != std::string::npos;)
                    text.erase(at + 1, 4);
                for (const int number : NumbersIn(text)) {
                    EXPECT_EQ(number, n);
                    ++named;
                }
            }
            // The heading, the power, e^nx twice, the expansions, the row
            // (for n = 1 only the power and the row are written).
            EXPECT_GE(named, n == 1 ? 2 : 9) << function << " " << n;
        }
    }
}

TEST(Derivation, WithoutNThereIsNothingToDerive)
{
    for (const auto& [function, n] : { std::pair { "th", 0 }, { "ch", -1 }, { "sh", 21 } }) {
        const derivation::Derivation d = named::Derive(function, n);
        ASSERT_EQ(d.steps.size(), 1u) << function << " " << n;
        EXPECT_TRUE(d.steps[0].formulas.empty());
        EXPECT_NE(derivation::PlainText(d.steps[0].sentence).find("нечего"), std::string::npos);
        EXPECT_TRUE(FormulaLines(derivation::PlainText(d)).empty());
    }
}

}  // namespace

namespace {

// The international names written as the Russian ones, so that a formula
// line of each derivation can be held against the other's.
std::string RussianNames(std::string text)
{
    for (const auto& [from, to] :
        { std::pair { "cosh", "ch" }, { "sinh", "sh" }, { "tanh", "th" }, { "coth", "cth" } })
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, 4, to);
    return text;
}

// State: every function and n, in English with the international names.
// Action: the derivation written out. Expected: the heading and the
// sentences in English, no Cyrillic letter anywhere, and formula for formula
// the Russian derivation's with the names written the other way.
TEST(Derivation, SpeaksItsWordingWithItsNaming)
{
    const derivation::Derivation th = derivation::Derive(
        engine::Function::Th, 3, engine::kInternationalNaming, derivation::kEnglishWording);
    EXPECT_EQ(th.heading, "Derivation of tanh(3x)");
    EXPECT_EQ(th.subject, "tanh(3x)");
    EXPECT_EQ(derivation::PlainText(th.steps[0].sentence),
        "By definition cosh x = (eˣ + e⁻ˣ) / 2 and sinh x = (eˣ − e⁻ˣ) / 2, so");
    EXPECT_EQ(derivation::PlainText(th.steps[1].sentence),
        "Raise both sides of each equation to the power 3. Since e³ˣ = cosh(3x) + sinh(3x) and "
        "e⁻³ˣ = cosh(3x) − "
        "sinh(3x), we get");
    for (const engine::Function function : engine::kFunctions)
        for (int n = 0; n <= 20; ++n) {
            const std::string english = derivation::PlainText(derivation::Derive(
                function, n, engine::kInternationalNaming, derivation::kEnglishWording));
            const std::string name(NameOf(function, engine::kRussianNaming));
            SCOPED_TRACE(name + " " + std::to_string(n));
            EXPECT_FALSE(IsProse(english));
            const std::vector<std::string> lines = Lines(english);
            const std::vector<std::string> russian = Lines(Text(name.c_str(), n));
            ASSERT_EQ(lines.size(), russian.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (!IsProse(russian[i])) {
                    EXPECT_EQ(RussianNames(lines[i]), russian[i]);
                }
            }
        }
}

}  // namespace
