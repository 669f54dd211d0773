// SPDX-License-Identifier: MIT
#include "vcl/controls/opening_press.h"

#include <QEvent>
#include <QMenu>

namespace vcl {
namespace {

// Watches a menu's events and swallows a double click that comes between Show and the menu's first
// press. Show sets the flag; a press, Hide or the swallowed double click clears it, so Show,
// press, double click passes through untouched.
class OpeningPressFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            opening_ = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            opening_ = false;
            break;
        case QEvent::MouseButtonDblClick:
            if (opening_) {
                opening_ = false;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool opening_ = false;  // shown, and no press has reached it since
};

}  // namespace

void KeepOpenPastItsOpeningPress(QMenu* menu)
{
    // The menu is the filter's parent and deletes it.
    menu->installEventFilter(new OpeningPressFilter(menu));
}

}  // namespace vcl
