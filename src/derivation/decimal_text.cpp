// SPDX-License-Identifier: MIT
#include "derivation/decimal_text.h"

#include "derivation/formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace derivation {
namespace {

// Converts between typed decimal text and doubles, in both directions by way of a plain digit
// string. Reading trims the text, takes off its sign, rewrites the rest with a point and hands it
// to std::from_chars, which ignores the locale. Writing lets snprintf round to scientific form,
// keeps its digits and exponent, and lays them out again with a comma.
constexpr std::string_view kMinus = "−";
// The last power of ten written in full: 0.00001 gives "0,00001", while 0.000001 takes the power
// form.
constexpr int kLowestFullExponent = -5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a pasted number may have round it: spaces of every width, the
// no-break ones, the byte order mark and the marks of writing direction.
constexpr std::string_view kBlanks[] = { " ", "\t", "\u00A0", "\u1680", "\u2000", "\u2001",
    "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u200B", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u202F",
    "\u205F", "\u2066", "\u2067", "\u2068", "\u2069", "\u061C", "\u3000", "\uFEFF" };

std::string_view Trimmed(std::string_view text)
{
    for (bool more = true; more;) {
        more = false;
        for (const std::string_view blank : kBlanks) {
            if (text.substr(0, blank.size()) == blank) {
                text.remove_prefix(blank.size());
                more = true;
            }
            if (text.size() >= blank.size() && text.substr(text.size() - blank.size()) == blank) {
                text.remove_suffix(blank.size());
                more = true;
            }
        }
    }
    return text;
}

// Takes a leading sign off `text`; true for a minus.
bool TakeSign(std::string_view& text)
{
    // This minus is several bytes in UTF-8, so it is matched as a whole prefix before the one-byte
    // signs.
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
    // Refuses a lone separator and "e5", while "5," and ",5" pass.
    if (digits == 0)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != 'e' && text[i] != 'E')
        return false;
    // A plus in the power is dropped and either minus becomes ASCII, so "1,5e−3" gives "1.5e-3".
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

// The power of ten of the first significant digit of `plain` (digits, a
// point, "e" and the power), saturated far beyond any double's; 0 for zero.
long long LeadingPower(const std::string& plain)
{
    const std::size_t e = plain.find('e');
    const std::string mantissa = plain.substr(0, e);
    long long power = 0;
    if (e != std::string::npos) {
        const bool minus = plain[e + 1] == '-';
        for (std::size_t i = e + 1 + (minus ? 1 : 0); i < plain.size(); ++i)
            power = std::min(power * 10 + (plain[i] - '0'), 1'000'000'000LL);
        power = minus ? -power : power;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    return power
        + (first < point ? static_cast<long long>(point - first) - 1
                         : -static_cast<long long>(first - point));
}

}  // namespace

TypedNumber ReadTypedNumber(std::string_view text)
{
    TypedNumber typed;
    text = Trimmed(text);
    if (text.empty())
        return typed;
    const bool minus = TakeSign(text);
    std::string plain;
    typed.kind = TypedNumber::Kind::Unreadable;
    if (!Plain(text, plain))
        return typed;
    typed.negative = minus;
    typed.power = LeadingPower(plain);
    const std::string mantissa = plain.substr(0, plain.find('e'));
    for (const char c :
        mantissa.substr(std::min(mantissa.find_first_of("123456789"), mantissa.size())))
        if (IsDigit(c))
            typed.digits += c;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        typed.kind
            = LeadingPower(plain) > 0 ? TypedNumber::Kind::TooLarge : TypedNumber::Kind::TooSmall;
        return typed;
    }
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return typed;
    typed.kind = TypedNumber::Kind::Number;
    typed.value = minus ? -value : value;
    return typed;
}

std::optional<double> ReadDecimal(std::string_view text, bool* blank)
{
    const TypedNumber typed = ReadTypedNumber(text);
    if (blank)
        *blank = typed.kind == TypedNumber::Kind::Blank;
    if (typed.kind != TypedNumber::Kind::Number)
        return std::nullopt;
    return typed.value;
}

namespace {

// A number of `digits` (its first significant one first) times 10 to
// `exponent`, written out in full from 10⁻⁵ up to 10 to the power
// `significant`, else with a power of ten.
std::string Formatted(
    bool negative, std::string digits, int exponent, int significant, NumberFormat format)
{
    const char point = format.decimalSign;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = negative ? std::string(kMinus) : std::string();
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

// The digits and the power of ten of a number written "d.ddde±xx".
void Split(const char* written, std::string& digits, int& exponent)
{
    const char* c = written;
    for (; *c != 'e'; ++c)
        if (IsDigit(*c))
            digits += *c;
    exponent = std::atoi(c + 1);
}

}  // namespace

std::string WriteDecimal(double value, int significant, NumberFormat format)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    // "-9.98177897611199e-01": the sign, the rounded digits and the power of ten.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    std::string digits;
    int exponent = 0;
    Split(buffer, digits, exponent);
    return Formatted(value < 0, digits, exponent, significant, format);
}

std::string WriteTypedNumber(const TypedNumber& number, int significant, NumberFormat format)
{
    if (number.digits.empty())
        return "0";
    const bool cut = int(number.digits.size()) > significant;
    // A power beyond an int's is beyond any reader's patience too.
    const int power = int(std::clamp(number.power, -999'999'999LL, 999'999'999LL));
    std::string text = Formatted(number.negative, number.digits.substr(0, std::size_t(significant)),
        power, significant, format);
    if (!cut)
        return text;
    // The mark of the digits left out goes after the last digit shown.
    const std::size_t times = text.find("·10");
    return times == std::string::npos ? text + "…" : text.insert(times, "…");
}

std::string WriteShortest(double value, int significant, NumberFormat format)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    char buffer[64];
    const auto [end, error] = std::to_chars(
        buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific);
    if (error != std::errc())
        return WriteDecimal(value, significant, format);
    *end = '\0';
    std::string digits;
    int exponent = 0;
    Split(buffer, digits, exponent);
    if (int(digits.size()) > significant)
        return WriteDecimal(value, significant, format);
    return Formatted(value < 0, digits, exponent, significant, format);
}

}  // namespace derivation
