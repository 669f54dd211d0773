// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/graphic_control.h"

#include <memory>
#include <string>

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
    // Makes the bitmap ahead of its first use, unseen, so that the first
    // request for the canvas finds it ready; it is taken only if the control
    // still has that size then, and until then the control has no picture.
    void PrepareCanvas();

    void Paint(QPainter& painter) override;
    void PixelRatioChanged(double ratio) override;

    // What a screen reader says of the image: what it is, and what it shows now.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& name) { accessibleName_ = name; }
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const std::string& description);  // and says it anew

private:
    void Watch(TBitmapCanvas& bitmap);

    std::unique_ptr<TBitmapCanvas> bitmap_;
    std::unique_ptr<TBitmapCanvas> prepared_;
    double preparedRatio_ = 1;
    bool repaintAsked_ = false;  // spares a repaint request for every pixel written
    std::string accessibleName_;
    std::string accessibleDescription_;
};

}  // namespace vcl
