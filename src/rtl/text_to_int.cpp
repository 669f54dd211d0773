// SPDX-License-Identifier: MIT
#include "rtl/text_to_int.h"

namespace {

// Gives -1 for a character outside the base, which ends the reading loop: decimal "1a" stops at
// "a" with 1 gathered.
int DigitValue(char c, bool hexadecimal)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hexadecimal) {
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::int32_t TextToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hexadecimal = false;
    // The prefix is looked for after the sign, so "-$10" gives -16; a "0" without an "x" behind it
    // stays an ordinary digit.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexadecimal = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0'
        && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexadecimal = true;
        i += 2;
    }
    const std::uint32_t base = hexadecimal ? 16 : 10;
    const std::uint32_t limit = hexadecimal ? 268435455u : 214748364u;

    std::uint32_t accumulator = 0;
    const std::size_t firstDigit = i;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], hexadecimal);
        // The limit is tested before the digit goes in, so the product always fits in 32 unsigned
        // bits: "2147483649" is gathered whole and returns as -2147483647.
        if (digit < 0 || accumulator > limit)
            break;
        accumulator = accumulator * base + static_cast<std::uint32_t>(digit);
    }
    const bool readToTheEnd = i == text.size() && i > firstDigit;
    // Negated as unsigned, where wrapping is defined; "-12" gives -12, but "-12a" gives 12.
    if (readToTheEnd && negative)
        accumulator = 0u - accumulator;
    return static_cast<std::int32_t>(accumulator);
}
