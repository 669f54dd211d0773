// SPDX-License-Identifier: MIT
// The three text forms of a few formulas, written out whole: the notation's
// choices (operator names, products side by side, function application and
// invisible times) and the blank parts an empty entry leaves. Every formula
// of every button is also read by outside readers in readers_test.py.
#include "notation/formula_notation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The formula of the function named `name` in the naming that has the name.
engine::ShownFormula Shown(
    const char* name, int n, const char* line, const char* denominator, bool fraction)
{
    for (const engine::Naming& naming : { engine::kRussianNaming, engine::kInternationalNaming })
        if (const auto function = engine::FunctionNamed(name, naming))
            return { *function, n, line, denominator, fraction, naming, "пусто" };
    ADD_FAILURE() << "no function " << name;
    return {};
}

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
        // The international names: LaTeX's own commands, a blank before a bare x.
        { "tanh", 2, "2*tanh x", "1+tanh^2x", "tanh(2x) = (2·tanh x) / (1 + tanh²x)",
            "\\tanh(2x) = \\frac{2\\tanh x}{1+\\tanh^{2}x}",
            "<mrow><mrow><mi>tanh</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mrow><mn>2</mn>"
            "<mo>&#x2062;</mo><mi>x</mi></mrow><mo>)</mo></mrow></mrow><mo>=</mo><mfrac>"
            "<mrow><mrow><mn>2</mn><mo>&#x2062;</mo><mrow><mi>tanh</mi><mo "
            "rspace=\"0.1667em\">&#x2061;</mo><mi>x</mi>"
            "</mrow></mrow></mrow><mrow><mn>1</mn><mo>+</mo><mrow><msup><mi>tanh</mi><mn>2</mn>"
            "</msup><mo "
            "rspace=\"0.1667em\">&#x2061;</mo><mi>x</mi></mrow></mrow></mfrac></mrow></math>" },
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
        const engine::ShownFormula formula = Shown(
            c.function, c.n, c.line, c.denominator ? c.denominator : "", c.denominator != nullptr);
        EXPECT_EQ(notation::PlainText(formula), c.text) << c.text;
        EXPECT_EQ(notation::Latex(formula), c.latex) << c.text;
        EXPECT_EQ(notation::MathML(formula), std::string(kMath) + c.mathml) << c.text;
    }
}

// The number of times `part` occurs in `text`.
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A formula wider than a page's line (345 pt at 10 pt) comes as aligned
// lines: "+" closes a continued line and opens the next; a sum has its left
// side in the first line, a fraction breaks each part on its own. The
// MathML breaks at the same terms, a line a row of a left-aligned table.
TEST(FormulaNotation, LatexAndMathMLBreakWhatIsWiderThanAPageLine)
{
    const struct {
        engine::ShownFormula formula;
        const char* latex;
    } cases[] = {
        { Shown("ch", 10,
              "ch^10x+45*ch^8x*sh^2x+210*ch^6x*sh^4x+210*ch^4x*sh^6x+45*ch^2x*sh^8x+sh^10x", "",
              false),
            "\\begin{aligned}\\operatorname{ch}(10x) = {}&\\operatorname{ch}^{10}x"
            "+45\\operatorname{ch}^{8}x\\operatorname{sh}^{2}x"
            "+210\\operatorname{ch}^{6}x\\operatorname{sh}^{4}x"
            "+210\\operatorname{ch}^{4}x\\operatorname{sh}^{6}x+{}\\\\"
            "&{}+45\\operatorname{ch}^{2}x\\operatorname{sh}^{8}x+\\operatorname{sh}^{10}x"
            "\\end{aligned}" },
        // Only the numerator is too wide.
        { Shown("th", 3, "184756*th^17x+184756*th^17x+184756*th^17x+184756*th^17x+184756*th^17x",
              "1", true),
            "\\operatorname{th}(3x) = \\frac{\\begin{aligned}&184756\\operatorname{th}^{17}x"
            "+184756\\operatorname{th}^{17}x+184756\\operatorname{th}^{17}x"
            "+184756\\operatorname{th}^{17}x+{}\\\\&{}+184756\\operatorname{th}^{17}x"
            "\\end{aligned}}{1}" },
        // The international names are wider: ch(10x) breaks after its
        // fourth term, cosh(10x) after its third.
        { Shown("cosh", 10,
              "cosh^10x+45*cosh^8x*sinh^2x+210*cosh^6x*sinh^4x+210*cosh^4x*sinh^6x+"
              "45*cosh^2x*sinh^8x+sinh^10x",
              "", false),
            "\\begin{aligned}\\cosh(10x) = {}&\\cosh^{10}x+45\\cosh^{8}x\\sinh^{2}x"
            "+210\\cosh^{6}x\\sinh^{4}x+{}\\\\&{}+210\\cosh^{4}x\\sinh^{6}x"
            "+45\\cosh^{2}x\\sinh^{8}x+\\sinh^{10}x\\end{aligned}" },
        // Just under the line: one line still.
        { Shown("ch", 9, "ch^9x+36*ch^7x*sh^2x+126*ch^5x*sh^4x+84*ch^3x*sh^6x+9*ch x*sh^8x", "",
              false),
            "\\operatorname{ch}(9x) = \\operatorname{ch}^{9}x+36\\operatorname{ch}^{7}x"
            "\\operatorname{sh}^{2}x+126\\operatorname{ch}^{5}x\\operatorname{sh}^{4}x"
            "+84\\operatorname{ch}^{3}x\\operatorname{sh}^{6}x+9\\operatorname{ch}x"
            "\\operatorname{sh}^{8}x" },
    };
    // A row ends with "+" (its line closed, and the left side's row too) and
    // the next begins with it, an empty mrow beside the sign as LaTeX's "{}".
    const std::string rowEnd = "<mo>+</mo><mrow></mrow></mrow></mtd></mtr>";
    const std::string headRowEnd = "<mo>+</mo><mrow></mrow></mrow></mrow></mtd></mtr>";
    const std::string rowStart = "<mtr><mtd><mrow><mrow></mrow><mo>+</mo>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latex);
        EXPECT_EQ(notation::Latex(c.formula), c.latex);
        const std::string mathml = notation::MathML(c.formula);
        const int lineBreaks = Count(c.latex, "\\\\");
        EXPECT_EQ(Count(mathml, "<mtable columnalign=\"left\">"), lineBreaks > 0 ? 1 : 0);
        EXPECT_EQ(Count(mathml, "<mtr>"), lineBreaks > 0 ? lineBreaks + 1 : 0);
        EXPECT_EQ(Count(mathml, rowEnd) + Count(mathml, headRowEnd), lineBreaks);
        EXPECT_EQ(Count(mathml, rowStart), lineBreaks);
        EXPECT_EQ(Count(mathml, "<mo>+</mo>"), Count(c.latex, "+"));
        if (!c.formula.fraction && lineBreaks > 0) {
            EXPECT_EQ(mathml.find("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" "
                                  "display=\"block\"><mtable columnalign=\"left\"><mtr><mtd>"
                                  "<mrow><mrow><mi>"),
                0u)
                << "the left side opens the first row";
        }
    }
}

// The form LibreOffice's formula object holds: the MathML with every
// function name, of either naming, as text and the variable still an
// identifier.
TEST(FormulaNotation, TheOfficeFormHasTheNamesAsText)
{
    for (const engine::ShownFormula& formula : { Shown("sh", 2, "2*ch x*sh x", "", false),
             Shown("tanh", 2, "2*tanh x", "1+tanh^2x", true) }) {
        const std::string office = notation::OfficeMathML(formula);
        SCOPED_TRACE(office);
        EXPECT_EQ(Count(office, "<mtext>"), 3);
        EXPECT_EQ(Count(office, "<mi>"), Count(office, "<mi>x</mi>"));
        std::string back = office;
        for (std::size_t at; (at = back.find("mtext>")) != std::string::npos;)
            back.replace(at, 6, "mi>");
        EXPECT_EQ(back, notation::MathML(formula));
    }
}

}  // namespace
