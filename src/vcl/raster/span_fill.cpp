// SPDX-License-Identifier: MIT
#include "vcl/raster/span_fill.h"

#include "vcl/raster/system_colors.h"

#include <algorithm>
#include <cstring>

namespace vcl {

// Floods a region of the canvas's device pixels with the brush colour, span by span, with a stack
// in place of recursion. Run fills the span around the start; each span popped then has the rows
// above and below it searched by ScanRow, which fills and pushes the runs it finds. The visited
// marks, cleared here and set as pixels are painted, end the fill even where the paint is itself
// an open colour, so one object serves one Run.
SpanFill::SpanFill(TBitmapCanvas& canvas, TColor color, TFillStyle style)
    : width_(canvas.deviceWidth_),
      height_(canvas.deviceHeight_),
      bits_(canvas.Bits()),
      stride_(std::size_t(canvas.image_.bytesPerLine()) / sizeof(QRgb)),
      visited_(canvas.fillVisited_),
      border_(style == TFillStyle::fsBorder),
      matchable_((color >> 24) == 0),
      target_(qRgb(GetRValue(color), GetGValue(color), GetBValue(color))),
      paint_(ColorToRgb(canvas.Brush()->Color))
{
    visited_.assign(std::size_t(width_) * std::size_t(height_), 0);
}

int SpanFill::RunEnd(int x, int y) const
{
    // The search relies on FillSpan marking with exactly 1. With x at 3 and the next mark at 7,
    // the run ends at 6.
    if (border_ && !matchable_) {
        // Nothing can be a border pixel: the run ends only at a filled one.
        const unsigned char* row = visited_.data() + std::size_t(y) * std::size_t(width_);
        const void* filled = std::memchr(row + x, 1, std::size_t(width_ - x));
        return filled ? int(static_cast<const unsigned char*>(filled) - row) - 1 : width_ - 1;
    }
    int right = x;
    while (right + 1 < width_ && Open(right + 1, y))
        ++right;
    return right;
}

void SpanFill::FillSpan(int y, int left, int right)
{
    std::fill(bits_ + std::size_t(y) * stride_ + std::size_t(left),
        bits_ + std::size_t(y) * stride_ + std::size_t(right) + 1, paint_);
    const auto row = visited_.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(width_));
    std::fill(row + left, row + right + 1, 1);
}

void SpanFill::Run(int x, int y)
{
    if (!Open(x, y))
        return;
    int left = x;
    while (left > 0 && Open(left - 1, y))
        --left;
    const int right = RunEnd(x, y);
    FillSpan(y, left, right);
    // The start span has no parent: both neighbours are scanned whole.
    pending_.push_back({ y, left, right, y, right + 1, left - 1 });
    while (!pending_.empty()) {
        // A copy, because ScanRow pushes onto pending_ and may reuse or move the storage of the
        // popped span.
        const Span span = pending_.back();
        pending_.pop_back();
        for (int next : { span.y - 1, span.y + 1 }) {
            if (next < 0 || next >= height_)
                continue;
            // For a span 2 to 9 reached from a parent 4 to 6, the parent's row is searched only at
            // 2 to 3 and 7 to 9.
            if (next != span.parentY) {
                ScanRow(next, span.left, span.right, span);
            } else {
                if (span.left < span.parentLeft)
                    ScanRow(next, span.left, std::min(span.right, span.parentLeft - 1), span);
                if (span.right > span.parentRight)
                    ScanRow(next, std::max(span.left, span.parentRight + 1), span.right, span);
            }
        }
    }
}

void SpanFill::ScanRow(int y, int from, int to, const Span& parent)
{
    int i = from;
    while (i <= to) {
        if (!Open(i, y)) {
            ++i;
            continue;
        }
        int left = i;
        // Only the first run can begin left of i: further on, the pixel before i has already been
        // found closed.
        if (i == from)
            while (left > 0 && Open(left - 1, y))
                --left;
        const int right = RunEnd(i, y);
        FillSpan(y, left, right);
        pending_.push_back({ y, left, right, parent.y, parent.left, parent.right });
        // The pixel at right + 1 is closed or past the row's end, so a run 3 to 6 resumes the
        // search at 8.
        i = right + 2;
    }
}

}  // namespace vcl
