// SPDX-License-Identifier: MIT
#include "vcl/controls/graphic_control.h"

#include "vcl/controls/graphic_control_accessible.h"

namespace vcl {

TGraphicControl::TGraphicControl(ControlParent* parent) : TControl(parent)
{
    if (parent)
        parent->AddGraphicControl(this);
}

TGraphicControl::~TGraphicControl()
{
    // The interface holds a plain pointer to this control, so it must go before the control does.
    ForgetAccessible(this);
    if (Parent())
        Parent()->RemoveGraphicControl(this);
}

double TGraphicControl::ParentPixelRatio() const { return Parent() ? Parent()->PixelRatio() : 1; }

void TGraphicControl::Invalidate()
{
    if (Parent())
        Parent()->InvalidateClientRect(BoundsRect());
}

void TGraphicControl::VisibleChanged()
{
    // Hiding needs the repaint as much as showing does, as the parent must paint over the place
    // left.
    Invalidate();
    AccessibleShownChanged(this);
}

}  // namespace vcl
