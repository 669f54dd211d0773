// SPDX-License-Identifier: MIT
#include "notation/expansion_factors.h"

namespace notation {
namespace {

// Splits one factor of an expansion text into a coefficient, or a name, exponent and argument.
// ReadFactor tries IsDigits first, then cuts at the first "^" or blank. The parts are views into
// the caller's text, which must outlive them.
bool IsDigits(std::string_view text)
{
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

}  // namespace

Factor ReadFactor(std::string_view text)
{
    Factor factor;
    if (IsDigits(text)) {
        factor.coefficient = text;
        return factor;
    }
    // The name ends at "^" or at the blank before the argument.
    const std::size_t end = text.find_first_of("^ ");
    // An empty text also ends here, because IsDigits refuses it.
    if (end == std::string_view::npos) {
        factor.argument = text;
        return factor;
    }
    factor.name = text.substr(0, end);
    std::size_t argument = end + 1;
    if (text[end] == '^') {
        // In "ch^18x" the "^" is at 2, the digits run from 3 to 4 and the argument starts at 5.
        while (argument < text.size() && text[argument] >= '0' && text[argument] <= '9')
            ++argument;
        factor.exponent = text.substr(end + 1, argument - end - 1);
    }
    factor.argument = text.substr(argument);
    return factor;
}

}  // namespace notation
