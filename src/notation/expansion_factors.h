// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// How the expansion texts are made: terms joined by "+", factors of a term by
// "*", each factor a coefficient or a power of a function of the argument.
namespace notation {

inline constexpr char kTermSeparator = '+';
inline constexpr char kFactorSeparator = '*';

// One factor of a term: a coefficient ("190"), or a function of the argument
// with its power ("ch^18x": name "ch", exponent "18", argument "x"; "sh x":
// no exponent).
struct Factor {
    std::string_view coefficient;  // empty for a function
    std::string_view name;
    std::string_view exponent;  // empty for the first power
    std::string_view argument;
};

Factor ReadFactor(std::string_view text);

// Calls part(text, index) for each part of `text` between separators, from
// index 0; nothing for an empty text.
template <typename OnPart> void ForEachPart(std::string_view text, char separator, OnPart part)
{
    for (std::size_t index = 0; !text.empty(); ++index) {
        const std::size_t end = text.find(separator);
        part(text.substr(0, end), index);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

}  // namespace notation
