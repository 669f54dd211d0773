#pragma once

#include "vcl/graphics/font.h"

#include <QImage>

#include <array>
#include <map>
#include <memory>
#include <tuple>

namespace vcl {

// Character cells rendered once and copied many times. A cell is the glyph's
// advance wide and the font's cell height tall, filled with the background
// colour with the glyph drawn on it in the font colour; it is the same image
// that drawing the character straight into the bitmap would give, clipped to
// the cell.
class GlyphCells {
public:
    const QImage& Cell(const TFont& font, QRgb background, unsigned char ch);

private:
    using StyleKey = std::tuple<std::string, int, TFontStyles, QRgb, QRgb>;
    struct Slot {
        bool rendered = false;
        QImage image;
    };
    using CellSet = std::array<Slot, 256>;

    std::map<StyleKey, std::unique_ptr<CellSet>> sets_;
    const StyleKey* lastKey_ = nullptr;
    CellSet* lastSet_ = nullptr;
};

}  // namespace vcl
