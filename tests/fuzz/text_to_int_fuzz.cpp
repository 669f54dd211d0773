// SPDX-License-Identifier: MIT
// Any text: the reading never fails, and agrees with how its rules compose.
#include "rtl/text_to_int.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::int32_t value = TextToInt(text);
    // Leading spaces never change the value.
    if (TextToInt("  " + text) != value)
        std::abort();
    // A character that no rule reads ends the reading where it stands.
    if (!text.empty() && text.back() != ' '
        && TextToInt(text + "#") != TextToInt(text + "#" + text))
        std::abort();
    return 0;
}
