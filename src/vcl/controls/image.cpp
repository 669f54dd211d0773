// SPDX-License-Identifier: MIT
#include "vcl/controls/image.h"

#include "vcl/controls/graphic_control_accessible.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QPainter>

namespace vcl {

TImage::TImage(ControlParent* parent) : TGraphicControl(parent) { }

TImage::~TImage() = default;

void TImage::SetAccessibleDescription(const std::string& description)
{
    // Stored before the event goes out, since a screen reader may answer it by reading the
    // description back.
    accessibleDescription_ = description;
    AccessibleDescriptionChanged(this);
}

TBitmapCanvas* TImage::Canvas()
{
    if (!bitmap_) {
        // The prepared bitmap must match in size and in pixel ratio. One prepared at 100 by 50 is
        // dropped if the control has since become 120 by 50, and a new one is made.
        if (prepared_ && prepared_->Width() == Width() && prepared_->Height() == Height()
            && preparedRatio_ == ParentPixelRatio())
            bitmap_ = std::move(prepared_);
        else
            bitmap_ = std::make_unique<TBitmapCanvas>(Width(), Height(), ParentPixelRatio());
        prepared_.reset();
        Watch(*bitmap_);
    }
    return bitmap_.get();
}

void TImage::PrepareCanvas()
{
    // Once the control has its bitmap there is nothing to prepare; before that, a repeated call
    // replaces the earlier preparation.
    if (!bitmap_) {
        preparedRatio_ = ParentPixelRatio();
        prepared_ = std::make_unique<TBitmapCanvas>(Width(), Height(), preparedRatio_);
    }
}

void TImage::Watch(TBitmapCanvas& bitmap)
{
    bitmap.OnChange = [this] {
        // The first change asks for a repaint and later ones are silent until Paint() clears the
        // flag.
        if (repaintAsked_)
            return;
        repaintAsked_ = true;
        Invalidate();
    };
}

void TImage::PixelRatioChanged(double ratio)
{
    if (!bitmap_)
        return;
    auto scaled = std::make_unique<TBitmapCanvas>(bitmap_->Width(), bitmap_->Height(), ratio);
    if (scaled->Ratio() == bitmap_->Ratio())
        return;
    scaled->Font()->Assign(*bitmap_->Font());
    *scaled->Brush() = *bitmap_->Brush();
    *scaled->Pen() = *bitmap_->Pen();
    // The new bitmap has no OnChange yet, so copying its pixels asks for no repaints; Watch() is
    // attached after the copy, and one Invalidate() covers it all.
    for (int y = 0; y < bitmap_->Height(); ++y)
        for (int x = 0; x < bitmap_->Width(); ++x)
            scaled->SetPixels(x, y, bitmap_->Pixels(x, y));
    bitmap_ = std::move(scaled);
    Watch(*bitmap_);
    Invalidate();
}

void TImage::Paint(QPainter& painter)
{
    repaintAsked_ = false;
    if (!bitmap_)
        return;
    painter.setClipRect(0, 0, Width(), Height());
    // The image carries its device pixel ratio, so the painter puts its
    // pixels one to one on the screen's.
    painter.drawImage(0, 0, bitmap_->Image());
}

}  // namespace vcl
