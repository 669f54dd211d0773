// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/raster/bitmap_canvas.h"

#include <QRgb>

#include <vector>

namespace vcl {

// One flood fill of a bitmap canvas. A filled span of a row is remembered with
// the span of the row it was reached from, so that its neighbours are scanned
// only where they can hold something new: the row further on across the whole
// span, the row it came from only beyond the parent's ends. Every pixel is so
// looked at about once.
class SpanFill {
public:
    SpanFill(TBitmapCanvas& canvas, TColor color, TFillStyle style);
    void Run(int x, int y);

private:
    struct Span {
        int y, left, right;
        int parentY, parentLeft, parentRight;
    };

    bool Open(int x, int y) const
    {
        const std::size_t at = std::size_t(y) * std::size_t(width_) + std::size_t(x);
        if (visited_[at])
            return false;
        const bool matches
            = matchable_ && bits_[std::size_t(y) * stride_ + std::size_t(x)] == target_;
        return border_ ? !matches : matches;
    }
    // The last x of the run of open pixels that starts at the open pixel x.
    int RunEnd(int x, int y) const;
    void FillSpan(int y, int left, int right);
    // Finds the open runs of row y that touch [from, to], fills each and queues it.
    void ScanRow(int y, int from, int to, const Span& parent);

    const int width_;
    const int height_;
    QRgb* const bits_;
    const std::size_t stride_;
    std::vector<unsigned char>& visited_;
    const bool border_;
    const bool matchable_;
    const QRgb target_;
    const QRgb paint_;
    std::vector<Span> pending_;
};

}  // namespace vcl
