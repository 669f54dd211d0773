// SPDX-License-Identifier: MIT
// The derivation's formulas drawn as its window draws them, at twice the
// formula area's size: the minus is a minus (a stroke as long as the plus's
// bar and as thin), and no formula of any derivation puts ink on its edges,
// however narrow the room.
#include "derivation/derivation.h"
#include "render/equation_layout.h"
#include "vcl/raster/bitmap_canvas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

bool Ink(QRgb rgb) { return qGray(rgb) < 160; }

QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect SignInk(char sign)
{
    const render::EquationSide side { { { '\0', std::string(1, sign) } }, {}, false };
    const render::SetEquation set = render::SetEquationFor({ side }, 200);
    vcl::TBitmapCanvas canvas(set.width, set.height, 2);
    render::DrawSetEquation(canvas, set, 0, 0);
    return InkBox(canvas.Image());
}

TEST(DerivationDrawing, TheMinusIsAStrokeLikeThePlussBar)
{
    const QRect plus = SignInk('+');
    const QRect minus = SignInk(vcl::kMinusSign);
    ASSERT_FALSE(minus.isEmpty());
    EXPECT_GE(minus.width(), plus.width() * 8 / 10);
    EXPECT_LE(minus.height(), plus.height() / 3);
    // At the plus's bar, not on the baseline.
    EXPECT_NEAR(minus.center().y(), plus.center().y(), 2);
}

TEST(DerivationDrawing, NoFormulaPutsInkOnItsEdges)
{
    constexpr int kRing = 4;  // device pixels along each edge
    for (const char* function : { "ch", "sh", "th", "cth" }) {
        for (const int n : { 1, 7, 20 }) {
            for (const int width : { 250, 600 }) {
                for (const derivation::Step& step : derivation::Derive(function, n).steps) {
                    for (const derivation::Formula& formula : step.formulas) {
                        const render::SetEquation set
                            = render::SetEquationFor(derivation::TypesetSides(formula), width);
                        vcl::TBitmapCanvas canvas(set.width, set.height, 2);
                        render::DrawSetEquation(canvas, set, 0, 0);
                        const QImage& image = canvas.Image();
                        const QRect inside = image.rect().adjusted(kRing, kRing, -kRing, -kRing);
                        const QRect box = InkBox(image);
                        EXPECT_TRUE(inside.contains(box))
                            << function << n << " at " << width << ": " << PlainText(formula);
                    }
                }
            }
        }
    }
}

}  // namespace
