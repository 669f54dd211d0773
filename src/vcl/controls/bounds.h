// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace vcl {

// Left, Top, Width and Height as properties over a rectangle, each assignment
// going through the owner's SetBounds, which decides what a change does.
template <typename Owner> class TBounds {
public:
    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    void SetLeft(int left) { Self().SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { Self().SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { Self().SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { Self().SetBounds(Left(), Top(), Width(), height); }
    QRect BoundsRect() const { return bounds_; }

protected:
    QRect bounds_;

private:
    Owner& Self() { return static_cast<Owner&>(*this); }
};

}  // namespace vcl
