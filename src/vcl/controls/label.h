// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/graphic_control.h"

#include <cstdint>
#include <string>

namespace vcl {

struct FontFace;
class TWinControl;

// A one-line, left-aligned caption on an opaque rectangle of its Color. With
// AutoSize it fits its size to the caption when it is made and when caption,
// font, word wrapping or AutoSize change; a size set in between holds.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(ControlParent* parent);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // The control this label names: a screen reader calls it by the caption.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    void Paint(QPainter& painter) override;

protected:
    void FontChanged() override;

private:
    void AdjustSize();
    void NameFocusControl();

    std::string caption_;
    // The caption's width in the face it was last measured in: a change of
    // font colour or charset fits the label again without shaping the text.
    std::uint64_t measuredFace_ = 0;  // its id
    int captionWidth_ = 0;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    TWinControl* focusControl_ = nullptr;
};

}  // namespace vcl
