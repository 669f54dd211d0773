// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The four functions the program expands, whatever a language calls them.
enum class Function { Ch, Sh, Th, Cth };

inline constexpr Function kFunctions[]
    = { Function::Ch, Function::Sh, Function::Th, Function::Cth };

// How the functions' names are written, in the order of Function: every
// text that names one (the expansions, the left side, the copies, the
// derivation) takes its name from the naming it is given.
struct Naming {
    std::array<std::string_view, 4> names;
};

// The names of Russian textbooks.
inline constexpr Naming kRussianNaming { { "ch", "sh", "th", "cth" } };
// The names of ISO 80000-2, as most of the world's textbooks and LaTeX write them.
inline constexpr Naming kInternationalNaming { { "cosh", "sinh", "tanh", "coth" } };

constexpr std::string_view NameOf(Function function, const Naming& naming)
{
    return naming.names[std::size_t(function)];
}

// The function that `name` names in `naming`, if any.
constexpr std::optional<Function> FunctionNamed(std::string_view name, const Naming& naming)
{
    for (const Function function : kFunctions)
        if (NameOf(function, naming) == name)
            return function;
    return std::nullopt;
}

}  // namespace engine
