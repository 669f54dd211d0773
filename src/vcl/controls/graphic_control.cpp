#include "vcl/controls/graphic_control.h"

#include "vcl/forms/form.h"

namespace vcl {

TGraphicControl::TGraphicControl(TForm* owner) : TControl(owner)
{
    if (owner)
        owner->AddGraphicControl(this);
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Invalidate()
{
    if (Owner())
        Owner()->InvalidateClientRect(BoundsRect());
}

}  // namespace vcl
