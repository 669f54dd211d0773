// SPDX-License-Identifier: MIT
#include "vcl/controls/button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vcl {
namespace {

class ButtonWidget final : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Return and the keypad's Enter are one key to the user; the keypad
        // marks its keys with a modifier of their own.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

TButton::TButton(ControlParent* parent)
    : TWinControl(parent, new ButtonWidget), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setAutoDefault(false);
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (OnClick)
            RunHandler([this] { OnClick(this); });
    });
}

std::string TButton::Caption() const { return button_->text().toStdString(); }

void TButton::SetCaption(const std::string& caption)
{
    button_->setText(QString::fromStdString(caption));
}

}  // namespace vcl
