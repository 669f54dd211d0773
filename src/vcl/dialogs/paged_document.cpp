// SPDX-License-Identifier: MIT
#include "vcl/dialogs/paged_document.h"

#include "vcl/controls/document_blocks.h"
#include "vcl/dialogs/pages.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vcl {

// Collects headings, paragraphs and figures as blocks, then lays them out down the pages when
// Print runs. Each block keeps a copy of the font current when it was added, so SetTextFace has to
// come before the text it is meant for.
void TPagedDocument::SetTextFace(const std::vector<std::string>& families, double pixels)
{
    QStringList names;
    for (const std::string& family : families)
        names << QString::fromStdString(family);
    face_.setFamilies(names);
    face_.setStyleHint(QFont::Serif);
    // Qt needs a pixel size above 0: 0.3 rounds to 0 and is raised to 1.
    face_.setPixelSize(std::max(1, int(std::lround(pixels))));
}

void TPagedDocument::AddHeading(const std::string& text)
{
    QFont bold = face_;
    bold.setBold(true);
    bold.setPixelSize(int(std::lround(kHeadingSize * face_.pixelSize())));
    Add({ { TDocumentRun { text, {} } }, {}, bold, 0 });
}

void TPagedDocument::AddParagraph(const std::string& text)
{
    AddParagraph({ TDocumentRun { text, {} } }, text);
}

void TPagedDocument::AddParagraph(const std::vector<TDocumentRun>& runs, const std::string&)
{
    Add({ runs, {}, face_, 0 });
}

void TPagedDocument::AddFigure(const TDocumentFigure& figure, const std::string&)
{
    Add({ {}, figure, face_, 0 });
}

void TPagedDocument::Add(Block block)
{
    // A break belongs to the block after it: several in a row add up, and one after the last block
    // leaves no trace.
    block.before = std::exchange(pendingBreak_, 0);
    blocks_.push_back(std::move(block));
}

void TPagedDocument::AddBreak() { pendingBreak_ += kBreakSpacing * face_.pixelSize(); }

double TPagedDocument::Indent() const { return std::lround(kFigureIndent * face_.pixelSize()); }

int TPagedDocument::FigureWidth() const { return int(width_ - Indent()); }

int TPagedDocument::Print(TPages& pages) const
{
    int count = 1;
    double y = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const Block& block = blocks_[i];
        const bool paragraph = !block.runs.empty();
        const ParagraphLayout layout
            = paragraph ? LayOutParagraph(block.runs, block.font, width_) : ParagraphLayout {};
        const double height = paragraph ? layout.height : std::ceil(block.figure.height);
        const double spacing = i == 0 ? 0 : kBlockSpacing * face_.pixelSize() + block.before;
        // Blocks are not split. On a page 800 high, with y at 700, spacing 10 and height 120, the
        // end would be 830, so the block starts a new page without its spacing. With y at 0 a
        // block stays even if it is taller than the page, as a new page would give it no more
        // room.
        if (y > 0 && y + spacing + height > pages.Height()) {
            pages.NewPage();
            ++count;
            y = 0;
        } else {
            y += spacing;
        }
        pages.PaintWith([&](QPainter& painter) {
            if (paragraph) {
                painter.translate(0, y);
                PaintParagraph(painter, block.runs, layout, block.font);
            } else if (block.figure.paint) {
                painter.translate(Indent(), y);
                block.figure.paint(painter);
            }
        });
        y += height;
    }
    return count;
}

}  // namespace vcl
