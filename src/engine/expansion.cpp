#include "engine/expansion.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr int kHighestN = 20;

enum class Parity { Even, Odd };

// The text being built, in a buffer on the stack: appending there is a
// store, where a std::string checks its capacity and terminator each time.
// For n up to 20 no text is longer than 182 characters.
class TextBuffer {
public:
    void Append(char c)
    {
        Reserve(1);
        data_[size_++] = c;
    }
    void Append(std::string_view s)
    {
        Reserve(s.size());
        s.copy(data_ + size_, s.size());
        size_ += s.size();
    }
    // Plain decimal digits of a positive number: no sign, no leading zeros.
    void AppendDecimal(int value)
    {
        char digits[10];
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        Reserve(count);
        while (count > 0)
            data_[size_++] = digits[--count];
    }
    std::string Text() const { return std::string(data_, size_); }

private:
    void Reserve(std::size_t more)
    {
        if (size_ + more > sizeof data_)
            throw std::length_error("expansion text longer than its buffer");
    }

    char data_[256];
    std::size_t size_ = 0;
};

// Collects the factors of one term, joined by "*".
class TermWriter {
public:
    explicit TermWriter(TextBuffer& text) : text_(text) { }

    void Coefficient(int value)
    {
        Separate();
        text_.AppendDecimal(value);
    }

    // "ch x" for exponent 1, "ch^3x" otherwise.
    void Power(std::string_view name, int exponent)
    {
        Separate();
        text_.Append(name);
        if (exponent == 1) {
            text_.Append(" x");
        } else {
            text_.Append('^');
            text_.AppendDecimal(exponent);
            text_.Append('x');
        }
    }

    bool Empty() const { return empty_; }

private:
    void Separate()
    {
        if (!empty_)
            text_.Append('*');
        empty_ = false;
    }

    TextBuffer& text_;
    bool empty_ = true;
};

// Runs k over 0..n of the given parity, writing "+" between terms.
// writeFactors(k, term) writes the term's factors; a term left without
// factors becomes "1" when constantTerm is set, and nothing otherwise.
template <typename WriteFactors>
std::string BuildText(int n, Parity parity, bool constantTerm, WriteFactors writeFactors)
{
    if (n < 0 || n > kHighestN)
        return std::string();
    TextBuffer text;
    const int firstK = parity == Parity::Even ? 0 : 1;
    for (int k = firstK; k <= n; k += 2) {
        if (k != firstK)
            text.Append('+');
        TermWriter term(text);
        if (k > 0 && k < n)
            term.Coefficient(Binomial(n, k));
        writeFactors(k, term);
        if (term.Empty() && constantTerm)
            text.Append('1');
    }
    return text.Text();
}

}  // namespace

int Binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    if (n > kHighestN)
        return -1;
    const int m = k > n - k ? k : n - k;
    std::uint64_t r = 1;
    for (int factor = m + 1; factor <= n; ++factor)
        r *= static_cast<std::uint64_t>(factor);
    for (int divisor = 2; divisor <= n - m; ++divisor) {
        // Same exact division either way; a 32-bit divide is several times
        // cheaper once the running quotient fits.
        if (r <= UINT32_MAX)
            r = static_cast<std::uint32_t>(r) / static_cast<std::uint32_t>(divisor);
        else
            r /= static_cast<std::uint64_t>(divisor);
    }
    return static_cast<int>(r);
}

std::string ChExpansion(int n)
{
    return BuildText(n, Parity::Even, false, [n](int k, TermWriter& term) {
        if (k < n)
            term.Power("ch", n - k);
        if (k >= 2)
            term.Power("sh", k);
    });
}

std::string ShExpansion(int n)
{
    return BuildText(n, Parity::Odd, false, [n](int k, TermWriter& term) {
        if (k < n)
            term.Power("ch", n - k);
        term.Power("sh", k);
    });
}

std::string ThNumerator(int n)
{
    return BuildText(n, Parity::Odd, false, [](int k, TermWriter& term) { term.Power("th", k); });
}

std::string ThDenominator(int n)
{
    return BuildText(n, Parity::Even, true, [](int k, TermWriter& term) {
        if (k >= 2)
            term.Power("th", k);
    });
}

std::string CthNumerator(int n)
{
    return BuildText(n, Parity::Even, true, [n](int k, TermWriter& term) {
        if (k < n)
            term.Power("cth", n - k);
    });
}

std::string CthDenominator(int n)
{
    return BuildText(n, Parity::Odd, true, [n](int k, TermWriter& term) {
        if (k < n)
            term.Power("cth", n - k);
    });
}

}  // namespace engine
