// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A term of the expansion texts' grammar ("7*ch^6x*sh x", "(ch x+sh x)^7",
// "e^x", "e^7x", "th(7x)", the minus sign as vcl::kMinusSign) read as the atoms a
// book sets it in, each with its class for the spacing between atoms: the
// function names upright, x and e in the math italic, numbers as one word,
// an exponent as the superscript of the atom before it.
namespace mathset {

enum class AtomClass { Ord, Op, Bin, Rel, Open, Close };

struct Atom {
    AtomClass kind = AtomClass::Ord;
    std::string text;  // UTF-8, as it is shaped
    std::string superscript;  // UTF-8; empty for none
};

std::vector<Atom> ReadTerm(std::string_view text);

// The space TeX sets between two adjacent atoms in display style, in ems:
// thin (3/18) after a function's name and before one, medium (4/18) round a
// binary sign, thick (5/18) round a relation, none inside "th(7x)".
double SpaceBetween(AtomClass left, AtomClass right);

inline constexpr double kThinSpace = 3.0 / 18;
inline constexpr double kMediumSpace = 4.0 / 18;
inline constexpr double kThickSpace = 5.0 / 18;

// The signs as their characters: "+", "−" and "=".
inline constexpr char kPlus[] = "+";
inline constexpr char kMinus[] = "\u2212";
inline constexpr char kEquals[] = "=";

}  // namespace mathset
