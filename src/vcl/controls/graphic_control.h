// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/control.h"

class QPainter;

namespace vcl {

// A control without a window of its own (labels, images): its parent paints it
// on its client area, in the order the controls were made, below every
// control that has a window.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(ControlParent* parent);
    ~TGraphicControl() override;

    // Paints the control with the painter's origin at the control's top-left.
    virtual void Paint(QPainter& painter) = 0;
    // The window has come to a screen with this many device pixels to a layout pixel.
    virtual void PixelRatioChanged(double) { }

protected:
    double ParentPixelRatio() const;
    // Asks for a repaint of the control's rectangle once the running handler
    // has returned.
    void Invalidate();

    void BoundsChanged() override { Invalidate(); }
    void VisibleChanged() override;  // what lies under it changes
    void FontChanged() override { Invalidate(); }
    void ColorChanged() override { Invalidate(); }
};

}  // namespace vcl
