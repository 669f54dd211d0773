#include "vcl/controls/button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vcl {
namespace {

class ButtonWidget final : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && event->modifiers() == Qt::NoModifier) {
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
