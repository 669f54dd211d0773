/*
 * Wraps a QLineEdit as a form's control: text crosses as UTF-8, and Qt's textChanged signal drives
 * OnChange.
 */
#include "vcl/edit.h"

#include "vcl/system_colors.h"

#include <QLineEdit>

#include <limits>

namespace vcl {

TEdit::TEdit(TForm* owner)
    : TWinControl(owner, new QLineEdit), edit_(static_cast<QLineEdit*>(Widget()))
{
    // QLineEdit's own default limit is 32767 characters, and longer text would be cut there.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    SetColor(clWindow);
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
        if (OnChange)
            RunHandler([this] { OnChange(this); });
    });
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

void TEdit::ColorChanged()
{
    // Edits a copy of the current palette, so roles other than Base keep their colours.
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(ColorToRgb(Color())));
    edit_->setPalette(palette);
}

}  // namespace vcl
