#include "vcl/controls/win_control.h"

#include "vcl/forms/form.h"
#include "vcl/raster/font_face.h"

#include <QWidget>

namespace vcl {

TWinControl::TWinControl(TForm* owner, QWidget* widget) : TControl(owner), widget_(widget)
{
    if (owner) {
        widget_->setParent(owner->ClientWidget());
        tabOrder_ = owner->AddWinControl(this);
    }
    widget_->setFont(ResolveFontFace(*Font()).font);
    widget_->show();
}

TWinControl::~TWinControl() = default;  // the form's client widget owns the widget

void TWinControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    if (Owner())
        Owner()->TabOrderChanged();
}

bool TWinControl::Focused() const { return widget_->hasFocus(); }

void TWinControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void TWinControl::BoundsChanged() { widget_->setGeometry(BoundsRect()); }

void TWinControl::VisibleChanged() { widget_->setVisible(Visible()); }

void TWinControl::FontChanged() { widget_->setFont(ResolveFontFace(*Font()).font); }

}  // namespace vcl
