// SPDX-License-Identifier: MIT
// The three text forms of a few formulas, written out whole: the notation's
// choices (operator names, products side by side, function application and
// invisible times) and the blank parts an empty entry leaves. Every formula
// of every button is also read by outside readers in readers_test.py.
#include "notation/formula_notation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kMath
    = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">";

struct Case {
    const char* function;
    int n;
    const char* line;
    const char* denominator;  // null for a line
    const char* text;
    const char* latex;
    const char* mathml;  // after the math element's start tag
};

TEST(FormulaNotation, WritesEachFormInFull)
{
    const Case cases[] = {
        { "th", 2, "2*th x", "1+th^2x", "th(2x) = (2·th x) / (1 + th²x)",
            "\\operatorname{th}(2x) = \\frac{2\\operatorname{th}x}{1+\\operatorname{th}^{2}x}",
            "<mrow><mrow><mi>th</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mrow><mn>2</mn>"
            "<mo>&#x2062;</mo><mi>x</mi></mrow><mo>)</mo></mrow></mrow><mo>=</mo><mfrac>"
            "<mrow><mrow><mn>2</mn><mo>&#x2062;</mo><mrow><mi>th</mi><mo "
            "rspace=\"0.1667em\">&#x2061;</mo><mi>x</mi>"
            "</mrow></mrow></mrow><mrow><mn>1</mn><mo>+</mo><mrow><msup><mi>th</mi><mn>2</mn>"
            "</msup><mo "
            "rspace=\"0.1667em\">&#x2061;</mo><mi>x</mi></mrow></mrow></mfrac></mrow></math>" },
        { "sh", 2, "2*ch x*sh x", nullptr, "sh(2x) = 2·ch x·sh x",
            "\\operatorname{sh}(2x) = 2\\operatorname{ch}x\\operatorname{sh}x",
            "<mrow><mrow><mi>sh</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mrow><mn>2</mn>"
            "<mo>&#x2062;</mo><mi>x</mi></mrow><mo>)</mo></mrow></mrow><mo>=</mo><mrow><mrow>"
            "<mn>2</mn><mo>&#x2062;</mo><mrow><mi>ch</mi><mo "
            "rspace=\"0.1667em\">&#x2061;</mo><mi>x</mi></mrow>"
            "<mo>&#x2062;</mo><mrow><mi>sh</mi><mo "
            "rspace=\"0.1667em\">&#x2061;</mo><mi>x</mi></mrow></mrow></mrow>"
            "</mrow></math>" },
        { "ch", 1, "ch x", nullptr, "ch(x) = ch x", "\\operatorname{ch}(x) = \\operatorname{ch}x",
            "<mrow><mrow><mi>ch</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mi>x</mi><mo>)</mo></mrow>"
            "</mrow><mo>=</mo><mrow><mrow><mi>ch</mi><mo "
            "rspace=\"0.1667em\">&#x2061;</mo><mi>x</mi></mrow></mrow>"
            "</mrow></math>" },
        // An empty entry: n = 0 and the blank parts it draws.
        { "ch", 0, "", nullptr, "ch(0x) = пусто", "\\operatorname{ch}(0x) = {}",
            "<mrow><mrow><mi>ch</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mrow><mn>0</mn>"
            "<mo>&#x2062;</mo><mi>x</mi></mrow><mo>)</mo></mrow></mrow><mo>=</mo><mrow></mrow>"
            "</mrow></math>" },
        { "cth", 0, "1", "", "cth(0x) = (1) / (пусто)", "\\operatorname{cth}(0x) = \\frac{1}{}",
            "<mrow><mrow><mi>cth</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mrow><mn>0</mn>"
            "<mo>&#x2062;</mo><mi>x</mi></mrow><mo>)</mo></mrow></mrow><mo>=</mo><mfrac><mrow>"
            "<mn>1</mn></mrow><mrow></mrow></mfrac></mrow></math>" },
    };
    for (const Case& c : cases) {
        const notation::Formula formula { c.function, c.n, c.line,
            c.denominator ? c.denominator : "", c.denominator != nullptr };
        EXPECT_EQ(notation::PlainText(formula), c.text) << c.text;
        EXPECT_EQ(notation::Latex(formula), c.latex) << c.text;
        EXPECT_EQ(notation::MathML(formula), std::string(kMath) + c.mathml) << c.text;
    }
}

}  // namespace
