// SPDX-License-Identifier: MIT
// The SVG that goes with a copied picture is as large on a page as its PNG
// at the PNG's resolution, in the main window and in the enlarged view at
// any of its scales: sized by the screen's ratio, never by the drawing's
// (the view draws at its scale times the screen's). Sizes only: the
// drawings' pixels are the typesetter's tests'.
#include "form_fixture.h"

#include "ui/view_form.h"
#include "vcl/controls/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>

#include <cmath>
#include <string>

namespace {

// What is wrong with the clipboard's picture as a page would place it at
// `screenRatio`; empty when nothing is.
std::string SvgUnlikeItsPng(double screenRatio)
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QImage png = QImage::fromData(data->data(vcl::PngFormat()), "PNG");
    if (png.isNull())
        return "no PNG";
    const QString svg = QString::fromUtf8(data->data("image/svg+xml"));
    const QRegularExpressionMatch size
        = QRegularExpression("<svg [^>]*width=\"([\\d.]+)\" height=\"([\\d.]+)\" "
                             "viewBox=\"0 0 ([\\d.]+) ([\\d.]+)\"")
              .match(svg);
    if (!size.hasMatch())
        return "no size in " + svg.left(200).toStdString();
    // The PNG's pixels at its resolution (whole dots a metre: 96 dpi is
    // 3780, a little over) are CSS pixels, 96 to the inch...
    const double dpi = png.dotsPerMeterX() * 0.0254;
    const double width = png.width() / screenRatio;
    const double height = png.height() / screenRatio;
    std::string wrong;
    if (std::abs(dpi - 96 * screenRatio) > 0.05)
        wrong += "the PNG at " + std::to_string(dpi) + " dpi; ";
    // ... which the SVG's size is, its view box the PNG's pixels.
    if (std::abs(size.captured(1).toDouble() - width) > 0.01
        || std::abs(size.captured(2).toDouble() - height) > 0.01)
        wrong += "the SVG " + size.captured(1).toStdString() + " x "
            + size.captured(2).toStdString() + " for a PNG of " + std::to_string(width) + " x "
            + std::to_string(height) + "; ";
    if (size.captured(3).toDouble() != png.width() || size.captured(4).toDouble() != png.height())
        wrong += "the view box " + size.captured(3).toStdString() + " x "
            + size.captured(4).toStdString() + "; ";
    return wrong;
}

// State: th(7x) on show, the view open at scales other than 1, on screens at
// 1x and 2x. Action: each window's picture copied. Expected: the SVG as
// large as the PNG at its resolution.
TEST_F(MainFormTest, EachCopiedSvgIsAsLargeAsItsPng)
{
    Show();
    Form1->Edit1->SetText("7");
    Form1->Button3Click(Form1->Button3);
    Form1->ShowLarge1->Click();
    TViewForm* view = Form1->View();
    ASSERT_NE(view, nullptr);
    for (const double screenRatio : { 1.0, 2.0 }) {
        SCOPED_TRACE(testing::Message() << "screen at " << screenRatio);
        Form1->PixelRatioSeen(screenRatio);
        Form1->CopyPicture1->Click();
        EXPECT_EQ(SvgUnlikeItsPng(screenRatio), "") << "the main window's";
        for (vcl::TMenuItem* step : { view->ZoomOut1, view->ZoomIn1, view->ZoomIn1 }) {
            step->Click();
            SCOPED_TRACE(testing::Message() << "the view at scale " << view->Scale());
            ASSERT_NE(view->Scale(), 1.0);
            view->PixelRatioSeen(screenRatio);  // no paint in between to say otherwise
            view->CopyPicture1->Click();
            EXPECT_EQ(SvgUnlikeItsPng(screenRatio), "") << "the view's";
        }
    }
    Form1->PixelRatioSeen(1.0);
    view->PixelRatioSeen(1.0);
}

}  // namespace
