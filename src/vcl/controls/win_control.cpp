// SPDX-License-Identifier: MIT
#include "vcl/controls/win_control.h"

#include "vcl/controls/menu_keys.h"
#include "vcl/raster/font_face.h"

#include <QWidget>

namespace vcl {

// Ties a control to the Qt widget it owns. The constructor places the widget on the parent's
// client area and takes a place in its tab order; afterwards the change hooks carry bounds,
// visibility and font over to the widget.
TWinControl::TWinControl(ControlParent* parent, QWidget* widget) : TControl(parent), widget_(widget)
{
    if (parent) {
        widget_->setParent(parent->ClientWidget());
        tabOrder_ = parent->AddWinControl(this);
    }
    widget_->setFont(ResolveFontFace(*Font()).font);
    // Must follow setParent, which hides the widget it moves.
    widget_->show();
    WatchShiftF10();
}

TWinControl::~TWinControl()
{
    // Leaves the parent's list before the widget is deleted, while Widget() still points to a live
    // one.
    if (Parent())
        Parent()->RemoveWinControl(this);
    delete widget_;
}

void TWinControl::SetTabOrder(int order)
{
    tabOrder_ = order;
    if (Parent())
        Parent()->TabOrderChanged();
}

bool TWinControl::Focused() const { return widget_->hasFocus(); }

void TWinControl::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void TWinControl::BoundsChanged() { widget_->setGeometry(BoundsRect()); }

void TWinControl::SetAccessibleName(const std::string& name)
{
    widget_->setAccessibleName(QString::fromStdString(name));
}

void TWinControl::VisibleChanged() { widget_->setVisible(Visible()); }

void TWinControl::FontChanged() { widget_->setFont(ResolveFontFace(*Font()).font); }

}  // namespace vcl
