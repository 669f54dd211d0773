#include "vcl/controls/graphic_control.h"

namespace vcl {

TGraphicControl::TGraphicControl(ControlParent* parent) : TControl(parent)
{
    if (parent)
        parent->AddGraphicControl(this);
}

TGraphicControl::~TGraphicControl()
{
    if (Parent())
        Parent()->RemoveGraphicControl(this);
}

void TGraphicControl::Invalidate()
{
    if (Parent())
        Parent()->InvalidateClientRect(BoundsRect());
}

}  // namespace vcl
