// SPDX-License-Identifier: MIT
#include "engine/expansion.h"
#include "engine/shown_formula.h"

#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// Writes the expansions of the four functions of n·x as plain text. Each builder gives BuildText a
// parity and a small callback; BuildText walks k, writes the binomial coefficient and lets the
// callback add the powers through a TermWriter, which places the "*" signs. Expand pairs the texts
// into a single line or a fraction. The limit on n is shared by BuildText and Binomial, so no
// coefficient is requested beyond the range Binomial supports.
constexpr int kHighestN = 20;
constexpr std::size_t kLongestText = 222;  // ChExpansion(20) in the international names

enum class Parity { Even, Odd };

// Collects the factors of one term, joined by "*".
class TermWriter {
public:
    // Keeps a reference and appends directly to the caller's string, which must outlive the
    // writer.
    explicit TermWriter(std::string& text) : text_(text) { }

    void Coefficient(int value)
    {
        Separate();
        AppendDecimal(value);
    }

    // "ch x" for exponent 1, "ch^3x" otherwise.
    void Power(std::string_view name, int exponent)
    {
        Separate();
        text_ += name;
        if (exponent == 1) {
            text_ += " x";
        } else {
            text_ += '^';
            AppendDecimal(exponent);
            text_ += 'x';
        }
    }

    // Tells whether this term has a factor yet, not whether the whole text is empty; BuildText
    // relies on that to place the "1".
    bool Empty() const { return empty_; }

private:
    // Plain decimal digits of a positive number: no sign, no leading zeros.
    void AppendDecimal(int value)
    {
        // Ten digits are enough for the largest 32-bit int, 2147483647. They are produced lowest
        // first and so are copied out backwards.
        char digits[10];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (count > 0)
            text_ += digits[--count];
    }

    void Separate()
    {
        if (!empty_)
            text_ += '*';
        empty_ = false;
    }

    std::string& text_;
    bool empty_ = true;
};

// Runs k over 0..n of the given parity, writing "+" between terms.
// writeFactors(k, term) writes the term's factors; a term left without
// factors becomes "1" when constantTerm is set, and nothing otherwise.
template <typename WriteFactors>
std::string BuildText(int n, Parity parity, bool constantTerm, WriteFactors writeFactors)
{
    std::string text;
    if (n < 0 || n > kHighestN)
        return text;
    text.reserve(kLongestText);
    const int firstK = parity == Parity::Even ? 0 : 1;
    for (int k = firstK; k <= n; k += 2) {
        if (k != firstK)
            text += '+';
        TermWriter term(text);
        // The coefficients at k = 0 and k = n are 1 and are left out. For n = 3, even k gives
        // "ch^3x+3*ch x*sh^2x".
        if (k > 0 && k < n)
            term.Coefficient(Binomial(n, k));
        writeFactors(k, term);
        if (term.Empty() && constantTerm)
            text += '1';
    }
    return text;
}

}  // namespace

int Binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    if (n > kHighestN)
        return -1;
    // Uses C(n, k) = C(n, n - k) to keep the product short: for C(7, 2), m is 5, the product 6 * 7
    // = 42, and dividing by 2 gives 21.
    const int m = k > n - k ? k : n - k;
    std::uint64_t r = 1;
    for (int factor = m + 1; factor <= n; ++factor)
        r *= static_cast<std::uint64_t>(factor);
    // Dividing only after the full product keeps each step exact, since the product of n - m
    // consecutive integers is divisible by (n - m)!. The largest product, 11 * ... * 20, is about
    // 6.7e11: too big for 32 bits, well within 64.
    for (int divisor = 2; divisor <= n - m; ++divisor)
        r /= static_cast<std::uint64_t>(divisor);
    return static_cast<int>(r);
}

std::string ChExpansion(int n, const Naming& naming)
{
    return BuildText(n, Parity::Even, false, [n, &naming](int k, TermWriter& term) {
        if (k < n)
            term.Power(NameOf(Function::Ch, naming), n - k);
        // k is even here, so this skips just k = 0, where sh would have exponent 0.
        if (k >= 2)
            term.Power(NameOf(Function::Sh, naming), k);
    });
}

std::string ShExpansion(int n, const Naming& naming)
{
    return BuildText(n, Parity::Odd, false, [n, &naming](int k, TermWriter& term) {
        if (k < n)
            term.Power(NameOf(Function::Ch, naming), n - k);
        term.Power(NameOf(Function::Sh, naming), k);
    });
}

std::string ThNumerator(int n, const Naming& naming)
{
    return BuildText(n, Parity::Odd, false,
        [&naming](int k, TermWriter& term) { term.Power(NameOf(Function::Th, naming), k); });
}

std::string ThDenominator(int n, const Naming& naming)
{
    // This is the ch(nx) sum divided by ch^n x. The k = 0 term has no factor left and becomes the
    // constant: n = 3 gives "1+3*th^2x".
    return BuildText(n, Parity::Even, true, [&naming](int k, TermWriter& term) {
        if (k >= 2)
            term.Power(NameOf(Function::Th, naming), k);
    });
}

std::string CthNumerator(int n, const Naming& naming)
{
    // Dividing by sh^n x instead leaves cth^(n-k) x, so the constant appears at k = n, which even
    // k reaches only for even n: "cth^2x+1" for n = 2.
    return BuildText(n, Parity::Even, true, [n, &naming](int k, TermWriter& term) {
        if (k < n)
            term.Power(NameOf(Function::Cth, naming), n - k);
    });
}

std::string CthDenominator(int n, const Naming& naming)
{
    // Here the constant appears for odd n: n = 3 gives "3*cth^2x+1", while n = 2 gives just "2*cth
    // x".
    return BuildText(n, Parity::Odd, true, [n, &naming](int k, TermWriter& term) {
        if (k < n)
            term.Power(NameOf(Function::Cth, naming), n - k);
    });
}

ShownFormula Expand(Function function, int n, const Naming& naming)
{
    switch (function) {
    case Function::Ch:
        return { function, n, ChExpansion(n, naming), "", false, naming };
    case Function::Sh:
        return { function, n, ShExpansion(n, naming), "", false, naming };
    case Function::Th:
        return { function, n, ThNumerator(n, naming), ThDenominator(n, naming), true, naming };
    case Function::Cth:
        break;
    }
    // The values follow the order of ShownFormula's fields, and blank is left empty for the
    // caller. The naming is copied, but its names are views, so their characters must outlive the
    // formula.
    return { function, n, CthNumerator(n, naming), CthDenominator(n, naming), true, naming };
}

}  // namespace engine
