// SPDX-License-Identifier: MIT
// The runtime's reading of a text as a number: every rule, and where it wraps.
#include "rtl/text_to_int.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

namespace {

// TextToInt is checked from two sides. A table pins chosen texts to their values, and a loop
// compares short random texts with ReferenceReading, which works out the same rules without
// calling TextToInt. A changed rule has to be carried into both the table and the model.
TEST(TextToInt, ReadsAsTheRuntimeDoes)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case cases[] = {
        // the table of the entry check
        { "", 0 },
        { " 5", 5 },
        { "5a", 5 },
        { "-3", -3 },
        { "-5a", 5 },
        { "$10", 16 },
        { "x14", 20 },
        { "$15", 21 },
        { "abc", 0 },
        { "-", 0 },
        { "007", 7 },
        { "0", 0 },
        { "25", 25 },
        { "99999999999", 999999999 },
        { "2147483648", -2147483647 - 1 },
        // blanks and signs
        { "   12", 12 },
        { "\t12", 0 },
        { "12 ", 12 },
        { "+7", 7 },
        { "+-7", 0 },
        { "--7", 0 },
        { " -  7", 0 },
        { "- 7", 0 },
        { "+", 0 },
        // bases and prefixes
        { "0x1F", 31 },
        { "0X1f", 31 },
        { "X1F", 31 },
        { "$ff", 255 },
        { "-$10", -16 },
        { "$", 0 },
        { "0x", 0 },
        { "-0x", 0 },
        { "$G", 0 },
        { "0", 0 },
        { "00", 0 },
        { "08", 8 },
        { "1x", 1 },
        { "0x0x1", 0 },
        { "$-1", 0 },
        // the accumulator: its limits and its wrap
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        { "2147483649", -2147483647 },
        { "4294967295", 429496729 },
        { "4294967296", 429496729 },
        { "214748364", 214748364 },
        { "2147483650", 214748365 },
        { "21474836400", 2147483640 },
        { "-21474836400", 2147483640 },
        { "999999999", 999999999 },
        { "-999999999", -999999999 },
        { "$7FFFFFFF", 2147483647 },
        { "$FFFFFFFF", -1 },
        { "-$FFFFFFFF", 1 },
        { "$FFFFFFFFF", -1 },
        { "$100000000", 268435456 },
        { "$0FFFFFFFF", -1 },
        // non-ASCII and control characters stop the reading
        { "5\xC3\xA9", 5 },
        { "\xC3\xA9", 0 },
        { "5\n", 5 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToInt(c.text), c.value) << "\"" << c.text << "\"";
    // The literal is split so that the 1 is not taken into the octal escape, and the length of 3
    // keeps the null, which ends the reading.
    EXPECT_EQ(TextToInt(std::string("5\0"
                                    "1",
                  3)),
        5);
    // Nine sevens already exceed 214748364, so the tenth is refused.
    EXPECT_EQ(TextToInt(std::string(1'000'000, '7')), 777777777);
    EXPECT_EQ(TextToInt(std::string(1'000'000, ' ') + "-12"), -12);
}

}  // namespace

namespace {

// The rules once more, written plainly and separately: 64-bit arithmetic
// reduced modulo 2^32 at the end, prefixes matched as substrings.
std::int32_t ReferenceReading(const std::string& text)
{
    std::size_t at = 0;
    // Only spaces are skipped: a tab is no digit and gives 0.
    while (at < text.size() && text[at] == ' ')
        at++;
    int sign = 1;
    if (at < text.size() && text[at] == '-') {
        sign = -1;
        at++;
    } else if (at < text.size() && text[at] == '+') {
        at++;
    }
    int base = 10;
    const std::string rest = text.substr(at);
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        at += 1;
    } else if (rest.rfind("0x", 0) == 0 || rest.rfind("0X", 0) == 0) {
        base = 16;
        at += 2;
    }
    const std::string digits = base == 16 ? "0123456789abcdef" : "0123456789";
    // The largest value that may still take a digit: 214748364 becomes at most 2147483649 and
    // 0x0FFFFFFF at most 0xFFFFFFFF, so both stay within 32 bits. In "2147483650" the first nine
    // digits give 214748365, above the limit, and the last is not read.
    const std::uint64_t limit = base == 16 ? 0x0FFFFFFF : 214748364;
    std::uint64_t value = 0;
    std::size_t read = 0;
    bool stopped = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        // The cast keeps a negative char out of tolower, where it would be undefined behaviour.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const std::size_t digit = digits.find(lower);
        if (digit == std::string::npos || text[i] < 0 || value > limit) {
            stopped = true;
            break;
        }
        value = (value * std::uint64_t(base) + digit) % 4294967296u;
        ++read;
    }
    if (read == 0)
        stopped = true;
    std::uint64_t result = value;
    // The minus counts only when the text was read to its end: "-5" gives -5, but "-5a" gives 5.
    // The outer modulo brings a negated 0 back to 0, and "-$FFFFFFFF" comes out as 1.
    if (!stopped && sign < 0)
        result = (4294967296u - value) % 4294967296u;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(result));
}

TEST(TextToInt, AgreesWithAPlainModelOnRandomTexts)
{
    static const char alphabet[] = " +-$xX0123456789abcdefABCDEFgz\t\xC3\xA9\x7F";
    // The fixed seed repeats the same texts on each run, so that a failure can be reproduced.
    std::mt19937 random(20091221);
    std::uniform_int_distribution<int> length(0, 14);
    // Both bounds are inclusive, so the minus 2 leaves out the literal's terminating null.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    std::string text;
    for (int i = 0; i < 300000; ++i) {
        text.clear();
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        ASSERT_EQ(TextToInt(text), ReferenceReading(text)) << "\"" << text << "\"";
    }
}

}  // namespace
