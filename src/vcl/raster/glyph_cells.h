// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/graphics/font.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace vcl {

// One character cell, ready to be copied row by row: the glyph's advance wide
// and the cell height tall, filled with the background colour with the glyph
// drawn on it in the font colour.
struct GlyphCell {
    QImage image;
    const QRgb* bits = nullptr;
    std::size_t stride = 0;  // in pixels
    int width = 0;
    int height = 0;
};

// Character cells rendered once and copied many times, at the device
// resolution of the surface they go to: a font of Height h is drawn in a cell
// of h times the ratio, in device pixels, with the face fitted to that height.
// A cell is the same image that drawing the character straight into the
// bitmap would give, clipped to the cell. The cells are shared by every
// surface of the same ratio, so that drawing on one prepares them for all.
class GlyphCells {
public:
    explicit GlyphCells(double ratio = 1);

    // The cells of a font on a background. Changing only the height (as the
    // formula does at every exponent) finds its set again by comparing
    // numbers alone.
    class Set {
    public:
        int CellHeight() const { return cellHeight_; }
        const GlyphCell& Cell(unsigned char ch)
        {
            Slot& slot = slots_[ch];
            if (!slot.rendered)
                Render(slot, ch);
            return slot.cell;
        }

    private:
        friend class GlyphCells;
        struct Slot {
            bool rendered = false;
            GlyphCell cell;
        };
        void Render(Slot& slot, unsigned char ch);

        TFont deviceFont_;
        QRgb background_ = 0;
        QRgb ink_ = 0;
        int cellHeight_ = 0;
        std::array<Slot, 256> slots_ {};
    };

    Set& For(const TFont& font, TColor background);

    // The font drawn on the device pixels: at ratios other than 1 its Height
    // is the cell height times the ratio (a cell given by its characters'
    // height takes the height of the layout's cell, scaled like every other).
    TFont DeviceFont(const TFont& font) const;

    // How many sets every surface shares now.
    static std::size_t SetsKept();

private:
    // What tells one set from another without reading the font's name.
    struct QuickKey {
        const TFont* font;
        std::uint32_t nameSerial;
        int height;
        TFontStyles style;
        TColor ink;
        TColor background;
        unsigned systemColors;
        unsigned setsGeneration;
        friend bool operator==(const QuickKey&, const QuickKey&) = default;
    };
    using StyleKey = std::tuple<double, std::string, int, TFontStyles, QRgb, QRgb>;

    Set& Find(const TFont& font, QRgb ink, QRgb background);

    double ratio_;
    std::vector<std::pair<QuickKey, Set*>> recent_;
    QuickKey lastKey_ {};
    Set* last_ = nullptr;
};

}  // namespace vcl
