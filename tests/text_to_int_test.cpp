// The runtime's reading of a text as a number: every rule, and where it wraps.
#include "ui/text_to_int.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    EXPECT_EQ(TextToInt(std::string("5\0"
                                    "1",
                  3)),
        5);
    EXPECT_EQ(TextToInt(std::string(1'000'000, '7')), 777777777);
    EXPECT_EQ(TextToInt(std::string(1'000'000, ' ') + "-12"), -12);
}

}  // namespace
