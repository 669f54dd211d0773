// SPDX-License-Identifier: MIT
// Independent checks of the expansion texts: each text is parsed back and
// evaluated, so a wrong coefficient, exponent or term shows up as a wrong
// value of ch(nx), sh(nx), th(nx) or cth(nx); and the character-level grammar
// the formula renderer relies on is checked over every text.
#include "engine/expansion.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Reads "term+term+..." where a term is "factor*factor*..." and a factor is
// a decimal number or a power "name x" / "name^Ex". Throws on anything else.
class TextEvaluator {
public:
    // The text is held by reference and must outlive the evaluator. Both users below build one and
    // call Evaluate() in a single expression, so even a temporary string lasts long enough.
    TextEvaluator(const std::string& text, std::map<std::string, long double> values)
        : text_(text), values_(std::move(values))
    {
    }

    // Good for a single call, since pos_ is not set back. Handling '+' here and '*' in Term()
    // gives products their precedence: "3*th x+th^3x" is read as (3*th x)+(th^3x). An empty text
    // is the empty sum, 0.
    long double Evaluate()
    {
        if (text_.empty())
            return 0;
        long double sum = Term();
        while (Accept('+'))
            sum += Term();
        // A term ends quietly at the first character it cannot use, so without this test "ch x-1"
        // would pass as "ch x".
        if (pos_ != text_.size())
            Fail("trailing characters");
        return sum;
    }

private:
    long double Term()
    {
        long double product = Factor();
        while (Accept('*'))
            product *= Factor();
        return product;
    }

    // "ch^2x" gives the name "ch", the exponent 2 and the closing x; "ch x" has a space in place
    // of '^' and keeps the exponent 1.
    long double Factor()
    {
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            return static_cast<long double>(Number());
        std::string name;
        // x is a lowercase letter too, but it is the argument, so the name stops before it. With
        // no letters at all the name stays empty and the lookup below fails.
        while (pos_ < text_.size() && std::islower(static_cast<unsigned char>(text_[pos_]))
            && text_[pos_] != 'x')
            name += text_[pos_++];
        const auto found = values_.find(name);
        if (found == values_.end())
            Fail("unknown function '" + name + "'");
        long exponent = 1;
        if (Accept('^')) {
            exponent = Number();
            // The first power is written with a space, so "^1" is an error; "^0" is already
            // refused by Number() for its leading zero.
            if (exponent < 2)
                Fail("exponent below 2 written with ^");
        } else if (!Accept(' ')) {
            Fail("power without ' ' or '^'");
        }
        if (!Accept('x'))
            Fail("power without x");
        return std::pow(found->second, static_cast<long double>(exponent));
    }

    long Number()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        if (pos_ == start || (text_[start] == '0'))
            Fail("missing number or leading zero");
        return std::stol(text_.substr(start, pos_ - start));
    }

    bool Accept(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // pos_ is where reading stopped, not where the bad part began: an unknown name is reported at
    // the index just after it.
    [[noreturn]] void Fail(const std::string& why) const
    {
        throw std::runtime_error(
            why + " at index " + std::to_string(pos_) + " of \"" + text_ + "\"");
    }

    const std::string& text_;
    std::map<std::string, long double> values_;
    std::size_t pos_ = 0;
};

// cth is taken as 1/th, so x must not be 0. The keys are the names of the Russian naming; a text
// written with "cosh" would throw as an unknown function.
long double Evaluate(const std::string& text, long double x)
{
    return TextEvaluator(text,
        { { "ch", std::cosh(x) }, { "sh", std::sinh(x) }, { "th", std::tanh(x) },
            { "cth", 1 / std::tanh(x) } })
        .Evaluate();
}

// The allowance scales with the expected value: ch(34), about 2.9e14, may be off by about 29. An
// expected value of 0 would demand an exact match, and a NaN fails because it compares false.
void ExpectRelativelyNear(long double actual, long double expected, const std::string& what)
{
    EXPECT_LE(std::fabs(actual - expected), 1e-13L * std::fabs(expected))
        << what << ": " << static_cast<double>(actual) << " vs " << static_cast<double>(expected);
}

TEST(ExpansionIdentities, EveryTextEvaluatesToItsFunction)
{
    // n = 0 does not fit the identities: its ch text is empty and reads as 0, not 1, and its cth
    // denominator is empty too, which would divide by 0.
    for (int n = 1; n <= 20; ++n) {
        for (long double x : { 0.13L, 0.5L, 0.9L, 1.7L }) {
            const long double nx = n * x;
            const std::string at = "n=" + std::to_string(n) + " x=" + std::to_string(double(x));
            // A text that does not parse throws; caught here, it counts as a failure and the loops
            // go on with the next x.
            try {
                ExpectRelativelyNear(Evaluate(engine::ChExpansion(n, engine::kRussianNaming), x),
                    std::cosh(nx), "ch " + at);
                ExpectRelativelyNear(Evaluate(engine::ShExpansion(n, engine::kRussianNaming), x),
                    std::sinh(nx), "sh " + at);
                ExpectRelativelyNear(Evaluate(engine::ThNumerator(n, engine::kRussianNaming), x)
                        / Evaluate(engine::ThDenominator(n, engine::kRussianNaming), x),
                    std::tanh(nx), "th " + at);
                ExpectRelativelyNear(Evaluate(engine::CthNumerator(n, engine::kRussianNaming), x)
                        / Evaluate(engine::CthDenominator(n, engine::kRussianNaming), x),
                    1 / std::tanh(nx), "cth " + at);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

// Sum of the numbers written in a text, with the powers taken at value 1:
// for ch + sh this is 2^n, and for each fraction numerator + denominator is
// 2^n as well, which pins down every coefficient's total weight.
TEST(ExpansionIdentities, CoefficientsAddUpToPowersOfTwo)
{
    for (int n = 1; n <= 20; ++n) {
        const long double two_n = std::ldexp(1.0L, n);
        // With the powers at 1 a text's value is the sum of its coefficients. For n = 3, ch gives
        // 1+3 and sh gives 3+1, together 8. These are small whole numbers, so EXPECT_EQ can
        // compare them exactly.
        auto atOne = [](const std::string& t) {
            return TextEvaluator(t, { { "ch", 1 }, { "sh", 1 }, { "th", 1 }, { "cth", 1 } })
                .Evaluate();
        };
        EXPECT_EQ(atOne(engine::ChExpansion(n, engine::kRussianNaming))
                + atOne(engine::ShExpansion(n, engine::kRussianNaming)),
            two_n)
            << n;
        EXPECT_EQ(atOne(engine::ThNumerator(n, engine::kRussianNaming))
                + atOne(engine::ThDenominator(n, engine::kRussianNaming)),
            two_n)
            << n;
        EXPECT_EQ(atOne(engine::CthNumerator(n, engine::kRussianNaming))
                + atOne(engine::CthDenominator(n, engine::kRussianNaming)),
            two_n)
            << n;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

TEST(ExpansionGrammar, TextsKeepTheGuaranteesTheRendererReliesOn)
{
    using Builder = std::string (*)(int, const engine::Naming&);
    for (Builder build : { engine::ChExpansion, engine::ShExpansion, engine::ThNumerator,
             engine::ThDenominator, engine::CthNumerator, engine::CthDenominator }) {
        for (int n = 0; n <= 20; ++n) {
            const std::string t = build(n, engine::kRussianNaming);
            SCOPED_TRACE("\"" + t + "\"");
            ASSERT_LE(t.size(), 182u);
            for (std::size_t i = 0; i < t.size(); ++i) {
                const char c = t[i];
                const char next = i + 1 < t.size() ? t[i + 1] : '\0';
                const char prev = i > 0 ? t[i - 1] : '\0';
                ASSERT_NE(std::string("0123456789+*^ xchst").find(c), std::string::npos) << i;
                if (c == '^') {
                    // one or two digits, then "x"
                    ASSERT_TRUE(IsDigit(next)) << i;
                    // Index just past the exponent: in "ch^10x" the '^' is at 2 and this is 5, in
                    // "ch^2x" it is 4. With a third digit the character here would be that digit,
                    // and the check for 'x' would fail.
                    const std::size_t after
                        = IsDigit(i + 2 < t.size() ? t[i + 2] : '\0') ? i + 3 : i + 2;
                    ASSERT_LT(after, t.size()) << i;
                    ASSERT_EQ(t[after], 'x') << i;
                }
                if (c == ' ') {
                    ASSERT_EQ(next, 'x') << i;
                }
                if (c == 'x') {
                    ASSERT_TRUE(IsDigit(prev) || prev == ' ') << i;
                }
                if (c == '+' || c == '*') {
                    ASSERT_TRUE(i > 0 && i + 1 < t.size()) << "operator at an end, " << i;
                    ASSERT_TRUE(next != '+' && next != '*') << i;
                }
            }
            // every text ends in "x" or in the "1" of a constant term
            if (!t.empty()) {
                // The length is tested before t[t.size() - 2] is read, so the one-character text
                // "1" is accepted without indexing in front of it.
                ASSERT_TRUE(t.back() == 'x'
                    || (t.back() == '1' && (t.size() == 1 || t[t.size() - 2] == '+')));
            }
        }
    }
}

}  // namespace
