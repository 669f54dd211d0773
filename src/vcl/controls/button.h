// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/win_control.h"

#include <string>

class QPushButton;

namespace vcl {

// A push button. OnClick runs for a click, for Space and, while the button has
// the focus, for Return and the keypad's Enter.
class TButton : public TWinControl {
public:
    explicit TButton(ControlParent* parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick;

    QPushButton* PushButton() const { return button_; }

private:
    QPushButton* button_;
};

}  // namespace vcl
