// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/bounds.h"
#include "vcl/controls/control_parent.h"
#include "vcl/controls/object.h"
#include "vcl/graphics/color.h"
#include "vcl/graphics/font.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QObject;
class QPainter;
class QWidget;

namespace vcl {

class FormWindow;
class FormClient;

// The screen's pixels per inch before and after a change of scale (96 at one
// device pixel to a layout pixel).
using TMonitorDpiChangedEvent = std::function<void(TObject* Sender, int OldDPI, int NewDPI)>;

// A top-level window. Its bounds are the outer ones, frame and title bar
// included where a window manager draws a frame. OnCanResize is raised for
// every size the user proposes (border drags, maximize, restore) and for every
// assignment to Left, Top, Width, Height or the bounds that changes one of
// them; never for one that changes nothing nor for a move by the title bar.
// A handler that clears Resize keeps the old size. The client area gets scroll
// bars when the window is smaller than its controls. The form destroys the
// controls still on it when it is destroyed.
class TForm : public TObject, public TBounds<TForm>, public ControlParent {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TFont* Font() { return &font_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TWinControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl* control);
    // The control whose menu the menu key and Shift+F10 open from a windowed
    // control that has no menu of its own (an entry keeps its own), at the
    // control's top-left, as a right click there would: none where another
    // control without a menu covers it.
    TControl* KeyboardMenuControl() const { return keyboardMenuControl_; }
    void SetKeyboardMenuControl(TControl* control) { keyboardMenuControl_ = control; }

    bool Visible() const;
    void Show();
    void Close();
    // Raises the window above the others and gives it the focus.
    void BringToFront();
    // The window over the whole screen, without its frame, or back as it was.
    bool FullScreen() const;
    void SetFullScreen(bool fullScreen);
    // What Esc does in a window that can be full screen: leaves full screen,
    // or closes the window when it is not. Takes the key (sets it to 0) only
    // for a plain Esc.
    void EscapeLeavesFullScreenOrCloses(std::uint16_t& Key, TShiftState Shift);
    // The part of the window's screen that windows are given (the screen
    // less the desktop's panels), in layout pixels.
    QRect MonitorWorkArea() const;

    TCanResizeEvent OnCanResize;
    TMouseMoveEvent OnMouseMove;
    // A key that no control took for itself.
    TKeyEvent OnKeyDown;
    // The client area has its new size, and the controls aligned to it theirs.
    TNotifyEvent OnResize;
    // Raised when the window has come to a screen of another scale, after the
    // images have made their bitmaps anew at that scale.
    TMonitorDpiChangedEvent OnAfterMonitorDpiChanged;

    // Device pixels to a layout pixel on the window's screen.
    double PixelRatio() const override { return pixelRatio_; }
    // The window is being painted at this ratio; the form's window says so at
    // every paint, so that a new one is noticed however it came. Qt 6.4 has no
    // earlier word of it: moved to a screen of another scale, the window is
    // painted at the new ratio before QWindow::screenChanged is emitted, and
    // a change of Xft.dpi while the program runs is not followed at all.
    void PixelRatioSeen(double ratio);
    // Runs task once, after the window's first paint: for work that the user
    // should not wait for to see the window.
    void RunAfterFirstPaint(std::function<void()> task);
    // Runs task once the events already waiting are handled, the paints they
    // asked for among them, and what those drew has gone to the screen: for
    // work that a window's new look should not wait for. Not at all if the
    // form goes first.
    void RunQueued(std::function<void()> task);

    // The Qt side, for tests.
    QWidget* Window() const;
    QWidget* ClientWidget() const override;

private:
    friend class FormWindow;
    friend class FormClient;
    friend class TApplication;

    // Closing the application's main window ends the message loop; closing
    // any other form only hides it.
    void MakeMainWindow();

    // For the controls.
    const TFont& ControlFont() const override { return font_; }
    TColor ControlColor() const override { return color_; }
    void AddGraphicControl(TGraphicControl* control) override;
    void RemoveGraphicControl(TGraphicControl* control) override;
    int AddWinControl(TWinControl* control) override;
    void RemoveWinControl(TWinControl* control) override;
    void TabOrderChanged() override;
    void ControlBoundsChanged(const QRect& oldBounds) override;
    void AlignControls() override;
    void InvalidateClientRect(const QRect& rect) override;

    // For the form's Qt window.
    void PaintClient(QPainter& painter, const QRect& area);
    void ClientMouseMove(TShiftState shift, int x, int y);
    void WindowResized();
    void WindowMoved();
    void WindowStateChanged();
    void WindowFrameChanged();
    void WindowPainted();
    bool KeyDown(int qtKey, TShiftState shift);
    void SystemColorsChanged();

    void FitClientToControls();
    QRect ClientFor(const QRect& bounds) const;  // the client area inside bounds
    QRect BoundsOf(const QRect& client) const;  // the bounds around a client area
    void ApplyBounds();
    bool Place();
    void FollowFrame();
    void ProposeWindowSize();

    bool RaiseCanResize(int& width, int& height);

    std::unique_ptr<FormWindow> window_;
    QObject* queued_ = nullptr;  // where RunQueued posts, the window's child
    FormClient* client_;
    QMargins frame_;  // in the screen's pixels, once the window manager has told
    bool applying_ = false;  // the layer itself is moving or sizing the window
    bool painted_ = false;  // the window was shown and painted
    bool placed_ = false;  // the window was put at its bounds, frame included
    QSize asked_;  // the window's size the layer last asked for
    std::optional<QRect> normalBounds_;  // to restore a window mapped maximized to
    bool restoring_ = false;  // it was put there, its restored frame still to come
    bool fullScreenAsked_ = false;  // SetFullScreen(true) was the last asked
    bool placeQueued_ = false;  // the look at the frame after a paint is on its way
    bool destroying_ = false;
    TFont font_;
    TColor color_ = clBtnFace;
    double pixelRatio_ = 1;
    std::vector<std::function<void()>> afterFirstPaint_;

    TWinControl* activeControl_ = nullptr;
    TControl* keyboardMenuControl_ = nullptr;
    std::vector<TGraphicControl*> graphicControls_;  // in creation order
    std::vector<TWinControl*> winControls_;  // in creation order
};

}  // namespace vcl
