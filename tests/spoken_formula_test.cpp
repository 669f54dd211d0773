// SPDX-License-Identifier: MIT
// The formula as a screen reader reads it, for every button at the ends and
// the start of the range of n, from the texts the engine builds.
#include "engine/shown_formula.h"
#include "speech/spoken_formula.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Button {
    // Used in the failure message; `shown` is what picks the formula.
    const char* function;
    engine::Function shown;
};

std::string Spoken(const Button& button, int n, const engine::Naming& naming)
{
    engine::ShownFormula formula = engine::Expand(button.shown, n, naming);
    // The word read for a part without terms. At n = 0, ch has nothing but this word, while th has
    // it above the line and 1 below.
    formula.blank = "пусто";
    return speech::SpokenFormula(formula);
}

TEST(SpokenFormula, ReadsEveryButtonsFormulaWhole)
{
    const Button ch { "ch", engine::Function::Ch };
    const Button sh { "sh", engine::Function::Sh };
    const Button th { "th", engine::Function::Th };
    const Button cth { "cth", engine::Function::Cth };
    struct Case {
        // A reference, so the four buttons above must outlive the table.
        const Button& button;
        int n;
        const char* spoken;
    };
    // At n = 1 the left side drops the number, "ch(x)", while 0 is still read, "ch(0x)". A first
    // power is read with a blank, "sh x", and a higher one with raised digits. For n = 20 the
    // factors are binomial coefficients, the even ones in ch (190 = 20 * 19 / 2) and the odd ones
    // in sh (20, 1140), with powers that add up to 20. Dividing both by ch²⁰x leaves the powers of
    // th; dividing by sh²⁰x leaves those of cth.
    const Case cases[] = {
        { ch, 0, "ch(0x) = пусто" },
        { sh, 0, "sh(0x) = пусто" },
        { th, 0, "th(0x) = (пусто) / (1)" },
        { cth, 0, "cth(0x) = (1) / (пусто)" },
        { ch, 1, "ch(x) = ch x" },
        { sh, 1, "sh(x) = sh x" },
        { th, 1, "th(x) = (th x) / (1)" },
        { cth, 1, "cth(x) = (cth x) / (1)" },
        { ch, 2, "ch(2x) = ch²x + sh²x" },
        { sh, 2, "sh(2x) = 2·ch x·sh x" },
        { th, 2, "th(2x) = (2·th x) / (1 + th²x)" },
        { cth, 2, "cth(2x) = (cth²x + 1) / (2·cth x)" },
        { ch, 20,
            "ch(20x) = ch²⁰x + 190·ch¹⁸x·sh²x + 4845·ch¹⁶x·sh⁴x + 38760·ch¹⁴x·sh⁶x + "
            "125970·ch¹²x·sh⁸x + 184756·ch¹⁰x·sh¹⁰x + 125970·ch⁸x·sh¹²x + 38760·ch⁶x·sh¹⁴x + "
            "4845·ch⁴x·sh¹⁶x + 190·ch²x·sh¹⁸x + sh²⁰x" },
        { sh, 20,
            "sh(20x) = 20·ch¹⁹x·sh x + 1140·ch¹⁷x·sh³x + 15504·ch¹⁵x·sh⁵x + 77520·ch¹³x·sh⁷x + "
            "167960·ch¹¹x·sh⁹x + 167960·ch⁹x·sh¹¹x + 77520·ch⁷x·sh¹³x + 15504·ch⁵x·sh¹⁵x + "
            "1140·ch³x·sh¹⁷x + 20·ch x·sh¹⁹x" },
        { th, 20,
            "th(20x) = (20·th x + 1140·th³x + 15504·th⁵x + 77520·th⁷x + 167960·th⁹x + "
            "167960·th¹¹x + 77520·th¹³x + 15504·th¹⁵x + 1140·th¹⁷x + 20·th¹⁹x) / (1 + "
            "190·th²x + 4845·th⁴x + 38760·th⁶x + 125970·th⁸x + 184756·th¹⁰x + 125970·th¹²x + "
            "38760·th¹⁴x + 4845·th¹⁶x + 190·th¹⁸x + th²⁰x)" },
        { cth, 20,
            "cth(20x) = (cth²⁰x + 190·cth¹⁸x + 4845·cth¹⁶x + 38760·cth¹⁴x + 125970·cth¹²x + "
            "184756·cth¹⁰x + 125970·cth⁸x + 38760·cth⁶x + 4845·cth⁴x + 190·cth²x + 1) / "
            "(20·cth¹⁹x + 1140·cth¹⁷x + 15504·cth¹⁵x + 77520·cth¹³x + 167960·cth¹¹x + "
            "167960·cth⁹x + 77520·cth⁷x + 15504·cth⁵x + 1140·cth³x + 20·cth x)" },
    };
    // A wrong text does not stop the loop, so each failure names its function and n.
    for (const Case& c : cases)
        EXPECT_EQ(Spoken(c.button, c.n, engine::kRussianNaming), c.spoken)
            << c.button.function << " n = " << c.n;
}

// In the international naming every name, the left side's too, is written
// the international way.
TEST(SpokenFormula, ReadsTheNamesOfTheNaming)
{
    struct Case {
        engine::Function function;
        int n;
        const char* spoken;
    };
    // The sinh case keeps the Russian word for the empty part: it comes from the caller, not from
    // the naming. For coth at 3, cosh³x + 3·cosh x·sinh²x over 3·cosh²x·sinh x + sinh³x is divided
    // through by sinh³x.
    const Case cases[] = {
        { engine::Function::Ch, 2, "cosh(2x) = cosh²x + sinh²x" },
        { engine::Function::Sh, 0, "sinh(0x) = пусто" },
        { engine::Function::Th, 2, "tanh(2x) = (2·tanh x) / (1 + tanh²x)" },
        { engine::Function::Cth, 3, "coth(3x) = (coth³x + 3·coth x) / (3·coth²x + 1)" },
    };
    for (const Case& c : cases) {
        // The naming goes in here, when the formula is built. SpokenFormula receives no naming of
        // its own and reads the names the formula carries.
        engine::ShownFormula formula
            = engine::Expand(c.function, c.n, engine::kInternationalNaming);
        formula.blank = "пусто";
        EXPECT_EQ(speech::SpokenFormula(formula), c.spoken);
    }
}

}  // namespace
