// SPDX-License-Identifier: MIT
#include "vcl/controls/zoom_view.h"

#include "vcl/controls/menus.h"
#include "vcl/controls/shift_state.h"
#include "vcl/raster/bitmap_canvas.h"
#include "vcl/raster/device_edge.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vcl {
namespace {

// One character's advance of the formula area: an arrow key's scroll.
constexpr int kLineStep = 10;

}  // namespace

class ZoomViewWidget final : public QAbstractScrollArea {
public:
    // Set by TZoomView's constructor once the base class has the widget, and cleared by its
    // destructor.
    TZoomView* owner = nullptr;

    ZoomViewWidget()
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::StrongFocus);
        // Qt then does not clear the viewport before a paint, so the image has to cover all of it.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette white = palette();
        white.setColor(QPalette::Base, Qt::white);
        setPalette(white);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QImage& image = owner->Shown().Image();
        QPainter painter(viewport());
        // White round the drawing, and the bitmap's pixels where the drawing
        // is copied one to one onto the screen's, whatever the zoom (taken
        // as they are, rather than copied to give them the viewport's ratio):
        // a whole screen's bitmap copied costs more than the drawing.
        const double ratio = viewport()->devicePixelRatioF();
        const QRect inked = owner->inked_ & image.rect();
        painter.fillRect(viewport()->rect(), Qt::white);
        if (!inked.isEmpty())
            painter.drawImage(
                QRectF(QPointF(inked.topLeft()) / ratio, QSizeF(inked.size()) / ratio), image,
                inked);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        owner->UpdateScrollBars();
    }
    void scrollContentsBy(int, int) override { owner->Invalidate(); }
    void wheelEvent(QWheelEvent* event) override
    {
        bool handled = false;
        if (owner->OnMouseWheel)
            RunHandler([&] {
                owner->OnMouseWheel(
                    owner, ShiftStateOf(event->modifiers()), event->angleDelta().y(), handled);
            });
        if (handled)
            event->accept();
        else
            QAbstractScrollArea::wheelEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (TPopupMenu* menu = owner->PopupMenu()) {
            menu->PopupFor(owner, event->globalPos().x(), event->globalPos().y());
        }
    }
    void changeEvent(QEvent* event) override
    {
        QAbstractScrollArea::changeEvent(event);
        if (event->type() == QEvent::ScreenChangeInternal)
            owner->Invalidate();
    }
};

namespace {

// A graphic with its name and description, whose menu a screen reader opens
// by the show-menu action.
class ZoomViewAccessible final : public QAccessibleWidget {
public:
    explicit ZoomViewAccessible(ZoomViewWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Asked afresh each time, so the action follows a menu that is set or removed later.
        if (View()->owner && View()->owner->PopupMenu())
            names.append(showMenuAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        TPopupMenu* menu = View()->owner ? View()->owner->PopupMenu() : nullptr;
        if (name != showMenuAction() || !menu) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The action brings no mouse position, so the menu opens at the view's top-left corner.
        const QPoint at = View()->mapToGlobal(QPoint(0, 0));
        menu->PopupFor(View()->owner, at.x(), at.y());
    }

private:
    ZoomViewWidget* View() const { return static_cast<ZoomViewWidget*>(widget()); }
};

QAccessibleInterface* ZoomViewAccessibleFactory(const QString&, QObject* object)
{
    // Qt offers the factory objects of other classes too; null leaves those to others. The widget
    // has no Q_OBJECT, so neither qobject_cast nor the class name would tell it apart.
    if (auto* view = dynamic_cast<ZoomViewWidget*>(object))
        return new ZoomViewAccessible(view);
    return nullptr;
}

}  // namespace

TZoomView::TZoomView(ControlParent* parent) : TWinControl(parent, new ZoomViewWidget)
{
    // The factory serves the whole application, so the static's initialiser installs it with the
    // first view only.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ZoomViewAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    View().owner = this;
    View().horizontalScrollBar()->setSingleStep(kLineStep);
    View().verticalScrollBar()->setSingleStep(kLineStep);
}

// The widget lives on until TWinControl's destructor deletes it, and the accessible interface must
// find no owner by then.
TZoomView::~TZoomView() { View().owner = nullptr; }

ZoomViewWidget& TZoomView::View() const { return *static_cast<ZoomViewWidget*>(Widget()); }

void TZoomView::SetZoom(double zoom)
{
    // The zoom divides the viewport's size further down, so it must be above 0.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    UpdateScrollBars();
}

void TZoomView::SetDrawingSize(int width, int height)
{
    drawingWidth_ = std::max(width, 0);
    drawingHeight_ = std::max(height, 0);
    UpdateScrollBars();
}

int TZoomView::ScrollBarSize() const
{
    return View().style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &View());
}

void TZoomView::Invalidate()
{
    // Nothing is drawn here: several calls before the next paint cost one redraw.
    stale_ = true;
    View().viewport()->update();
}

void TZoomView::BoundsChanged()
{
    // The widget has its new geometry before OnResize runs, so the handler can measure it.
    TWinControl::BoundsChanged();
    if (OnResize)
        RunHandler([this] { OnResize(this); });
}

void TZoomView::SetAccessibleDescription(const std::string& description)
{
    Widget()->setAccessibleDescription(QString::fromStdString(description));
}

// The bars in drawing pixels: each position is the drawing's pixel at the
// part's left or top edge.
void TZoomView::UpdateScrollBars()
{
    // A viewport 400 wide at zoom 2 shows 200 drawing pixels; a drawing 500 wide then scrolls over
    // 0..300 with a page of 200. A drawing that fits gets the range 0..0.
    const QSize viewport = View().viewport()->size();
    const int shownWidth = int(viewport.width() / zoom_);
    const int shownHeight = int(viewport.height() / zoom_);
    QScrollBar* horizontal = View().horizontalScrollBar();
    QScrollBar* vertical = View().verticalScrollBar();
    horizontal->setRange(0, std::max(drawingWidth_ - shownWidth, 0));
    horizontal->setPageStep(std::max(shownWidth, 1));
    vertical->setRange(0, std::max(drawingHeight_ - shownHeight, 0));
    vertical->setPageStep(std::max(shownHeight, 1));
    // Needed even if neither bar moved, as a new zoom alone changes the picture.
    Invalidate();
}

int TZoomView::ShownLeft() const
{
    const int shown = int(View().viewport()->width() / zoom_);
    // A drawing that fits is centred by a negative edge: with 200 pixels shown and a drawing of
    // 120, the left edge is -(200 - 120) / 2 = -40, so the drawing starts 40 pixels in.
    return drawingWidth_ <= shown ? -(shown - drawingWidth_) / 2
                                  : View().horizontalScrollBar()->value();
}

int TZoomView::ShownTop() const
{
    const int shown = int(View().viewport()->height() / zoom_);
    return drawingHeight_ <= shown ? -(shown - drawingHeight_) / 2
                                   : View().verticalScrollBar()->value();
}

QRect TZoomView::DrawingOnShown() const
{
    const auto device = [&](int v) { return DeviceEdge(v, shown_->Ratio()); };
    const int left = ShownLeft();
    const int top = ShownTop();
    return QRect(QPoint(device(-left), device(-top)),
        QPoint(device(drawingWidth_ - left) - 1, device(drawingHeight_ - top) - 1));
}

const TBitmapCanvas& TZoomView::Shown()
{
    const QWidget* viewport = View().viewport();
    const double ratio = zoom_ * viewport->devicePixelRatioF();
    // One drawing pixel more each way, so that the bitmap covers the
    // viewport's last device pixels whatever the rounding.
    const int width = int(std::ceil(viewport->width() / zoom_)) + 1;
    const int height = int(std::ceil(viewport->height() / zoom_)) + 1;
    const bool sized = shown_ && shown_->Width() == width && shown_->Height() == height
        && shown_->Ratio() == std::max(ratio, 1.0);
    if (stale_ || !sized) {
        // The bitmap of the same size is kept and whitened again where the
        // last drawing was: a new one of a full screen costs more than
        // drawing the formula on it.
        if (sized)
            shown_->PaintWith([&](QPainter& painter) {
                const double dpr = painter.device()->devicePixelRatioF();
                painter.fillRect(
                    QRectF(QPointF(inked_.topLeft()) / dpr, QSizeF(inked_.size()) / dpr),
                    Qt::white);
            });
        else
            shown_ = std::make_unique<TBitmapCanvas>(width, height, ratio);
        inked_ = DrawingOnShown();
        stale_ = false;
        if (OnDraw)
            RunHandler([&] { OnDraw(this, *shown_, ShownLeft(), ShownTop()); });
    }
    return *shown_;
}

}  // namespace vcl
