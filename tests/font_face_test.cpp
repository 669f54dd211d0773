// Fonts given a cell height: drawn with the largest face that fits the cell.
#include "vcl/raster/font_face.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using namespace vcl;

// The plain model: every pixel size from 1 up, the last one whose line fits.
int LargestPixelSizeThatFits(QFont font, int cell)
{
    int largest = 1;
    for (int px = 1; px <= 2 * cell + 2; ++px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).height() <= cell)
            largest = px;
    }
    return largest;
}

TEST(FontFace, ACellIsDrawnWithTheLargestFaceThatFitsIt)
{
    for (const char* name : { "MS Sans Serif", "Arial", "DejaVu Sans" }) {
        for (int cell = 4; cell <= 60; ++cell) {
            SCOPED_TRACE(testing::Message() << name << ", cell " << cell);
            TFont font;
            font.SetName(name);
            font.SetHeight(cell);
            const FontFace& face = ResolveFontFace(font);
            EXPECT_EQ(face.cellHeight, cell);
            EXPECT_EQ(face.font.pixelSize(), LargestPixelSizeThatFits(face.font, cell));
            EXPECT_EQ(face.ascent, QFontMetrics(face.font).ascent());
        }
    }
}

}  // namespace
