#pragma once

#include "vcl/controls/graphic_control.h"

#include <memory>

namespace vcl {

class TBitmapCanvas;

// An image control that shows a bitmap at its top-left, unscaled. It has no
// bitmap until its canvas is first asked for: then one of the control's size
// at that moment is made, white, and kept for good. Drawing on the canvas
// asks for a repaint, which happens after the running handler has returned.
// The bitmap has the screen's resolution and is shown one to one; when the
// window comes to a screen of another scale it is made anew at that scale,
// each pixel becoming a block of the new size.
class TImage : public TGraphicControl {
public:
    explicit TImage(ControlParent* parent);
    ~TImage() override;

    TBitmapCanvas* Canvas();
    bool HasPicture() const { return bitmap_ != nullptr; }

    void Paint(QPainter& painter) override;
    void PixelRatioChanged(double ratio) override;

private:
    void Watch(TBitmapCanvas& bitmap);

    std::unique_ptr<TBitmapCanvas> bitmap_;
    bool repaintAsked_ = false;  // spares a repaint request for every pixel written
};

}  // namespace vcl
