// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

// Breaking a sum of terms "a + b + c + ..." into lines, as Russian
// typesetting breaks a formula at a sign: a line that goes on ends with the
// sign, and the next line begins with the same sign written again. A term is
// never split. Widths are in any one unit (pixels, points).
namespace linebreak {

struct Line {
    int first = 0;  // index of the line's first term
    int end = 0;  // one past its last term
    bool leadingSign = false;  // the sign written again at the start (every line but the first)
    bool trailingSign = false;  // the sign that ends a continued line (every line but the last)
    double width = 0;  // the line's whole width, its signs included
};

// The width of terms [first, end) set as one line, with `signWidth` for each
// sign between them and for the leading and trailing signs asked for.
double LineWidth(std::span<const double> termWidths, double signWidth, int first, int end,
    bool leadingSign, bool trailingSign);

// Breaks the terms into as few lines as fit `width`, filling each line as far
// as it goes. A term that is wider than `width` by itself (with its signs)
// gets a line of its own, which is then wider than `width`: the caller
// scrolls rather than cuts. No terms give no lines; one line is the sum
// unbroken.
std::vector<Line> BreakSum(std::span<const double> termWidths, double signWidth, double width);

// The widest of `lines`, 0 for none.
double WidestLine(std::span<const Line> lines);

}  // namespace linebreak
