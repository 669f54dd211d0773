// SPDX-License-Identifier: MIT
#include "vcl/forms/form_window.h"

#include "vcl/controls/graphic_control.h"
#include "vcl/controls/menus.h"
#include "vcl/controls/shift_state.h"
#include "vcl/forms/form.h"
#include "vcl/forms/window_frame.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vcl {

FormClient::FormClient(TForm& form) : form_(form) { setMouseTracking(true); }

void FormClient::paintEvent(QPaintEvent* event)
{
    form_.PixelRatioSeen(devicePixelRatioF());
    QPainter painter(this);
    form_.PaintClient(painter, event->rect());
    form_.WindowPainted();
}

const std::vector<TGraphicControl*>& FormClient::GraphicControls() const
{
    return form_.graphicControls_;
}

void FormClient::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    form_.ClientMouseMove(ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    QWidget::mouseMoveEvent(event);
}

// The control painted last at the point is the one under the pointer: a
// control without a menu of its own (the cover) opens none for what it hides.
bool FormClient::OpenMenuAt(const QPoint& at)
{
    const std::vector<TGraphicControl*>& controls = GraphicControls();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (!(*control)->Visible() || !(*control)->BoundsRect().contains(at))
            continue;
        if (TPopupMenu* menu = (*control)->PopupMenu()) {
            const QPoint global = mapToGlobal(at);
            menu->PopupFor(*control, global.x(), global.y());
        }
        return true;
    }
    return false;
}

// A request from the keyboard reaches here from a windowed control that
// took none for itself: it opens the form's keyboard menu, wherever the focus is.
void FormClient::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (TControl* control = form_.KeyboardMenuControl(); control && control->Visible())
            OpenMenuAt(control->BoundsRect().topLeft());
        return;
    }
    if (!OpenMenuAt(event->pos()))
        QWidget::contextMenuEvent(event);
}

void FormClient::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    form_.AlignControls();
    if (form_.OnResize)
        RunHandler([this] { form_.OnResize(&form_); });
}

void FormClient::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        form_.SystemColorsChanged();
    QWidget::changeEvent(event);
}

FormWindow::FormWindow(TForm& form) : form_(form)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    form_.WindowResized();
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QScrollArea::moveEvent(event);
    form_.WindowMoved();
}

void FormWindow::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        form_.WindowStateChanged();
}

// A key the control with the focus left (Esc, the function keys) is the
// form's, before the scroll area's own handling of the arrows.
void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (form_.KeyDown(event->key(), ShiftStateOf(event->modifiers())))
        event->accept();
    else
        QScrollArea::keyPressEvent(event);
}

bool FormWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (TellsFrameChange(eventType, message))
        form_.WindowFrameChanged();
    return QScrollArea::nativeEvent(eventType, message, result);
}

}  // namespace vcl
