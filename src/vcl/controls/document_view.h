// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/win_control.h"

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace vcl {

class DocumentViewWidget;

// A drawing the document's owner makes: its extent in layout pixels, where
// a line of text's baseline crosses it when it stands in one, and how to
// draw it with its top-left at (0, 0) on a painter in layout pixels (at the
// screen's resolution, so that it stays sharp).
struct TDocumentFigure {
    double width = 0;
    double height = 0;
    double baseline = 0;
    std::function<void(QPainter&)> paint;
};

// A piece of a paragraph: words, or (with no words) a figure in the line.
struct TDocumentRun {
    std::string words;
    TDocumentFigure figure;
};

// A document read from top to bottom, as a page: a heading, paragraphs of
// words and figures wrapped to the control's width, figures on lines of
// their own, on white, scrolling vertically (and sideways where a figure is
// wider than the control). It takes the focus, so the arrow keys, Page
// Up/Down, Home and End scroll it; its popup menu opens by the right mouse
// button and the menu key. A screen reader sees it as a document of its
// name, holding each heading and paragraph as text and each figure on its
// own line as a graphic named by its reading.
class TDocumentView final : public TWinControl {
public:
    explicit TDocumentView(ControlParent* parent);
    ~TDocumentView() override;

    // The face of the blocks added from now on, the first of `families`
    // installed, characters `pixels` high (its em, in layout pixels); the
    // space between blocks follows it.
    void SetTextFace(const std::vector<std::string>& families, double pixels);
    double TextSize() const;

    // Empties the document; the scroll position is kept for what comes next.
    void Clear();
    // In the text face, bold and larger.
    void AddHeading(const std::string& text);
    void AddParagraph(const std::string& text);
    // Its runs set together, read as `reading`.
    void AddParagraph(const std::vector<TDocumentRun>& runs, const std::string& reading);
    // On a line of its own, indented.
    void AddFigure(const TDocumentFigure& figure, const std::string& reading);
    // A wider space before the next block: where one part of the document
    // ends and the next begins.
    void AddBreak();

    // The width, in layout pixels, that a figure on its own line has beside
    // the vertical scroll bar, the margins and its indent (an em of the
    // text face) without scrolling sideways.
    int FigureWidth() const;
    // Device pixels to a layout pixel on the screen the control is on.
    double ScreenRatio() const;
    int VerticalPosition() const;

    TNotifyEvent OnResize;  // the control's size or its screen's scale changed

protected:
    void BoundsChanged() override;

private:
    friend class DocumentViewWidget;
    DocumentViewWidget& View() const;
    int FigureIndent() const;
    void Resized();
};

}  // namespace vcl
