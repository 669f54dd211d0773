// SPDX-License-Identifier: MIT
#include "vcl/controls/opening_press.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace vcl {
namespace {

// Two event filters that correct how right presses reach popup menus. One sits on a single menu
// and swallows a double click that arrives between the menu's showing and its first press; the
// other sits once on the application and passes mouse menu requests from hidden widgets to the
// widget under the pointer.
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

class ClosedMenuRequestFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()
            || static_cast<QWidget*>(watched)->isVisible())
            return false;
        const auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() != QContextMenuEvent::Mouse)
            return false;
        QWidget* under = QApplication::widgetAt(request->globalPos());
        if (!under || under == watched)
            return false;
        // The position is mapped anew for the new receiver. This event passes the filter too, but
        // its receiver is visible, so it is not sent on again.
        QContextMenuEvent resent(QContextMenuEvent::Mouse,
            under->mapFromGlobal(request->globalPos()), request->globalPos(), request->modifiers());
        QApplication::sendEvent(under, &resent);
        return true;
    }
};

}  // namespace

void KeepOpenPastItsOpeningPress(QMenu* menu)
{
    menu->installEventFilter(new OpeningPressFilter(menu));
    SendMenuRequestsOfClosedMenusOn();
}

void SendMenuRequestsOfClosedMenusOn()
{
    static bool watching = false;
    // Without an application nothing is marked as done, so a later call can still install the
    // filter.
    if (watching || !qApp)
        return;
    watching = true;
    qApp->installEventFilter(new ClosedMenuRequestFilter(qApp));
}

}  // namespace vcl
