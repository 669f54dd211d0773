// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/document_view.h"

#include <QFont>

#include <string>
#include <vector>

namespace vcl {

class TPages;

// The blocks of a document view (a heading, paragraphs of words and figures,
// figures on lines of their own, breaks) laid out for a page's width, as the
// view lays them out for its own, and drawn page by page: a block that does
// not fit on what is left of a page starts the next, so that no formula and
// no paragraph is split across pages.
class TPagedDocument {
public:
    // `width`: the page's, inside its margins, in layout pixels.
    explicit TPagedDocument(double width) : width_(width) { }

    void SetTextFace(const std::vector<std::string>& families, double pixels);
    void AddHeading(const std::string& text);
    void AddParagraph(const std::string& text);
    void AddParagraph(const std::vector<TDocumentRun>& runs, const std::string& reading);
    void AddFigure(const TDocumentFigure& figure, const std::string& reading);
    void AddBreak();
    // The width a figure on its own line has beside its indent.
    int FigureWidth() const;

    // Draws the blocks on `pages`, from the top of its current page; gives
    // the number of pages it took.
    int Print(TPages& pages) const;

private:
    struct Block {
        std::vector<TDocumentRun> runs;  // a paragraph's; empty for a figure
        TDocumentFigure figure;
        QFont font;
        double before = 0;  // the space above it
    };
    void Add(Block block);
    double Indent() const;

    double width_;
    QFont face_;
    std::vector<Block> blocks_;
    double pendingBreak_ = 0;
};

}  // namespace vcl
