#pragma once

#include "vcl/controls/win_control.h"

#include <string>

namespace vcl {

class LineEditor;

// A one-line entry without a length limit (see LineEditor). OnChange runs after every change
// of the text, by the user or by the program (also from inside OnChange);
// setting the text it already holds changes nothing and raises nothing.
class TEdit : public TWinControl {
public:
    explicit TEdit(ControlParent* parent);

    std::string Text() const;
    void SetText(const std::string& text);

    TNotifyEvent OnChange;

    LineEditor* LineEdit() const { return edit_; }

protected:
    void ColorChanged() override;

private:
    LineEditor* edit_;
};

}  // namespace vcl
