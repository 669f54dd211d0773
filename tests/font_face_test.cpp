// SPDX-License-Identifier: MIT
// Fonts given a cell height: drawn with the largest face that fits the cell.
#include "vcl/raster/font_face.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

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

TFont MakeFont(int height, TFontStyles style)
{
    TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(height);
    font.SetStyle(style);
    return font;
}

// The faces in use (labels and controls at -10, -11 and -19; the formula's
// cells of 8, 20 and 40 pixels, and the same cells on 1.5x and 2x screens),
// with the pixel size and ascent they are drawn with in Liberation Sans, the
// face the reference desktop resolves "MS Sans Serif" to (fonts-liberation2
// and fonts-dejavu-core installed; on Linux and under Wine alike), or in
// Arial, whose metrics it shares. The cells are the same in any face.
TEST(FontFace, TheFacesInUseKeepTheirPixelSizeAndBaseline)
{
    struct Row {
        int height;
        TFontStyles style;
        int pixelSize, cellHeight, ascent;
    };
    const Row rows[] = {
        { -10, 0, 11, 13, 10 },
        { -11, 0, 11, 13, 10 },
        { -19, 0, 21, 24, 19 },
        { -24, 0, 25, 29, 23 },
        { 8, 0, 7, 8, 6 },
        { 12, 0, 11, 12, 10 },
        { 16, 0, 14, 16, 13 },
        { 20, 0, 18, 20, 16 },
        { 30, 0, 27, 30, 24 },
        { 40, 0, 35, 40, 32 },
        { 60, 0, 54, 60, 49 },
        { 80, 0, 72, 80, 65 },
        { 8, fsBold, 7, 8, 6 },
        { 20, fsBold, 18, 20, 16 },
        { 40, fsBold, 35, 40, 32 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(ResolveFontFace(MakeFont(row.height, row.style)).cellHeight, row.cellHeight)
            << "height " << row.height;
    // The sizes below are those of a face with Arial's metrics, which a desktop
    // without either "MS Sans Serif" face draws in (Windows has its own).
    const QStringList installed = QFontDatabase::families();
    const auto has = [&](const char* family) {
        return installed.contains(QLatin1String(family), Qt::CaseInsensitive);
    };
    if (has("MS Sans Serif") || has("Microsoft Sans Serif")
        || !(has("Arial") || has("Liberation Sans")))
        GTEST_SKIP()
            << "pixel sizes measured in Arial's metrics; this desktop draws in another face";
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "height " << row.height << " style " << int(row.style));
        const TFont font = MakeFont(row.height, row.style);
        const FontFace& face = ResolveFontFace(font);
        const QString family = QFontInfo(face.font).family();
        EXPECT_TRUE(family == QLatin1String("Liberation Sans") || family == QLatin1String("Arial"))
            << family.toStdString();
        EXPECT_EQ(face.font.pixelSize(), row.pixelSize);
        EXPECT_EQ(face.ascent, row.ascent);
        EXPECT_EQ(QFontMetrics(face.font).ascent(), row.ascent);
    }
}

// A program asking for ever new heights (a change of scale after another)
// keeps a bounded number of faces; one made again is drawn as before.
TEST(FontFace, EverNewHeightsKeepABoundedNumberOfFaces)
{
    const FontFace first = ResolveFontFace(MakeFont(20, 0));
    std::size_t most = 0;
    for (int height = 1; height <= 300; ++height) {
        ResolveFontFace(MakeFont(height, 0));
        ResolveFontFace(MakeFont(-height, 0));
        most = std::max(most, FontFacesKept());
    }
    EXPECT_LE(most, 64u);
    const FontFace again = ResolveFontFace(MakeFont(20, 0));
    EXPECT_NE(again.id, first.id);  // made anew, as the label's measuring needs to know
    EXPECT_EQ(again.font, first.font);
    EXPECT_EQ(again.cellHeight, first.cellHeight);
    EXPECT_EQ(again.ascent, first.ascent);
}

}  // namespace
