// SPDX-License-Identifier: MIT
#include "vcl/controls/control.h"

namespace vcl {

TControl::TControl(ControlParent* parent) : parent_(parent)
{
    if (parent_) {
        // The parent's font is copied before OnChange is set, so that taking it neither counts as
        // the control's own font nor calls a virtual method during construction.
        font_.Assign(parent_->ControlFont());
        color_ = parent_->ControlColor();
    }
    font_.OnChange = [this] {
        if (!applyingParentFont_)
            parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height)
{
    const QRect bounds(left, top, width, height);
    if (bounds == bounds_)
        return;
    // The parent is given the old rectangle after the new one is in place, so it can deal with
    // both.
    const QRect old = bounds_;
    bounds_ = bounds;
    BoundsChanged();
    if (parent_)
        parent_->ControlBoundsChanged(old);
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
    if (parent_)
        parent_->AlignControls();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    VisibleChanged();
}

void TControl::SetColor(TColor color)
{
    // Cleared even when the colour is the same: a control given its parent's present colour keeps
    // it when the parent's changes.
    parentColor_ = false;
    if (color == color_)
        return;
    color_ = color;
    ColorChanged();
}

void TControl::ParentFontChanged(const TFont& font)
{
    if (!parentFont_)
        return;
    // While the flag is up, a change reported by the font does not clear parentFont_, and the
    // control goes on following its parent.
    applyingParentFont_ = true;
    font_.Assign(font);
    applyingParentFont_ = false;
}

void TControl::ParentColorChanged(TColor color)
{
    if (!parentColor_ || color == color_)
        return;
    color_ = color;
    ColorChanged();
}

}  // namespace vcl
