#include "vcl/controls/edit.h"

#include "vcl/controls/line_editor.h"
#include "vcl/raster/system_colors.h"

namespace vcl {

TEdit::TEdit(ControlParent* parent)
    : TWinControl(parent, new LineEditor), edit_(static_cast<LineEditor*>(Widget()))
{
    SetColor(clWindow);
    edit_->onTextChanged = [this] {
        if (OnChange)
            RunHandler([this] { OnChange(this); });
    };
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

void TEdit::ColorChanged()
{
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(ColorToRgb(Color())));
    edit_->setPalette(palette);
}

}  // namespace vcl
