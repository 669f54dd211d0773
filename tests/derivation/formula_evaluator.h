// SPDX-License-Identifier: MIT
#pragma once

// Reads a formula line of the derivation's text back, independently of the
// code that writes it, and gives the value of each of its sides at x:
//   formula := side (" = " side)*
//   side    := "(" sum ") / (" sum ")" | sum
//   sum     := ["−"] term ((" + " | " − ") term)*
//   term    := factor ("·" factor)*
//   factor  := number | name power "x" | name "(" [digits] "x)"
//            | "eˣ" | "e⁻ˣ" | "e^x" | "e^-x" | "(" sum ")" power
//   power   := " " | superscript digits
// Throws std::runtime_error, naming the place, on anything else.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace formula_evaluator {

class Reader {
public:
    Reader(std::string_view text, long double x) : text_(text), x_(x) { }

    std::vector<long double> Sides()
    {
        std::vector<long double> sides { Side() };
        while (Take(" = "))
            sides.push_back(Side());
        // Side stops at the first text that cannot continue a sum, so without this check "ch x sh
        // x" would pass as ch x.
        if (!text_.substr(pos_).empty())
            Fail("unread text");
        return sides;
    }

private:
    long double Side()
    {
        const std::size_t start = pos_;
        // The fraction is tried first. In "(ch x + sh x)²" the first sum reads well but ") / ("
        // does not follow, so reading starts over and Factor takes the group. An error inside the
        // attempt is dropped, and the second reading reports its own.
        if (Take("(")) {
            try {
                const long double numerator = Sum();
                if (Take(") / (")) {
                    const long double denominator = Sum();
                    Expect(")");
                    if (AtSideEnd())
                        return numerator / denominator;
                }
            } catch (const std::runtime_error&) {
            }
            pos_ = start;  // not a fraction: a sum that starts with a group
        }
        return Sum();
    }

    // Looks ahead without consuming: the " = " is left for the loop in Sides to take.
    bool AtSideEnd() const { return pos_ == text_.size() || text_.substr(pos_, 3) == " = "; }

    long double Sum()
    {
        // The leading minus covers the whole first product but not the terms after it: "−2·ch x +
        // 1" is (−2·ch x) + 1.
        long double sum = Take("−") ? -Term() : Term();
        for (;;) {
            if (Take(" + "))
                sum += Term();
            else if (Take(" − "))
                sum -= Term();
            else
                return sum;
        }
    }

    long double Term()
    {
        long double product = Factor();
        while (Take("·"))
            product *= Factor();
        return product;
    }

    long double Factor()
    {
        if (pos_ < text_.size() && IsDigit(text_[pos_]))
            return Number();
        if (Take("eˣ") || Take("e^x"))
            return std::exp(x_);
        if (Take("e⁻ˣ") || Take("e^-x") || Take("e^−x"))
            return std::exp(-x_);
        if (Take("(")) {
            const long double base = Sum();
            Expect(")");
            // No exponent is the first power: "(ch x + sh x)" for n = 1.
            const int exponent = std::max(Superscripts(), 1);
            return std::pow(base, static_cast<long double>(exponent));
        }
        for (const char* name : { "cth", "ch", "sh", "th" }) {
            if (!Take(name))
                continue;
            if (Take("(")) {
                long double multiple = 1;
                if (pos_ < text_.size() && IsDigit(text_[pos_]))
                    multiple = Number();
                Expect("x)");
                return Function(name, multiple * x_);
            }
            int exponent = 1;
            if (!Take(" ")) {
                exponent = Superscripts();
                if (exponent < 2)
                    Fail("a power without its blank or an exponent of 2 or more");
            }
            Expect("x");
            return std::pow(Function(name, x_), static_cast<long double>(exponent));
        }
        Fail("no factor");
    }

    static long double Function(std::string_view name, long double at)
    {
        if (name == "ch")
            return std::cosh(at);
        if (name == "sh")
            return std::sinh(at);
        if (name == "th")
            return std::tanh(at);
        return 1 / std::tanh(at);
    }

    // Superscript digits, as a number; 0 when there are none.
    int Superscripts()
    {
        // Strings rather than chars, because these digits take two or three bytes each in UTF-8.
        static constexpr std::string_view kDigits[]
            = { "⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹" };
        int value = 0;
        bool any = false;
        // Each pass takes at most one digit, and a pass that takes none ends the loop: "¹²" gives
        // 1, then 12. The flag any tells a leading zero, which fails, from the zero in "¹⁰".
        for (bool found = true; found;) {
            found = false;
            for (int d = 0; d < 10 && !found; ++d) {
                if (Take(kDigits[d])) {
                    if (!any && d == 0)
                        Fail("a leading zero");
                    value = value * 10 + d;
                    found = any = true;
                }
            }
        }
        return value;
    }

    // The caller must have seen a digit at pos_, since text_[pos_] is read with no check for the
    // end. A "0" by itself fails as a leading zero.
    long double Number()
    {
        if (text_[pos_] == '0')
            Fail("a leading zero");
        long double value = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_]))
            value = value * 10 + (text_[pos_++] - '0');
        return value;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // substr stops at the end of the text, so a longer what just does not match. Moving by matched
    // bytes alone keeps pos_ within the text, as substr requires.
    bool Take(std::string_view what)
    {
        if (text_.substr(pos_, what.size()) != what)
            return false;
        pos_ += what.size();
        return true;
    }

    void Expect(std::string_view what)
    {
        if (!Take(what))
            Fail("expected \"" + std::string(what) + "\"");
    }

    // [[noreturn]] is what lets Factor end in a call of this without returning a value. The place
    // is a byte offset from 0, so "²" or "−" before it counts for more than one.
    [[noreturn]] void Fail(const std::string& why) const
    {
        throw std::runtime_error(
            why + " at byte " + std::to_string(pos_) + " of \"" + std::string(text_) + "\"");
    }

    // Not owned: the caller's characters must outlive the Reader.
    std::string_view text_;
    long double x_;
    std::size_t pos_ = 0;
};

// The values of the sides of `formula` at x.
inline std::vector<long double> SidesAt(std::string_view formula, long double x)
{
    return Reader(formula, x).Sides();
}

}  // namespace formula_evaluator
