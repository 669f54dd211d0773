// SPDX-License-Identifier: MIT
#include "notation/formula_notation.h"

namespace notation {

// Wraps a fragment in a fixed HTML page, copying it unescaped between the two markers, so the
// caller must pass finished markup; an empty one leaves the markers adjacent.
std::string HtmlDocument(std::string_view fragment)
{
    constexpr std::string_view kBefore = "<html><head><meta charset=\"utf-8\"></head><body>"
                                         "<!--StartFragment-->";
    constexpr std::string_view kAfter = "<!--EndFragment--></body></html>";
    std::string html;
    html.reserve(kBefore.size() + fragment.size() + kAfter.size());
    html += kBefore;
    html += fragment;
    html += kAfter;
    return html;
}

}  // namespace notation
