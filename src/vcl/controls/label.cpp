// SPDX-License-Identifier: MIT
#include "vcl/controls/label.h"

#include "vcl/controls/win_control.h"

#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace vcl {

// Keeps a caption and paints it on a filled rectangle, fitting the label's bounds to it while
// AutoSize is on. Changes of caption, font, wrapping or AutoSize all lead to AdjustSize, which
// measures the text only when the cached face id no longer matches.
TLabel::TLabel(ControlParent* parent) : TGraphicControl(parent) { AdjustSize(); }

void TLabel::SetCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    NameFocusControl();
    // The face may be the same while the text is new, so the cached id is reset to make AdjustSize
    // measure again.
    measuredFace_ = 0;
    AdjustSize();
    // With AutoSize off the bounds stay as they are, so the new text asks for its own repaint.
    Invalidate();
}

void TLabel::SetFocusControl(TWinControl* control)
{
    focusControl_ = control;
    NameFocusControl();
}

void TLabel::NameFocusControl()
{
    if (focusControl_)
        focusControl_->Widget()->setAccessibleName(QString::fromStdString(caption_));
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    if (wordWrap == wordWrap_)
        return;
    wordWrap_ = wordWrap;
    AdjustSize();
}

void TLabel::FontChanged()
{
    AdjustSize();
    TGraphicControl::FontChanged();
}

void TLabel::AdjustSize()
{
    if (!autoSize_)
        return;
    const FontFace& face = ResolveFontFace(*Font());
    if (measuredFace_ != face.id) {
        measuredFace_ = face.id;
        captionWidth_ = caption_.empty()
            ? 0
            : QFontMetrics(face.font).horizontalAdvance(QString::fromStdString(caption_));
    }
    // An empty caption gives width 0 but keeps the height of one line.
    SetBounds(Left(), Top(), captionWidth_, face.cellHeight);
}

void TLabel::Paint(QPainter& painter)
{
    const QRect area(0, 0, Width(), Height());
    const QRgb background = ColorToRgb(Color());
    painter.fillRect(area, QColor::fromRgb(background));
    if (caption_.empty())
        return;
    const FontFace& face = ResolveFontFace(*Font());
    // Text longer than a fixed-size label is cut at its edge.
    painter.setClipRect(area);
    painter.setFont(face.font);
    painter.setPen(QColor::fromRgb(ReadableTextColor(Font()->Color(), background)));
    const QString text = QString::fromStdString(caption_);
    // The unwrapped call takes a baseline, not a top edge, so drawing at the ascent puts the
    // line's top at 0.
    if (wordWrap_)  // broken between words into the lines the label's width holds
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    else
        painter.drawText(0, face.ascent, text);
}

}  // namespace vcl
