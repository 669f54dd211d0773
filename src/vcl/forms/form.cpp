// SPDX-License-Identifier: MIT
#include "vcl/forms/form.h"

#include "vcl/controls/graphic_control.h"
#include "vcl/controls/win_control.h"
#include "vcl/forms/form_window.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vcl {

TForm::TForm() : window_(std::make_unique<FormWindow>(*this)), client_(new FormClient(*this))
{
    window_->setWidget(client_);
    window_->setAttribute(Qt::WA_QuitOnClose);
    window_->setFocusPolicy(Qt::NoFocus);  // the frame around the client area takes no focus
    window_->winId();  // the native window exists from here on, hidden
    pixelRatio_ = window_->devicePixelRatioF();
    client_->setAutoFillBackground(true);
    SetColor(clBtnFace);
    font_.OnChange = [this] {
        for (TGraphicControl* control : graphicControls_)
            control->ParentFontChanged(font_);
        for (TWinControl* control : winControls_)
            control->ParentFontChanged(font_);
        client_->setFont(ResolveFontFace(font_).font);
    };
}

// The controls still on the form go first, the last made first, each taking
// its widget with it; the window then has no widget left that reports to a
// control.
TForm::~TForm()
{
    destroying_ = true;
    while (!winControls_.empty())
        delete winControls_.back();
    while (!graphicControls_.empty())
        delete graphicControls_.back();
}

QWidget* TForm::Window() const { return window_.get(); }
QWidget* TForm::ClientWidget() const { return client_; }

int TForm::ClientWidth() const { return window_->viewport()->width(); }
int TForm::ClientHeight() const { return window_->viewport()->height(); }

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption)
{
    window_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(color)));
    client_->setPalette(palette);
    for (TGraphicControl* control : graphicControls_)
        control->ParentColorChanged(color);
}

// The desktop's palette changed: whatever shows a system colour takes its
// new value at once, the form's face and every control alike. A formula
// already drawn is pixels on its bitmap and stays as drawn; the next drawing
// takes the new colours.
void TForm::SystemColorsChanged()
{
    SetColor(color_);
    for (TWinControl* control : winControls_)
        control->SystemColorsChanged();
    client_->update();
}

void TForm::SetActiveControl(TWinControl* control)
{
    activeControl_ = control;
    if (control)
        control->SetFocus();
}

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Show() { window_->show(); }

void TForm::Close() { window_->close(); }

void TForm::AddGraphicControl(TGraphicControl* control) { graphicControls_.push_back(control); }

void TForm::RemoveGraphicControl(TGraphicControl* control)
{
    std::erase(graphicControls_, control);
    if (destroying_)
        return;
    if (control->Visible())
        InvalidateClientRect(control->BoundsRect());
    FitClientToControls();
}

int TForm::AddWinControl(TWinControl* control)
{
    winControls_.push_back(control);
    return static_cast<int>(winControls_.size()) - 1;
}

void TForm::RemoveWinControl(TWinControl* control)
{
    std::erase(winControls_, control);
    if (activeControl_ == control)
        activeControl_ = nullptr;
    if (destroying_)
        return;
    FitClientToControls();
}

void TForm::TabOrderChanged()
{
    std::vector<TWinControl*> order = winControls_;
    std::stable_sort(order.begin(), order.end(),
        [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void TForm::ControlBoundsChanged(const QRect& oldBounds)
{
    InvalidateClientRect(oldBounds);
    FitClientToControls();
}

void TForm::FitClientToControls()
{
    // The client area is at least as large as its controls reach; the scroll
    // area shows scroll bars when the window is smaller.
    QSize extent(0, 0);
    auto reach = [&extent](const TControl* c) {
        extent = extent.expandedTo(QSize(c->Left() + c->Width(), c->Top() + c->Height()));
    };
    for (const TGraphicControl* c : graphicControls_)
        reach(c);
    for (const TWinControl* c : winControls_)
        reach(c);
    client_->setMinimumSize(extent);
}

void TForm::InvalidateClientRect(const QRect& rect)
{
    if (!rect.isEmpty())
        client_->update(rect);
}

void TForm::PaintClient(QPainter& painter, const QRect& area)
{
    for (TGraphicControl* control : graphicControls_) {
        if (!control->Visible() || !control->BoundsRect().intersects(area))
            continue;
        painter.save();
        painter.translate(control->Left(), control->Top());
        painter.setClipRect(0, 0, control->Width(), control->Height());
        control->Paint(painter);
        painter.restore();
    }
}

void TForm::ClientMouseMove(TShiftState shift, int x, int y)
{
    // Over a graphic control the move is that control's, not the form's.
    for (const TGraphicControl* control : graphicControls_)
        if (control->Visible() && control->BoundsRect().contains(x, y))
            return;
    if (OnMouseMove)
        RunHandler([&] { OnMouseMove(this, shift, x, y); });
}

bool TForm::RaiseCanResize(int& width, int& height)
{
    bool resize = true;
    if (OnCanResize)
        RunHandler([&] { OnCanResize(this, width, height, resize); });
    return resize;
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    if (QRect(left, top, width, height) == bounds_)
        return;
    if (!RaiseCanResize(width, height))
        return;
    bounds_ = QRect(left, top, width, height);
    ApplyBounds();
}

QMargins TForm::FrameMargins() const
{
    const QRect frame = window_->frameGeometry();
    const QRect inner = window_->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
        frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

void TForm::ApplyBounds()
{
    applying_ = true;
    const int width = bounds_.width() - margins_.left() - margins_.right();
    const int height = bounds_.height() - margins_.top() - margins_.bottom();
    asked_ = QSize(std::max(width, 1), std::max(height, 1));
    window_->resize(asked_);
    window_->move(bounds_.topLeft());  // a shown window's position is its frame's
    applying_ = false;
}

// Once shown, the window manager tells how large its frame is; the window is
// then placed once more so that frame and all take the form's bounds. This is
// the layer placing the window, not a size proposed to the form.
bool TForm::SyncFrame()
{
    if (!window_->isVisible())
        return false;
    const QMargins margins = FrameMargins();
    if (margins == margins_)
        return false;
    margins_ = margins;
    if (placed_)
        return false;
    placed_ = true;
    // A window manager that gave the window a size of its own as it mapped it
    // (a rule of the user's that maximizes it) has decided: that size goes to
    // the form as a size request, and putting the window at its designed
    // bounds would undo it. Qt may hear of the maximized state only after
    // the new size, so a size other than the one asked for tells as well.
    if ((window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        || window_->size() != asked_)
        return false;
    ApplyBounds();
    return true;
}

void TForm::RunAfterFirstPaint(std::function<void()> task)
{
    afterFirstPaint_.push_back(std::move(task));
}

// The window manager frames a window before it is first painted; the frame is
// looked at then, once the paint is over, and the window is placed for good.
void TForm::WindowPainted()
{
    if (!placed_ && !syncQueued_) {
        syncQueued_ = true;
        QMetaObject::invokeMethod(
            window_.get(),
            [this] {
                SyncFrame();
                placed_ = true;
            },
            Qt::QueuedConnection);
    }
    // After the look at the frame, which places the window.
    if (!afterFirstPaint_.empty())
        QMetaObject::invokeMethod(
            window_.get(),
            [tasks = std::exchange(afterFirstPaint_, {})] {
                for (const auto& task : tasks)
                    task();
            },
            Qt::QueuedConnection);
}

void TForm::PixelRatioSeen(double ratio)
{
    if (ratio == pixelRatio_)
        return;
    const int oldDpi = int(std::lround(96 * pixelRatio_));
    pixelRatio_ = ratio;
    for (TGraphicControl* control : graphicControls_)
        control->PixelRatioChanged(ratio);
    if (OnAfterMonitorDpiChanged)
        RunHandler([&] { OnAfterMonitorDpiChanged(this, oldDpi, int(std::lround(96 * ratio))); });
}

void TForm::WindowResized()
{
    if (applying_ || SyncFrame())
        return;
    int width = window_->width() + margins_.left() + margins_.right();
    int height = window_->height() + margins_.top() + margins_.bottom();
    if (QSize(width, height) == bounds_.size())
        return;
    const QSize proposed(width, height);
    if (RaiseCanResize(width, height))
        bounds_.setSize(QSize(width, height));
    // A veto keeps the old size and an answer gives another: the window is
    // put right once the size it is taking now has been applied.
    if (bounds_.size() != proposed)
        QMetaObject::invokeMethod(
            window_.get(), [this] { ApplyBounds(); }, Qt::QueuedConnection);
}

void TForm::WindowMoved()
{
    if (applying_ || SyncFrame())
        return;
    bounds_.moveTopLeft(window_->frameGeometry().topLeft());
}

}  // namespace vcl
