#include "vcl/raster/glyph_cells.h"

#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QFontMetrics>
#include <QPainter>

namespace vcl {
namespace {

QImage RenderCell(const TFont& font, QRgb background, QRgb ink, unsigned char ch)
{
    const FontFace& face = ResolveFontFace(font);
    const QString text(QChar(static_cast<char16_t>(ch)));  // bytes are Latin-1
    const int width = QFontMetrics(face.font).horizontalAdvance(text);
    QImage cell(width > 0 ? width : 0, face.cellHeight, QImage::Format_RGB32);
    if (cell.isNull())
        return cell;
    cell.fill(background);
    QPainter painter(&cell);
    painter.setFont(face.font);
    painter.setPen(QColor::fromRgb(ink));
    painter.drawText(0, face.ascent, text);
    return cell;
}

}  // namespace

const QImage& GlyphCells::Cell(const TFont& font, QRgb background, unsigned char ch)
{
    const QRgb ink = ReadableTextColor(font.Color(), background);
    if (!lastKey_ || std::get<0>(*lastKey_) != font.Name()
        || std::get<1>(*lastKey_) != font.Height() || std::get<2>(*lastKey_) != font.Style()
        || std::get<3>(*lastKey_) != ink || std::get<4>(*lastKey_) != background) {
        StyleKey key { font.Name(), font.Height(), font.Style(), ink, background };
        auto found = sets_.find(key);
        if (found == sets_.end())
            found = sets_.emplace(std::move(key), std::make_unique<CellSet>()).first;
        lastKey_ = &found->first;
        lastSet_ = found->second.get();
    }
    Slot& slot = (*lastSet_)[ch];
    if (!slot.rendered) {
        slot.image = RenderCell(font, background, ink, ch);
        slot.rendered = true;
    }
    return slot.image;
}

}  // namespace vcl
