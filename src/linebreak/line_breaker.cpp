// SPDX-License-Identifier: MIT
#include "linebreak/line_breaker.h"

#include <algorithm>

namespace linebreak {

// Breaks a sum into lines greedily and measures them. BreakSum asks LineWidth for the width of
// each longer candidate, signs included, and starts the next line at the first term that did not
// fit. A range of t terms has t - 1 inner signs, held at 0 for an empty range.
double LineWidth(std::span<const double> termWidths, double signWidth, int first, int end,
    bool leadingSign, bool trailingSign)
{
    double width = 0;
    for (int i = first; i < end; ++i)
        width += termWidths[std::size_t(i)];
    const int signs = std::max(end - first - 1, 0) + (leadingSign ? 1 : 0) + (trailingSign ? 1 : 0);
    return width + signs * signWidth;
}

std::vector<Line> BreakSum(std::span<const double> termWidths, double signWidth, double width)
{
    const int count = static_cast<int>(termWidths.size());
    std::vector<Line> lines;
    int first = 0;
    // Each pass takes at least one term, so the loop ends even when a term is wider than the line.
    while (first < count) {
        const bool leading = first > 0;
        // Take terms while the line, closed by a sign if more terms follow, fits.
        int end = first + 1;
        // With terms of 10, 10, 10, signs of 2 and a width of 25, two terms and their closing sign
        // take 24 and fit, three take 34; the last term then goes on a line of 12.
        while (end < count
            && LineWidth(termWidths, signWidth, first, end + 1, leading, end + 1 < count) <= width)
            ++end;
        const bool trailing = end < count;
        lines.push_back({ first, end, leading, trailing,
            LineWidth(termWidths, signWidth, first, end, leading, trailing) });
        first = end;
    }
    return lines;
}

double WidestLine(std::span<const Line> lines)
{
    double widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

}  // namespace linebreak
