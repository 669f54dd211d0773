// SPDX-License-Identifier: MIT
#include "derivation/decimal_text.h"

#include "derivation/formula.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace derivation {
namespace {

constexpr std::string_view kMinus = "−";
constexpr int kLowestFullExponent = -5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Takes a leading sign off `text`; true for a minus.
bool TakeSign(std::string_view& text)
{
    if (text.substr(0, kMinus.size()) == kMinus) {
        text.remove_prefix(kMinus.size());
        return true;
    }
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        const bool minus = text[0] == '-';
        text.remove_prefix(1);
        return minus;
    }
    return false;
}

// Copies the digits with their one decimal separator, as a point, and the
// power of ten into `plain`; false for anything else.
bool Plain(std::string_view text, std::string& plain)
{
    std::size_t i = 0;
    int digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
            plain += c;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != 'e' && text[i] != 'E')
        return false;
    plain += 'e';
    std::string_view power = text.substr(i + 1);
    if (TakeSign(power))
        plain += '-';
    if (power.empty())
        return false;
    for (const char c : power) {
        if (!IsDigit(c))
            return false;
        plain += c;
    }
    return true;
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view text, bool* blank)
{
    text = Trimmed(text);
    if (blank)
        *blank = text.empty();
    const bool minus = TakeSign(text);
    std::string plain;
    if (!Plain(text, plain))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return minus ? -value : value;
}

std::string WriteDecimal(double value, int significant, NumberFormat format)
{
    const char point = format.decimalSign;
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    // "-9.98177897611199e-01": the sign, the rounded digits and the power of ten.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    std::string digits;
    const char* c = buffer;
    for (; *c != 'e'; ++c)
        if (IsDigit(*c))
            digits += *c;
    const int exponent = std::atoi(c + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? std::string(kMinus) : std::string();
    if (exponent >= kLowestFullExponent && exponent < significant) {
        if (exponent < 0) {
            text += '0';
            text += point;
            text += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() < whole)
                digits.append(whole - digits.size(), '0');
            text += digits.substr(0, whole);
            if (digits.size() > whole)
                text += point + digits.substr(whole);
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1)
        text += point + digits.substr(1);
    text += "·10" + (exponent < 0 ? "⁻" + Superscript(-exponent) : Superscript(exponent));
    return text;
}

}  // namespace derivation
