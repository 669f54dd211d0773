// SPDX-License-Identifier: MIT
#include "mathset/math_font.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

// The program's font is found, and its MATH table gives what a book's
// exponents and fractions need; a font without one, or no file, is refused
// with the reason.
TEST(MathFont, LoadsTheMathFontsConstantsAndRefusesAFontWithoutThem)
{
    const mathset::MathFont* font = mathset::MathFont::Default();
    ASSERT_NE(font, nullptr) << mathset::MathFont::MissingMessage();
    const mathset::MathConstants& c = font->Constants();
    EXPECT_GE(c.scriptScale, 0.6);
    EXPECT_LE(c.scriptScale, 0.8);
    EXPECT_GT(c.axisHeight, 0.2);
    EXPECT_LT(c.axisHeight, 0.3);
    EXPECT_GT(c.superscriptShiftUp, 0.2);
    EXPECT_GT(c.fractionRuleThickness, 0.02);
    EXPECT_GT(c.fractionNumeratorGapMin, 0);
    EXPECT_GT(c.fractionDenominatorGapMin, 0);

    // Liberation Sans 2, fonts-liberation2's on Debian 12, fonts-liberation's
    // from Debian 13 on.
    const char* liberation = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    if (!QFile::exists(liberation))
        liberation = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    const mathset::MathFont text(liberation);
    EXPECT_FALSE(text.Loaded());
    EXPECT_NE(text.Error().find("no MATH table"), std::string::npos) << text.Error();
    const mathset::MathFont none("/nonexistent/font.otf");
    EXPECT_FALSE(none.Loaded());
    EXPECT_NE(none.Error().find("cannot read"), std::string::npos) << none.Error();
    EXPECT_NE(mathset::MathFont::MissingMessage().find("fonts-texgyre-math"), std::string::npos);
}

// A number is one word, each digit at the font's advance, and a digit stands
// as tall as a book's (about 0.68 em in a Times design).
TEST(MathFont, ShapesANumberAsOneWordByTheFontsAdvances)
{
    const mathset::MathFont* font = mathset::MathFont::Default();
    ASSERT_NE(font, nullptr);
    const auto digits = font->Shape("20");
    ASSERT_EQ(digits.size(), 2u);
    EXPECT_NEAR(digits[1].x, digits[0].advance, 1e-9);
    EXPECT_GT(digits[0].advance, 0.4);
    const mathset::InkBox base = font->Ink(digits[0].index);
    EXPECT_GT(base.top, 0.6);
    EXPECT_LT(base.top, 0.75);
}

}  // namespace
