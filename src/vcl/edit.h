#pragma once

#include "vcl/win_control.h"

#include <string>

class QLineEdit;

namespace vcl {

// A one-line entry without a length limit. OnChange runs after every change
// of the text, by the user or by the program (also from inside OnChange);
// setting the text it already holds changes nothing and raises nothing.
class TEdit : public TWinControl {
public:
    explicit TEdit(TForm* owner);

    std::string Text() const;
    void SetText(const std::string& text);

    TNotifyEvent OnChange;

    QLineEdit* LineEdit() const { return edit_; }

protected:
    void ColorChanged() override;

private:
    QLineEdit* edit_;
};

}  // namespace vcl
