// SPDX-License-Identifier: MIT
// The pixels of the captions as the window shows them at ratio 1: for each
// label and button, the box its caption's ink fills and how many pixels it
// inks. A caption drawn from the wrong bytes, in another face, a pixel lower,
// cut short or moved changes one or the other; comparing captions as strings
// sees none of that.
#include "form_fixture.h"
#include "ui/form1_areas.h"
#include "vcl/raster/system_colors.h"

#include <QFontDatabase>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The largest difference of two colours in one channel.
int Difference(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

struct Ink {
    QRect box;  // in the window's client area; empty without ink
    int pixels = 0;
};

// The ink of `shown` in rect against the same rect of `bare` (what lies under
// the caption): the pixels that differ from it by more than a third of
// `contrast`, the caption colour's difference from the background. That is
// the core of each stroke, not the faint edge pixels a rasterizer's version
// may add or drop.
Ink InkOf(const QImage& shown, const QImage& bare, const QRect& rect, int contrast)
{
    Ink ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (3 * Difference(shown.pixel(x, y), bare.pixel(x, y)) > contrast) {
                ink.box |= QRect(x, y, 1, 1);
                ++ink.pixels;
            }
    return ink;
}

// "left, top to right, bottom", what a failure prints of a box.
std::string Corners(const QRect& box)
{
    return std::to_string(box.left()) + ", " + std::to_string(box.top()) + " to "
        + std::to_string(box.right()) + ", " + std::to_string(box.bottom());
}

class CaptionPixelsTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            GTEST_SKIP() << "the captions' pixels are measured in Liberation Sans, which this "
                            "desktop lacks (fonts-liberation2)";
        Show();
        // Out of the buttons, whose focus frame would lie round a caption.
        Form1->Edit1->Widget()->setFocus();
        QApplication::processEvents();
    }

    static QImage Client() { return Form1->ClientWidget()->grab().toImage(); }
};

// Each caption's ink as Liberation Sans draws it at the form's sizes (-19 for
// the title band, -11 for the subtitle, -10 for the rest): its box in the
// client area, and the number of pixels, which may drift by a few with the
// rasterizer's version but not by a letter's worth.
TEST_F(CaptionPixelsTest, EachCaptionInksItsBoxWithItsPixels)
{
    struct Row {
        const char* name;
        vcl::TLabel* label;
        vcl::TButton* button;
        QRect box;
        int pixels;
    };
    const Row rows[] = {
        { "title band", Form1->Label1, nullptr, QRect(QPoint(120, 11), QPoint(494, 29)), 1856 },
        { "entry label", Form1->Label2, nullptr, QRect(QPoint(21, 61), QPoint(123, 68)), 303 },
        { "subtitle", Form1->Label3, nullptr, QRect(QPoint(101, 35), QPoint(490, 44)), 1084 },
        { "credit", Form1->Label5, nullptr, QRect(QPoint(102, 178), QPoint(176, 186)), 220 },
        { "ch", nullptr, Form1->Button1, QRect(QPoint(50, 100), QPoint(60, 107)), 35 },
        { "sh", nullptr, Form1->Button2, QRect(QPoint(50, 126), QPoint(60, 133)), 38 },
        { "th", nullptr, Form1->Button3, QRect(QPoint(51, 152), QPoint(58, 159)), 38 },
        { "cth", nullptr, Form1->Button4, QRect(QPoint(48, 178), QPoint(61, 185)), 45 },
    };
    const QImage shown = Client();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ink ink;
        if (row.label) {
            const QRgb background = vcl::ColorToRgb(row.label->Color());
            QImage bare(shown.size(), QImage::Format_RGB32);
            bare.fill(background);
            const QRect rect(
                row.label->Left(), row.label->Top(), row.label->Width(), row.label->Height());
            ink = InkOf(shown, bare, rect,
                Difference(
                    vcl::ReadableTextColor(row.label->Font()->Color(), background), background));
        } else {
            // The button against itself without its caption: its bevel and
            // face are no ink.
            auto* widget = static_cast<QPushButton*>(row.button->Widget());
            const QImage withCaption = widget->grab().toImage();
            const QString caption = widget->text();
            widget->setText(QString());
            const QImage bare = widget->grab().toImage();
            widget->setText(caption);
            const QRgb face = bare.pixel(bare.width() / 2, bare.height() / 2);
            ink = InkOf(withCaption, bare, bare.rect(),
                Difference(widget->palette().buttonText().color().rgb(), face));
            ink.box.translate(row.button->Left(), row.button->Top());
        }
        EXPECT_EQ(Corners(ink.box), Corners(row.box));
        EXPECT_NEAR(ink.pixels, row.pixels, 2 + row.pixels / 50);
    }
}

}  // namespace

// The title band is its aqua rectangle where the form puts it, as wide as
// its caption in Liberation Sans: looked for in the whole strip above the
// subtitle.
TEST_F(CaptionPixelsTest, TheTitleBandFillsItsBoundsAndNoMore)
{
    const QImage shown = Client();
    const QRect bounds(kTitleBounds.left, kTitleBounds.top, 419, kTitleBounds.height);
    const QRect strip(0, 0, shown.width(), kSubtitleBounds.top);
    QRect band;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == 0x00FFFF)
                band |= QRect(x, y, 1, 1);
    EXPECT_EQ(Corners(band), Corners(bounds));
}
