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

// A number typed by a user: spaces around it (any of Unicode's, and the marks
// of writing direction a paste may bring), one sign ("-", "+" or "−"),
// digits with at most one decimal comma or point, and a power of ten "e5".
struct TypedNumber {
    enum class Kind {
        Number,
        Blank,
        Unreadable,  // not a number as written
        TooLarge,  // a number larger in magnitude than any double
        TooSmall,  // a number other than zero closer to it than any double
    };
    Kind kind = Kind::Blank;
    double value = 0;
    // Of a number as written, whatever a double can hold of it: its sign,
    // its significant digits and the power of ten of the first.
    bool negative = false;
    std::string digits;
    long long power = 0;
};
TypedNumber ReadTypedNumber(std::string_view text);

// A number as typed, in the format, to `significant` digits and "…" where
// it has more: "1·10⁻⁴⁰⁰" for 1e-400, which no double holds.
std::string WriteTypedNumber(const TypedNumber& number, int significant, NumberFormat format);

// The value of a typed number; nothing for a blank, for anything else and
// for a value a double cannot hold; `blank` tells the first apart.
std::optional<double> ReadDecimal(std::string_view text, bool* blank = nullptr);

// `value` rounded to `significant` digits, trailing zeros dropped: written
// out in full from 10⁻⁵ up to 10 to the power `significant`, as
// "1,90238325669872·10²⁶⁰" beyond, with the format's decimal sign.
// Infinities and NaN are not numbers to write and give an empty text.
std::string WriteDecimal(double value, int significant, NumberFormat format);
// The same with the fewest digits that read back as `value`, up to
// `significant` of them: 1e-320 is "1·10⁻³²⁰", not the digits of the
// nearest double, 9,99988867182683·10⁻³²¹.
std::string WriteShortest(double value, int significant, NumberFormat format);

}  // namespace derivation
