// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/document_view.h"

#include <QFont>
#include <QWidget>

#include <string>
#include <vector>

class QAccessibleInterface;
class QPainter;

// The blocks a document view stands on: paragraphs of words and figures
// wrapped to the width they are given, and figures on a line of their own.
namespace vcl {

// The page's measures, in ems of the text face: the space between blocks,
// the wider one of a break, a figure's indent, and a heading's size.
inline constexpr double kBlockSpacing = 0.3;
inline constexpr double kBreakSpacing = 1.2;
inline constexpr double kFigureIndent = 1;
inline constexpr double kHeadingSize = 1.3;

// A paragraph set for a width: its pieces placed on lines, each line's
// baseline from the paragraph's top.
struct ParagraphLayout {
    struct Piece {
        double x = 0;
        double baseline = 0;
        int run = 0;  // the run it comes from
        QString words;  // empty for a figure
    };
    std::vector<Piece> pieces;
    double width = 0;  // of the longest line
    double height = 0;
    int lines = 0;
};

// Sets `runs` in `font` for `width` pixels: lines break only at the spaces
// between words, never between a figure and the words it touches ("e⁷ˣ,"),
// and a piece wider than the width has a line of its own. A line is as high
// as the face's line, or more where a figure reaches beyond the face's
// ascent or descent.
ParagraphLayout LayOutParagraph(
    const std::vector<TDocumentRun>& runs, const QFont& font, double width);

// Draws the paragraph as `layout` sets it, its top-left at the painter's
// origin: the words in `font`, each figure standing on its line's baseline.
void PaintParagraph(QPainter& painter, const std::vector<TDocumentRun>& runs,
    const ParagraphLayout& layout, const QFont& font);

// The widest piece that no line break can split: the least width the
// paragraph needs.
double NarrowestParagraph(const std::vector<TDocumentRun>& runs, const QFont& font);

class DocumentParagraph final : public QWidget {
public:
    DocumentParagraph(std::vector<TDocumentRun> runs, const QFont& font, std::string reading);

    const std::string& Reading() const { return reading_; }
    const std::vector<TDocumentRun>& Runs() const { return runs_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ParagraphLayout& LayoutFor(int width) const;

    std::vector<TDocumentRun> runs_;
    QFont font_;
    std::string reading_;
    int narrowest_ = 0;
    mutable ParagraphLayout laidOut_;  // for laidOutWidth_, asked for by the layout and the paint
    mutable int laidOutWidth_ = -1;
};

// A figure on a line of its own, at its own size, `indent` pixels in.
class DocumentFigure final : public QWidget {
public:
    DocumentFigure(TDocumentFigure figure, int indent, std::string reading);

    const std::string& Reading() const { return reading_; }
    const TDocumentFigure& Figure() const { return figure_; }
    int Indent() const { return indent_; }
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDocumentFigure figure_;
    int indent_ = 0;
    std::string reading_;
};

// A screen reader's view of the blocks: a paragraph is text, a figure a
// graphic, each named by its reading.
QAccessibleInterface* DocumentBlockAccessible(QObject* object);

}  // namespace vcl
