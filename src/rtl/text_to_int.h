// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

// The reading of a text as a 32-bit signed number, as the runtime does it:
//  - leading spaces (only " ") are skipped, then one sign: "-" or "+";
//  - "$", "x", "X" or "0x", "0X" make the digits hexadecimal;
//  - digits are gathered into an accumulator that wraps around in 32 bits;
//    the reading stops before a digit once the accumulator is above
//    214748364 (decimal) or 268435455 (hexadecimal);
//  - read to the end, the value carries the sign ("2147483648" wraps to
//    -2147483648); stopped early (a wrong character, the limit, or nothing
//    after the sign or prefix), it is what was gathered, without the sign.
// The empty text is 0.
std::int32_t TextToInt(std::string_view text);
