// SPDX-License-Identifier: MIT
#include "vcl/controls/scroll_bar.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>

namespace vcl {
namespace {

// Qt's horizontal bar reverses the arrow keys; the keys here always run from
// Min towards Max as Right, Down, Page Down and End.
class ScrollBarWidget final : public QScrollBar {
public:
    ScrollBarWidget() : QScrollBar(Qt::Horizontal) { }

protected:
    // The menu key leaves Qt's scrolling menu to the mouse and asks the form.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (event->reason() == QContextMenuEvent::Keyboard)
            event->ignore();
        else
            QScrollBar::contextMenuEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            // No check at the ends is needed, as setValue holds the value within the range: from
            // 3, a step of 10 down in 0..100 stops at 0.
            setValue(value() - singleStep());
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            setValue(value() + singleStep());
            break;
        case Qt::Key_PageUp:
            setValue(value() - pageStep());
            break;
        case Qt::Key_PageDown:
            setValue(value() + pageStep());
            break;
        case Qt::Key_Home:
            setValue(minimum());
            break;
        case Qt::Key_End:
            setValue(maximum());
            break;
        default:
            // The base class decides whether it takes any other key, so the accept below is
            // skipped.
            QScrollBar::keyPressEvent(event);
            return;
        }
        // Taken even when the bar already stands at its end, so the key does not go on to the
        // parent.
        event->accept();
    }
};

}  // namespace

// Wraps the Qt bar as a control: the base class takes ownership of the widget, and bar_ is a typed
// pointer to the same object.
TScrollBar::TScrollBar(ControlParent* parent)
    : TWinControl(parent, new ScrollBarWidget), bar_(static_cast<QScrollBar*>(Widget()))
{
    // The starting range and steps are set before the connection is made, so they raise no
    // OnChange.
    bar_->setRange(0, 100);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    bar_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this] {
        // Looked up at each change, so the handler may be set or replaced at any time. Changes by
        // the program come here as well as the user's.
        if (OnChange)
            RunHandler([this] { OnChange(this); });
    });
}

void TScrollBar::SetKind(TScrollBarKind kind)
{
    kind_ = kind;
    bar_->setOrientation(kind == TScrollBarKind::sbHorizontal ? Qt::Horizontal : Qt::Vertical);
}

int TScrollBar::Min() const { return bar_->minimum(); }
int TScrollBar::Max() const { return bar_->maximum(); }
// Qt keeps the range in order: a minimum above the maximum raises the maximum with it.
void TScrollBar::SetMin(int min) { bar_->setMinimum(min); }
// The position is held to the new range, which can itself run OnChange: at position 80, SetMax(50)
// moves it to 50.
void TScrollBar::SetMax(int max) { bar_->setMaximum(max); }
int TScrollBar::Position() const { return bar_->value(); }
// Setting the position it already has raises no OnChange; in 0..100, a position of 120 becomes
// 100.
void TScrollBar::SetPosition(int position) { bar_->setValue(position); }
int TScrollBar::SmallChange() const { return bar_->singleStep(); }
void TScrollBar::SetSmallChange(int change) { bar_->setSingleStep(change); }
int TScrollBar::LargeChange() const { return bar_->pageStep(); }
void TScrollBar::SetLargeChange(int change) { bar_->setPageStep(change); }

}  // namespace vcl
