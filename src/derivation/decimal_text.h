// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as a reader writes them: a decimal comma or point, "−" for minus,
// powers of ten as "·10⁻²⁰". Both are independent of the C locale.
namespace derivation {

// How a language writes a number: its decimal sign ("0,5" or "0.5"), the
// one thing in which the program's languages differ.
struct NumberFormat {
    char decimalSign = ',';
};

// A number typed by a user: spaces around it, one sign ("-", "+" or "−"),
// digits with at most one decimal comma or point, and a power of ten "e5".
// Nothing for a blank, for anything else, and for a value a double cannot
// hold; `blank` tells the first apart.
std::optional<double> ReadDecimal(std::string_view text, bool* blank = nullptr);

// `value` rounded to `significant` digits, trailing zeros dropped: written
// out in full from 10⁻⁵ up to 10 to the power `significant`, as
// "1,90238325669872·10²⁶⁰" beyond, with the format's decimal sign.
// Infinities and NaN are not numbers to write and give an empty text.
std::string WriteDecimal(double value, int significant, NumberFormat format);

}  // namespace derivation
