// SPDX-License-Identifier: MIT
#pragma once

#include "engine/function.h"
#include "render/equation_layout.h"

#include <string>
#include <string_view>
#include <vector>

// The formulas of a derivation, as structures: sides joined by "=", each a
// sum of signed terms or a fraction of two sums. The one-line text and the
// typesetter's drawing are both written from these, so they cannot disagree.
namespace derivation {

struct Term;

// One factor of a term, of one of four kinds (made by the functions below).
struct Factor {
    enum class Kind { Power, Multiple, Exponential, Group };
    Kind kind = Kind::Power;
    engine::Function function = engine::Function::Ch;  // of a power or a multiple
    int exponent = 1;  // of a power or a group
    int n = 1;  // of a multiple or an exponential
    bool negative = false;  // of an exponential
    std::vector<Term> group;  // the sum in parentheses
};

// A power of a function of the argument: "ch⁶x", or "sh x" for exponent 1.
Factor Power(engine::Function function, int exponent);
// A function of the multiple argument: "ch(7x)", or "ch(x)" for n = 1.
Factor Multiple(engine::Function function, int n);
// "eˣ", "e⁻ˣ", or of a multiple argument "e⁷ˣ", "e⁻⁷ˣ".
Factor Exponential(bool negative, int n = 1);
// A sum in parentheses raised to a power: "(ch x + sh x)⁷".
Factor Group(std::vector<Term> terms, int exponent);
// A sum in parentheses alone: "(eˣ + e⁻ˣ)" (a group whose exponent, 0, is
// not written, nor is an exponent of 1: "(ch x + sh x)" for n = 1).
Factor Parenthesized(std::vector<Term> terms);

// A coefficient (written only when it is not 1) times its factors; with no
// factors the term is the coefficient alone ("1").
struct Term {
    bool minus = false;
    int coefficient = 1;
    std::vector<Factor> factors;
};

using Sum = std::vector<Term>;

// One side of a formula: a sum, or a numerator over a denominator.
struct Side {
    Sum numerator;
    Sum denominator;
    bool fraction = false;
};

// Its functions are written as `naming` names them.
struct Formula {
    std::vector<Side> sides;
    engine::Naming naming = engine::kRussianNaming;
};

// Each is one side of its own, for formulas written side by side.
Side SideOf(Sum sum);
Side FractionOf(Sum numerator, Sum denominator);

// The notation of the formula area's "Копировать формулу": superscript
// digits, "·" for a product, " + " and " − " between terms, a fraction as
// "(numerator) / (denominator)", sides joined by " = ":
// "th(2x) = (2·th x) / (1 + th²x)".
std::string PlainText(const Formula& formula);
std::string PlainText(const Sum& sum, const engine::Naming& naming);

// The same formula as the typesetter writes it: its sides, each term in the
// expansion texts' grammar ("7*ch^6x*sh x") with "(", ")", "=", "e^x", "e^7x" and
// the minus sign vcl::kMinusSign.
std::vector<render::EquationSide> TypesetSides(const Formula& formula);

// Digits written raised: 27 gives "²⁷".
std::string Superscript(int value);

}  // namespace derivation
