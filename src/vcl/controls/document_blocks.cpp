// SPDX-License-Identifier: MIT
#include "vcl/controls/document_blocks.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vcl {
namespace {

// What no line break can split: words and the figures they touch, with the
// width of each piece.
struct Chunk {
    std::vector<ParagraphLayout::Piece> pieces;  // x from the chunk's start
    std::vector<double> widths;
    double width = 0;
};

// Cuts the runs into chunks at spaces only, so the border between two runs is no place to break.
// The runs "a b", a figure and "c d" give three chunks: "a", then "b" with the figure and "c",
// then "d".
std::vector<Chunk> Chunks(const std::vector<TDocumentRun>& runs, const QFontMetricsF& metrics)
{
    std::vector<Chunk> chunks(1);
    const auto add = [&](int run, const QString& words, double width) {
        Chunk& chunk = chunks.back();
        // The piece starts where the chunk ends so far. Its baseline stays 0 until LayOutParagraph
        // knows the line it falls on.
        chunk.pieces.push_back({ chunk.width, 0, run, words });
        chunk.widths.push_back(width);
        chunk.width += width;
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int run = int(i);
        // A run with no words stands for a figure; its piece keeps empty words, by which the
        // layout and the painting recognise it.
        if (runs[i].words.empty()) {
            add(run, {}, runs[i].figure.width);
            continue;
        }
        const QStringList words = QString::fromStdString(runs[i].words).split(QLatin1Char(' '));
        for (qsizetype w = 0; w < words.size(); ++w) {
            // Splitting "a  b" gives an empty string between the words. A new chunk is opened only
            // if the last one has pieces, so repeated spaces count as one break and leave no empty
            // chunk behind.
            if (w > 0 && !chunks.back().pieces.empty())
                chunks.emplace_back();  // a space: a break may come here
            if (!words[w].isEmpty())
                add(run, words[w], metrics.horizontalAdvance(words[w]));
        }
    }
    // Left empty by a trailing space, or by runs that hold nothing at all; in the latter case the
    // result has no chunks.
    if (chunks.back().pieces.empty())
        chunks.pop_back();
    return chunks;
}

}  // namespace

// Fills lines greedily, chunk by chunk. With a width of 100, a space of 5 and chunks of 60, 30 and
// 20, the first two reach 95; the third would reach 120 and starts a new line. A chunk wider than
// the whole width is not split: it gets a line of its own and sticks out, so the resulting width
// can exceed the one asked for.
ParagraphLayout LayOutParagraph(
    const std::vector<TDocumentRun>& runs, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    ParagraphLayout layout;
    const double space = metrics.horizontalAdvance(QLatin1Char(' '));
    double top = 0;
    std::size_t lineStart = 0;  // its first piece in layout.pieces
    double ascent = metrics.ascent();
    double descent = metrics.descent();
    double x = 0;
    // Puts the line's pieces on its baseline once its height is known.
    const auto endLine = [&] {
        for (std::size_t p = lineStart; p < layout.pieces.size(); ++p)
            layout.pieces[p].baseline = top + ascent;
        layout.width = std::max(layout.width, x);
        top += ascent + descent + metrics.leading();
        ++layout.lines;
        lineStart = layout.pieces.size();
        // Each line starts again from the font's own height, so a tall figure spreads only the
        // line it stands on.
        ascent = metrics.ascent();
        descent = metrics.descent();
        x = 0;
    };
    for (const Chunk& chunk : Chunks(runs, metrics)) {
        // The space is counted only between chunks: none is added at the start of a line, and x >
        // 0 keeps an oversized first chunk from ending an empty line.
        if (x > 0 && x + space + chunk.width > width)
            endLine();
        else if (x > 0)
            x += space;
        for (ParagraphLayout::Piece piece : chunk.pieces) {
            piece.x += x;
            if (piece.words.isEmpty()) {
                const TDocumentFigure& figure = runs[std::size_t(piece.run)].figure;
                // A figure's baseline is measured down from its top. One 30 high with its baseline
                // at 20 needs 20 above the line's baseline and 10 below it; the line grows to that
                // where the font's ascent or descent is smaller.
                ascent = std::max(ascent, figure.baseline);
                descent = std::max(descent, figure.height - figure.baseline);
            }
            layout.pieces.push_back(piece);
        }
        x += chunk.width;
    }
    // Ends the last line, which no following chunk has closed. Without pieces there is no line,
    // and the height stays 0.
    if (!layout.pieces.empty())
        endLine();
    layout.height = std::ceil(top);
    return layout;
}

// The widest chunk is the least width at which nothing sticks out, since chunks are never split; 0
// if there are none.
double NarrowestParagraph(const std::vector<TDocumentRun>& runs, const QFont& font)
{
    double widest = 0;
    for (const Chunk& chunk : Chunks(runs, QFontMetricsF(font)))
        widest = std::max(widest, chunk.width);
    return widest;
}

// The narrowest width is measured from the members, as the runs parameter has been moved from by
// then. This relies on runs_ and font_ being declared before narrowest_ in the class.
DocumentParagraph::DocumentParagraph(
    std::vector<TDocumentRun> runs, const QFont& font, std::string reading)
    : runs_(std::move(runs)),
      font_(font),
      reading_(std::move(reading)),
      narrowest_(int(std::ceil(NarrowestParagraph(runs_, font_))))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag Qt's layouts would not ask heightForWidth, and the paragraph would not
    // grow taller as it is made narrower.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

const ParagraphLayout& DocumentParagraph::LayoutFor(int width) const
{
    // Only the last width is remembered. A call with another width overwrites the layout that the
    // returned reference points to.
    if (width != laidOutWidth_) {
        laidOut_ = LayOutParagraph(runs_, font_, width);
        laidOutWidth_ = width;
    }
    return laidOut_;
}

// Set for the width it is given, which its maximum bounds.
int DocumentParagraph::heightForWidth(int width) const
{
    return int(LayoutFor(std::min(width, maximumWidth())).height);
}

QSize DocumentParagraph::sizeHint() const
{
    // A width no paragraph reaches puts everything on one line. It is laid out apart from
    // LayoutFor, so the remembered layout stays.
    const ParagraphLayout layout = LayOutParagraph(runs_, font_, 1e9);
    return { int(std::ceil(layout.width)), int(layout.height) };
}

QSize DocumentParagraph::minimumSizeHint() const
{
    return { narrowest_, heightForWidth(narrowest_) };
}

void DocumentParagraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintParagraph(painter, runs_, LayoutFor(width()), font_);
}

void PaintParagraph(QPainter& painter, const std::vector<TDocumentRun>& runs,
    const ParagraphLayout& layout, const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const ParagraphLayout::Piece& piece : layout.pieces) {
        if (!piece.words.isEmpty()) {
            painter.drawText(QPointF(piece.x, piece.baseline), piece.words);
            continue;
        }
        const TDocumentFigure& figure = runs[std::size_t(piece.run)].figure;
        // A figure that cannot paint still keeps the room the layout gave it.
        if (!figure.paint)
            continue;
        painter.save();
        // Moves the origin to the figure's top left corner: with the line's baseline at 40 and the
        // figure's at 20, it paints from 20 down. The inner save and restore keep this shift, and
        // whatever the figure sets, from the next piece.
        painter.translate(piece.x, piece.baseline - figure.baseline);
        figure.paint(painter);
        painter.restore();
    }
    painter.restore();
}

DocumentFigure::DocumentFigure(TDocumentFigure figure, int indent, std::string reading)
    : figure_(std::move(figure)), indent_(indent), reading_(std::move(reading))
{
    // The indent is part of the widget's width, as painting shifts the figure right by the same
    // amount; sizes are rounded up so that no fraction is cut off.
    setFixedSize(indent_ + int(std::ceil(figure_.width)), int(std::ceil(figure_.height)));
}

void DocumentFigure::paintEvent(QPaintEvent*)
{
    if (!figure_.paint)
        return;
    QPainter painter(this);
    painter.translate(indent_, 0);
    figure_.paint(painter);
}

namespace {

class BlockAccessible final : public QAccessibleWidget {
public:
    BlockAccessible(QWidget* block, QAccessible::Role role, const std::string& reading)
        : QAccessibleWidget(block, role), reading_(QString::fromStdString(reading))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is replaced by the reading; other texts, such as the description, come
        // from the widget as usual.
        return t == QAccessible::Name ? reading_ : QAccessibleWidget::text(t);
    }

private:
    QString reading_;
};

}  // namespace

// Gives screen readers a paragraph as static text and a figure as a graphic, each named by its
// reading. The result is null for any other object, a null one included.
QAccessibleInterface* DocumentBlockAccessible(QObject* object)
{
    if (auto* paragraph = dynamic_cast<DocumentParagraph*>(object))
        return new BlockAccessible(paragraph, QAccessible::StaticText, paragraph->Reading());
    if (auto* figure = dynamic_cast<DocumentFigure*>(object))
        return new BlockAccessible(figure, QAccessible::Graphic, figure->Reading());
    return nullptr;
}

}  // namespace vcl
