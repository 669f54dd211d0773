// SPDX-License-Identifier: MIT
#include "vcl/controls/menu_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace vcl {
namespace {

class ShiftF10 final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || !focus
            || focus != watched)
            return false;
        // Where Qt puts a menu asked for from the keyboard: at the text
        // cursor of an entry, in the middle of any other control.
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &request);
        return true;
    }
};

}  // namespace

void WatchShiftF10()
{
#if !defined(Q_OS_WIN)
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    qApp->installEventFilter(new ShiftF10(qApp));
#endif
}

}  // namespace vcl
