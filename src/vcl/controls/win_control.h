// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/control.h"

#include <string>

class QWidget;

namespace vcl {

// A control with a window of its own (edits, buttons, scroll bars): a Qt
// widget on its parent's client area, above every graphic control, taking
// part in the tab order by TabOrder. The control owns its widget and destroys
// it with itself, and with it every connection that reaches back to the
// control.
class TWinControl : public TControl {
public:
    TWinControl(ControlParent* parent, QWidget* widget);
    ~TWinControl() override;

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    bool Focused() const;
    void SetFocus();

    QWidget* Widget() const { return widget_; }

    // What a screen reader calls the control where no label names it.
    void SetAccessibleName(const std::string& name);

protected:
    void BoundsChanged() override;
    void VisibleChanged() override;
    void FontChanged() override;

private:
    QWidget* widget_;
    int tabOrder_ = 0;
};

}  // namespace vcl
