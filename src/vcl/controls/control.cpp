#include "vcl/controls/control.h"

#include "vcl/forms/form.h"

namespace vcl {

TControl::TControl(TForm* owner) : owner_(owner)
{
    if (owner_) {
        font_.Assign(*owner_->Font());
        color_ = owner_->Color();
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
    const QRect old = bounds_;
    bounds_ = bounds;
    BoundsChanged();
    if (owner_)
        owner_->ControlBoundsChanged(old);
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
