// SPDX-License-Identifier: MIT
#include "vcl/raster/glyph_cells.h"

#include "vcl/graphics/canvas.h"
#include "vcl/raster/application_cache.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace vcl {
namespace {

// Finds or makes the set of character cells for a font and background, and draws each cell when it
// is first asked for. For tries the key it used last, then the instance's recent ones, and only
// then Find, which searches a map shared by all instances. That map owns the sets; the instances
// hold bare pointers, and the generation in their keys tells them when the map has been emptied.
constexpr std::size_t kRecentKeys = 32;  // more would mean the name keeps changing
// The formula draws in two heights on one background: a set for each at each
// scale and palette seen. Past the bound the sets are made anew as drawn.
constexpr std::size_t kSetsKept = 16;

// Surfaces keep pointers to the sets they used last; when the sets are
// emptied the generation changes, and those pointers are not used again.
unsigned setsGeneration = 0;

template <typename Key, typename Set> struct SharedSets {
    std::map<Key, std::unique_ptr<Set>> sets;
    void clear()
    {
        sets.clear();
        ++setsGeneration;
    }
};

template <typename Key, typename Set> SharedSets<Key, Set>& Shared()
{
    static SharedSets<Key, Set>* slot = nullptr;
    return ApplicationCache(slot);
}

}  // namespace

GlyphCells::GlyphCells(double ratio) : ratio_(ratio) { }

TFont GlyphCells::DeviceFont(const TFont& font) const
{
    TFont device;
    device.Assign(font);
    // At ratio 1 the Height goes through unchanged, a negative one too. Otherwise it becomes a
    // cell height: 13 at a ratio of 1.5 gives 19.5, rounded to 20.
    if (ratio_ != 1) {
        const int layoutHeight
            = font.Height() > 0 ? font.Height() : ResolveFontFace(font).cellHeight;
        device.SetHeight(int(std::lround(layoutHeight * ratio_)));
    }
    return device;
}

GlyphCells::Set& GlyphCells::For(const TFont& font, TColor backgroundColor)
{
    // The palette serial is part of the key because a system colour keeps its code while the
    // colour painted for it changes.
    const QuickKey key { &font, font.NameSerial(), font.Height(), font.Style(), font.Color(),
        backgroundColor, SystemColorsSerial(), setsGeneration };
    if (last_ && key == lastKey_)
        return *last_;
    Set* found = nullptr;
    for (const auto& [known, set] : recent_)
        if (known == key)
            found = set;
    if (!found) {
        if (recent_.size() == kRecentKeys)
            recent_.clear();
        const QRgb background = ColorToRgb(backgroundColor);
        found = &Find(font, ReadableTextColor(font.Color(), background), background);
        // If Find emptied the map, this key still has the old generation: the next call misses it
        // and goes through Find once more.
        recent_.emplace_back(key, found);
    }
    lastKey_ = key;
    last_ = found;
    return *found;
}

GlyphCells::Set& GlyphCells::Find(const TFont& font, QRgb ink, QRgb background)
{
    auto& shared = Shared<StyleKey, Set>();
    StyleKey key { ratio_, font.Name(), font.Height(), font.Style(), ink, background };
    auto found = shared.sets.find(key);
    if (found != shared.sets.end())
        return *found->second;
    // References that For gave out earlier end here. Only this instance's list is cleared; the
    // keys of the others fail on the generation.
    if (shared.sets.size() == kSetsKept) {
        shared.clear();
        recent_.clear();
    }
    auto set = std::make_unique<Set>();
    set->deviceFont_.Assign(DeviceFont(font));
    set->background_ = background;
    set->ink_ = ink;
    set->cellHeight_ = ResolveFontFace(set->deviceFont_).cellHeight;
    return *shared.sets.emplace(std::move(key), std::move(set)).first->second;
}

std::size_t GlyphCells::SetsKept() { return Shared<StyleKey, Set>().sets.size(); }

void GlyphCells::Set::Render(Slot& slot, unsigned char ch)
{
    // Resolved again for each glyph, since a face holds only until the next call.
    const FontFace& face = ResolveFontFace(deviceFont_);
    const QString text(QChar(CharacterOf(ch)));
    const int width = QFontMetrics(face.font).horizontalAdvance(text);
    GlyphCell& cell = slot.cell;
    // An advance of zero or less gives a null image: the cell keeps null bits and zero sizes, and
    // still counts as rendered, so it is not tried again.
    cell.image = QImage(width > 0 ? width : 0, face.cellHeight, QImage::Format_RGB32);
    if (!cell.image.isNull()) {
        cell.image.fill(background_);
        QPainter painter(&cell.image);
        painter.setFont(face.font);
        painter.setPen(QColor::fromRgb(ink_));
        painter.drawText(0, face.ascent, text);
        painter.end();
        cell.bits = reinterpret_cast<const QRgb*>(cell.image.constBits());
        cell.stride = std::size_t(cell.image.bytesPerLine()) / sizeof(QRgb);
        cell.width = cell.image.width();
        cell.height = cell.image.height();
    }
    slot.rendered = true;
}

}  // namespace vcl
