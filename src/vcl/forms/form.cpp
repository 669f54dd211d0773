// SPDX-License-Identifier: MIT
#include "vcl/forms/form.h"

#include "vcl/controls/graphic_control.h"
#include "vcl/controls/win_control.h"
#include "vcl/forms/form_window.h"
#include "vcl/forms/window_frame.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

namespace vcl {

TForm::TForm() : window_(std::make_unique<FormWindow>(*this)), client_(new FormClient(*this))
{
    window_->setWidget(client_);
    window_->setAttribute(Qt::WA_QuitOnClose, false);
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

void TForm::Close() { window_->close(); }

void TForm::MakeMainWindow() { window_->setAttribute(Qt::WA_QuitOnClose); }

void TForm::BringToFront()
{
    window_->raise();
    window_->activateWindow();
}

bool TForm::FullScreen() const { return window_->isFullScreen(); }

void TForm::EscapeLeavesFullScreenOrCloses(std::uint16_t& Key, TShiftState Shift)
{
    if (Key != vkEscape || Shift != 0)
        return;
    Key = 0;
    if (FullScreen())
        SetFullScreen(false);
    else
        Close();
}

void TForm::SetFullScreen(bool fullScreen)
{
    if (fullScreen == FullScreen())
        return;
    fullScreenAsked_ = fullScreen;
    if (fullScreen)
        window_->showFullScreen();
    else
        window_->showNormal();
}

QRect TForm::MonitorWorkArea() const
{
    const QScreen* screen = window_->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Virtual key codes: letters and digits are their capitals' codes, and the
// function keys follow VK_F1.
bool TForm::KeyDown(int qtKey, TShiftState shift)
{
    std::uint16_t key = 0;
    if (qtKey == Qt::Key_Escape)
        key = vkEscape;
    else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        key = std::uint16_t(vkF11 - 10 + (qtKey - Qt::Key_F1));
    else if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        key = std::uint16_t(qtKey);
    if (key == 0 || !OnKeyDown)
        return false;
    RunHandler([&] { OnKeyDown(this, key, shift); });
    return key == 0;
}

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
    // area shows scroll bars when the window is smaller. A control aligned to
    // the client area goes with its size instead.
    QSize extent(0, 0);
    auto reach = [&extent](const TControl* c) {
        if (c->Align() == TAlign::alNone)
            extent = extent.expandedTo(QSize(c->Left() + c->Width(), c->Top() + c->Height()));
    };
    for (const TGraphicControl* c : graphicControls_)
        reach(c);
    for (const TWinControl* c : winControls_)
        reach(c);
    client_->setMinimumSize(extent);
}

void TForm::AlignControls()
{
    const QSize client = client_->size();
    for (TWinControl* control : winControls_)
        if (control->Align() == TAlign::alClient)
            control->SetBounds(0, 0, client.width(), client.height());
    for (TGraphicControl* control : graphicControls_)
        if (control->Align() == TAlign::alClient)
            control->SetBounds(0, 0, client.width(), client.height());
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

namespace {

// A rectangle of layout pixels in the screen's pixels, each edge the nearest.
QRect InScreenPixels(const QRect& rect, double ratio)
{
    return QRect(int(std::lround(rect.x() * ratio)), int(std::lround(rect.y() * ratio)),
        int(std::lround(rect.width() * ratio)), int(std::lround(rect.height() * ratio)));
}

}  // namespace

// The window's bounds are its frame's; the client area inside the frame is
// worked out in the screen's pixels, where the window manager draws the
// frame, and given to Qt in whole layout pixels, the nearest (on a tie the
// smaller): at a scale of 2 a frame an odd number of screen pixels high
// leaves the outer height one screen pixel short of the layout's.
QRect TForm::ClientFor(const QRect& bounds) const
{
    const double r = pixelRatio_;
    const QRect client = InScreenPixels(bounds, r).marginsRemoved(frame_);
    const auto nearest = [r](int v) { return std::max(int(std::ceil(v / r - 0.5)), 1); };
    return QRect(int(std::lround(client.x() / r)), int(std::lround(client.y() / r)),
        nearest(client.width()), nearest(client.height()));
}

QRect TForm::BoundsOf(const QRect& client) const
{
    const double r = pixelRatio_;
    const QRect outer = InScreenPixels(client, r).marginsAdded(frame_);
    return QRect(int(std::lround(outer.x() / r)), int(std::lround(outer.y() / r)),
        int(std::lround(outer.width() / r)), int(std::lround(outer.height() / r)));
}

// The client area is put where it stands inside the frame, frame excluded,
// so that Qt's own idea of the frame, which can lag behind, plays no part.
// A window asked to be full screen is left where full screen put it, its
// bounds kept for when it leaves: on the way there Windows (under Wine)
// reports the window restored for a moment, and the bounds applied then
// gave a full-screen window the normal window's frame (2560 x 1398 at 2x).
void TForm::ApplyBounds()
{
    if (fullScreenAsked_)
        return;
    applying_ = true;
    const QRect client = ClientFor(bounds_);
    asked_ = client.size();
    window_->setGeometry(client);
    applying_ = false;
}

// Where the window manager says before the window is mapped which frame it
// will draw, the window is mapped at its bounds, frame and all.
void TForm::Show()
{
    if (!placed_ && !window_->isVisible())
        if (const std::optional<QMargins> frame = AskWindowFrame(*window_)) {
            frame_ = *frame;
            ApplyBounds();
        }
    window_->show();
}

// Once shown and framed, the window is put at its bounds, frame included,
// once. This is the layer placing the window, not a size proposed to the
// form. The frame is known only once the window manager has told it: until
// then the window is looked at again after every paint, move and resize.
bool TForm::Place()
{
    if (placed_ || !painted_)
        return false;
    const std::optional<QMargins> frame = WindowFrame(*window_);
    if (!frame)
        return false;
    frame_ = *frame;
    placed_ = true;
    // A window manager that gave the window a size of its own as it mapped it
    // (a rule of the user's that maximizes it) has decided: that size goes to
    // the form as a size request, and putting the window at its designed
    // bounds would undo it. Its state may reach Qt only after the new size,
    // so a size other than the one asked for tells as well.
    if (SizedByWindowManager(*window_) || window_->size() != asked_) {
        normalBounds_ = bounds_;
        ProposeWindowSize();
        return false;
    }
    if (window_->geometry() == ClientFor(bounds_))
        return false;
    ApplyBounds();
    return true;
}

// After the placing, the frame is followed as the window manager changes it.
void TForm::FollowFrame()
{
    if (const std::optional<QMargins> frame = WindowFrame(*window_))
        frame_ = *frame;
}

void TForm::RunAfterFirstPaint(std::function<void()> task)
{
    afterFirstPaint_.push_back(std::move(task));
}

namespace {

// A task posted as an event of the paints' own priority: Qt posts a window's
// repaint at the low priority, so a task posted after it at the same one runs
// after the paint (and a task posted before a repaint runs before it).
class QueuedTask final : public QEvent {
public:
    explicit QueuedTask(std::function<void()> task) : QEvent(Type()), task_(std::move(task)) { }
    static QEvent::Type Type()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    // Then the event loop is let wait a moment: only as it waits does Qt
    // hand the window system what the paints drew (a task run at once would
    // go before it, measured: a press's pixels 1.8 ms late instead of 0.3).
    void Run(QObject* context) const
    {
        QTimer::singleShot(kPaintsOut, context, [task = task_] { RunHandler(task); });
    }

private:
    static constexpr auto kPaintsOut = std::chrono::milliseconds(1);

    std::function<void()> task_;
};

class QueuedTasks final : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent* event) override
    {
        if (event->type() != QueuedTask::Type())
            return QObject::event(event);
        static_cast<QueuedTask*>(event)->Run(this);
        return true;
    }
};

}  // namespace

// Posted to an object of the window, which takes its posted events with it
// when it goes.
void TForm::RunQueued(std::function<void()> task)
{
    if (!queued_)
        queued_ = new QueuedTasks(window_.get());
    QCoreApplication::postEvent(queued_, new QueuedTask(std::move(task)), Qt::LowEventPriority);
}

// The window manager frames a window before it is first painted; the frame is
// looked at once the paint is over.
void TForm::WindowPainted()
{
    painted_ = true;
    if (!placed_ && !placeQueued_) {
        placeQueued_ = true;
        QMetaObject::invokeMethod(
            window_.get(),
            [this] {
                placeQueued_ = false;
                Place();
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

// The window's size, as the user or the window manager gave it, proposed to
// the form.
void TForm::ProposeWindowSize()
{
    if (window_->size() == ClientFor(bounds_).size())
        return;
    const QSize proposed = BoundsOf(window_->geometry()).size();
    int width = proposed.width();
    int height = proposed.height();
    if (RaiseCanResize(width, height))
        bounds_.setSize(QSize(width, height));
    // A veto keeps the old size and an answer gives another: the window is
    // put right once the size it is taking now has been applied.
    if (bounds_.size() != proposed)
        QMetaObject::invokeMethod(
            window_.get(), [this] { ApplyBounds(); }, Qt::QueuedConnection);
}

// Before the window is placed, its sizes and places are the window manager's
// business of mapping it, on the way to the ones the placing looks at.
void TForm::WindowResized()
{
    if (applying_ || Place() || !placed_)
        return;
    FollowFrame();
    ProposeWindowSize();
}

// A window the window manager maximized as it mapped it is restored to the
// form's bounds: the window manager would restore it to where it mapped it,
// which it chose before it framed it (at a maximized window's frame).
void TForm::WindowStateChanged()
{
    restoring_ = false;
    if (!normalBounds_ || fullScreenAsked_
        || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect normal = *std::exchange(normalBounds_, std::nullopt);
    FollowFrame();
    int width = normal.width();
    int height = normal.height();
    if (RaiseCanResize(width, height))
        bounds_ = QRect(normal.topLeft(), QSize(width, height));
    else
        bounds_.moveTopLeft(normal.topLeft());
    restoring_ = true;
    ApplyBounds();
}

// A maximized window's frame may have no borders, and the window manager
// tells the restored one only after the new state: the window is put at its
// bounds again in it.
void TForm::WindowFrameChanged()
{
    if (!restoring_ || SizedByWindowManager(*window_))
        return;
    restoring_ = false;
    FollowFrame();
    ApplyBounds();
}

void TForm::WindowMoved()
{
    if (applying_ || Place() || !placed_)
        return;
    FollowFrame();
    if (window_->pos() == ClientFor(bounds_).topLeft())
        return;
    bounds_.moveTopLeft(BoundsOf(window_->geometry()).topLeft());
}

}  // namespace vcl
