// SPDX-License-Identifier: MIT
#include "mathset/atoms.h"
#include "vcl/graphics/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mathset::AtomClass;

// Each atom written as its class's letter and its text, a superscript after
// "^": "O190 Pch^18 Ox".
std::string Written(const std::vector<mathset::Atom>& atoms)
{
    static const char kClasses[] = "OPBR()";
    std::string written;
    for (const mathset::Atom& atom : atoms) {
        if (!written.empty())
            written += ' ';
        written += kClasses[int(atom.kind)];
        written += atom.text;
        if (!atom.superscript.empty())
            written += '^' + atom.superscript;
    }
    return written;
}

TEST(ReadTerm, ReadsEachFormOfTheTermsAsABookSetsThem)
{
    const std::string minus = std::string(1, vcl::kMinusSign);
    const struct {
        std::string term;
        std::string atoms;
    } cases[] = {
        { "190*ch^18x*sh^2x", "O190 Pch^18 O𝑥 Psh^2 O𝑥" },
        { "ch x", "Pch O𝑥" },
        { "th(7x)", "Pth (( O7 O𝑥 ))" },
        { "cth^20x", "Pcth^20 O𝑥" },
        // The international names are operator names as well, set upright.
        { "190*cosh^18x*sinh^2x", "O190 Pcosh^18 O𝑥 Psinh^2 O𝑥" },
        { "tanh(7x)", "Ptanh (( O7 O𝑥 ))" },
        { "coth x", "Pcoth O𝑥" },
        { "(ch x+sh x)^13", "(( Pch O𝑥 B+ Psh O𝑥 ))^13" },
        { "e^x", "O𝑒^𝑥" },
        { "e^" + minus + "x", "O𝑒^−𝑥" },
        // After an "e" the multiple argument is raised whole; after a name only digits.
        { "e^7x", "O𝑒^7𝑥" },
        { "e^" + minus + "13x", "O𝑒^−13𝑥" },
        // A sign with no operand before it is unary.
        { "(" + minus + "sh x)", "(( O− Psh O𝑥 ))" },
        { "1", "O1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(mathset::ReadTerm(c.term)), c.atoms) << c.term;
}

TEST(SpaceBetween, GivesTeXsSpacesRoundNamesSignsAndRelations)
{
    using mathset::SpaceBetween;
    EXPECT_EQ(SpaceBetween(AtomClass::Ord, AtomClass::Op), mathset::kThinSpace);  // 190 ch
    EXPECT_EQ(SpaceBetween(AtomClass::Op, AtomClass::Ord), mathset::kThinSpace);  // ch x
    EXPECT_EQ(SpaceBetween(AtomClass::Op, AtomClass::Open), 0);  // th(7x)
    EXPECT_EQ(SpaceBetween(AtomClass::Ord, AtomClass::Ord), 0);  // 7x
    EXPECT_EQ(SpaceBetween(AtomClass::Ord, AtomClass::Bin), mathset::kMediumSpace);
    EXPECT_EQ(SpaceBetween(AtomClass::Bin, AtomClass::Op), mathset::kMediumSpace);
    EXPECT_EQ(SpaceBetween(AtomClass::Close, AtomClass::Rel), mathset::kThickSpace);
    EXPECT_EQ(SpaceBetween(AtomClass::Rel, AtomClass::Op), mathset::kThickSpace);
}

}  // namespace
