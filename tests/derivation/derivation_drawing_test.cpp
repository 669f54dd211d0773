// SPDX-License-Identifier: MIT
// The derivation's formulas drawn as its window draws them, by the book
// typesetter with the window's narrow blank round each: no formula of any
// derivation puts ink on its edges, however narrow the room, and a formula
// set in a sentence (no blank) stands on the baseline it reports, with no
// blank above its ink.
#include "derivation/derivation.h"
#include "mathset/equation.h"
#include "mathset/paint.h"
#include "named_derivation.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QImage Drawn(const mathset::MathFont& font, const mathset::Layout& layout, double ratio)
{
    QImage image(mathset::DeviceWidth(layout, ratio), mathset::DeviceHeight(layout, ratio),
        QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    mathset::Paint(painter, font, layout);
    return image;
}

QRect InkBox(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

const mathset::MathFont* Font()
{
    const mathset::MathFont* font = mathset::MathFont::Default();
    if (!font)
        ADD_FAILURE() << mathset::MathFont::MissingMessage();
    return font;
}

TEST(DerivationDrawing, NoFormulaPutsInkOnItsEdges)
{
    const mathset::MathFont* font = Font();
    ASSERT_NE(font, nullptr);
    constexpr int kRing = 1;  // device pixels along each edge
    for (const char* function : { "ch", "sh", "th", "cth" }) {
        for (const int n : { 1, 7, 20 }) {
            for (const int width : { 250, 600 }) {
                for (const derivation::Step& step : named::Derive(function, n).steps) {
                    for (const derivation::Formula& formula : step.formulas) {
                        const mathset::Layout layout = mathset::SetEquation(*font,
                            derivation::TypesetSides(formula), width, { .em = 37, .margin = 0.2 });
                        const QImage image = Drawn(*font, layout, 1);
                        const QRect inside = image.rect().adjusted(kRing, kRing, -kRing, -kRing);
                        EXPECT_TRUE(inside.contains(InkBox(image)))
                            << function << n << " at " << width << ": " << PlainText(formula);
                    }
                }
            }
        }
    }
}

TEST(DerivationDrawing, AFormulaInASentenceStandsOnItsBaselineWithNoBlankAbove)
{
    const mathset::MathFont* font = Font();
    ASSERT_NE(font, nullptr);
    for (const derivation::Step& step : named::Derive("th", 7).steps) {
        for (const derivation::Phrase& phrase : step.sentence) {
            if (phrase.formula.sides.empty())
                continue;
            const mathset::Layout layout = mathset::SetEquation(
                *font, derivation::TypesetSides(phrase.formula), 1e9, { .em = 26, .margin = 0 });
            const QRect ink = InkBox(Drawn(*font, layout, 1));
            const std::string text = PlainText(phrase.formula);
            // No blank above the ink to push the sentence's lines apart.
            EXPECT_LE(ink.top(), 1) << text;
            // Letters stand on the baseline: the ink reaches it, and below it
            // only a descent's worth (parentheses, "h" has none).
            EXPECT_GE(ink.bottom() + 1, int(layout.baseline)) << text;
            EXPECT_LE(ink.bottom() + 1 - layout.baseline, 0.3 * 26) << text;
        }
    }
}

}  // namespace
