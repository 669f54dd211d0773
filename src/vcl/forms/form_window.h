// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>
#include <QWidget>

#include <vector>

namespace vcl {

class TForm;
class TGraphicControl;

// The form's client area: paints the graphic controls, reports mouse moves
// and opens the popup menu of the graphic control the right button is pressed on.
class FormClient final : public QWidget {
public:
    explicit FormClient(TForm& form);

    // The controls it paints, in the order they were made.
    const std::vector<TGraphicControl*>& GraphicControls() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Opens the menu of the control under `at`, in client coordinates;
    // false where there is no control.
    bool OpenMenuAt(const QPoint& at);

    TForm& form_;
};

// The form's top-level window: a scroll area around the client area, so that
// a window smaller than its controls gets scroll bars.
class FormWindow final : public QScrollArea {
public:
    explicit FormWindow(TForm& form);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    TForm& form_;
};

}  // namespace vcl
