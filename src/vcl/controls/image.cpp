#include "vcl/controls/image.h"

#include "vcl/raster/bitmap_canvas.h"

#include <QPainter>

namespace vcl {

TImage::TImage(ControlParent* parent) : TGraphicControl(parent) { }

TImage::~TImage() = default;

TBitmapCanvas* TImage::Canvas()
{
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmapCanvas>(Width(), Height());
        bitmap_->OnChange = [this] {
            if (repaintAsked_)
                return;
            repaintAsked_ = true;
            Invalidate();
        };
    }
    return bitmap_.get();
}

void TImage::Paint(QPainter& painter)
{
    repaintAsked_ = false;
    if (!bitmap_)
        return;
    painter.setClipRect(0, 0, Width(), Height());
    painter.drawImage(0, 0, bitmap_->Image());
}

}  // namespace vcl
