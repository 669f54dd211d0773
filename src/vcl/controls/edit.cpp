// SPDX-License-Identifier: MIT
#include "vcl/controls/edit.h"

#include "vcl/controls/classic_line_edit.h"
#include "vcl/raster/system_colors.h"

namespace vcl {

// edit_ is the very widget handed to the base class, so the cast is exact. It is set before the
// body runs, because a colour change may come back through ColorChanged(), which uses it.
TEdit::TEdit(ControlParent* parent)
    : TWinControl(parent, new ClassicLineEdit), edit_(static_cast<ClassicLineEdit*>(Widget()))
{
    SetColor(clWindow);
    // Qt's setText inside this slot re-enters it at once, as OnChange must.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
        if (OnChange)
            RunHandler([this] { OnChange(this); });
    });
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

QLineEdit* TEdit::LineEdit() const { return edit_; }

void TEdit::ColorChanged()
{
    // Starts from the widget's own palette, so the roles other than Base keep their colours.
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(ColorToRgb(Color())));
    edit_->setPalette(palette);
}

}  // namespace vcl
