// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/win_control.h"

#include <string>

class QLineEdit;

namespace vcl {

class ClassicLineEdit;

// A one-line entry of at most 32,767 characters (see ClassicLineEdit). OnChange runs
// after every change of the text, by the user or by the program (also from
// inside OnChange); setting the text it already holds changes nothing and
// raises nothing.
class TEdit : public TWinControl {
public:
    explicit TEdit(ControlParent* parent);

    std::string Text() const;
    void SetText(const std::string& text);

    TNotifyEvent OnChange;

    QLineEdit* LineEdit() const;

protected:
    void ColorChanged() override;

private:
    ClassicLineEdit* edit_;
};

}  // namespace vcl
