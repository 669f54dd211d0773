// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/win_control.h"

#include <string>

namespace vcl {

class TBitmapCanvas;
class DocumentViewWidget;

// A document read from top to bottom: paragraphs of text wrapped to the
// control's width and pictures shown one to one on the screen's pixels, on
// white, scrolling vertically (and sideways where a picture is wider than
// the control). It takes the focus, so the arrow keys, Page Up/Down, Home
// and End scroll it; its popup menu opens by the right mouse button and the
// menu key. A screen reader sees it as a document of its name, holding each
// paragraph as text and each picture as a graphic named by its reading.
class TDocumentView final : public TWinControl {
public:
    explicit TDocumentView(ControlParent* parent);
    ~TDocumentView() override;

    // Empties the document; the scroll position is kept for what comes next.
    void Clear();
    void AddParagraph(const std::string& text);
    // A picture of `picture`'s layout size; its device pixels are shown one
    // to one where its ratio is the screen's (ScreenRatio()) times the zoom.
    void AddPicture(const TBitmapCanvas& picture, const std::string& reading);

    // The width, in layout pixels, that a picture has beside the vertical
    // scroll bar and the margins without scrolling sideways.
    int ContentWidth() const;
    // Device pixels to a layout pixel on the screen the control is on.
    double ScreenRatio() const;
    int BlockCount() const;
    int VerticalPosition() const;

    TNotifyEvent OnResize;  // the control's size or its screen's scale changed

protected:
    void BoundsChanged() override;

private:
    friend class DocumentViewWidget;
    DocumentViewWidget& View() const;
    void Resized();
};

}  // namespace vcl
