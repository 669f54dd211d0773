// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/win_control.h"
#include "vcl/graphics/canvas.h"

#include <QRect>

#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TBitmapCanvas;
class ZoomViewWidget;

// Draws the part of a drawing on show: Canvas holds the drawing's pixels
// from (Left, Top) on, so the drawing goes at (-Left, -Top).
using TZoomDrawEvent
    = std::function<void(TObject* Sender, TBitmapCanvas& Canvas, int Left, int Top)>;

// A drawing shown enlarged: a windowed control with scroll bars over a
// drawing measured in its own pixels, each Zoom layout pixels wide. Only the
// part on show is drawn (OnDraw), on a white bitmap of the screen's
// resolution times the zoom, so its characters are drawn at that size; it is
// drawn again when that part changes (a scroll, a resize, a new zoom) or on
// Invalidate, and otherwise painted from the bitmap kept. A drawing smaller
// than the control stands centred in it; a larger one scrolls, by the arrow
// keys and Page Up/Down too, as the control takes the focus. Its popup menu
// opens by the right mouse button and the menu key, and a screen reader
// sees it as a graphic with a name and a description.
class TZoomView final : public TWinControl {
public:
    explicit TZoomView(ControlParent* parent);
    ~TZoomView() override;

    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    // The drawing's size, in its own pixels.
    int DrawingWidth() const { return drawingWidth_; }
    int DrawingHeight() const { return drawingHeight_; }
    void SetDrawingSize(int width, int height);
    // The scroll bar's breadth in layout pixels: what a drawing laid out to
    // need the vertical one leaves it of the control's width.
    int ScrollBarSize() const;
    // Asks for the part on show to be drawn anew once the running handler
    // has returned.
    void Invalidate();
    // Where the part on show begins in the drawing's pixels (negative where a
    // small drawing stands centred).
    int ShownLeft() const;
    int ShownTop() const;

    void SetAccessibleDescription(const std::string& description);  // and says it anew

    TZoomDrawEvent OnDraw;
    TNotifyEvent OnResize;  // the control's size changed
    TMouseWheelEvent OnMouseWheel;  // before the wheel scrolls; Handled keeps it from that

protected:
    void BoundsChanged() override;

private:
    friend class ZoomViewWidget;
    ZoomViewWidget& View() const;
    void UpdateScrollBars();
    // The part on show, drawn if it is not drawn yet.
    const TBitmapCanvas& Shown();

    double zoom_ = 1;
    int drawingWidth_ = 0;
    int drawingHeight_ = 0;
    // The device pixels of the bitmap that the drawing covers (all else in it
    // is white), for the paint to copy only those.
    QRect DrawingOnShown() const;

    std::unique_ptr<TBitmapCanvas> shown_;
    QRect inked_;  // DrawingOnShown() when the bitmap was drawn
    bool stale_ = true;
};

}  // namespace vcl
