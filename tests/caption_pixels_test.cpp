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

// Where the faces come from: on Linux through fontconfig, hinted as it says;
// on Windows the offscreen platform reads the same files from the Fonts
// folder and draws them with Qt's own FreeType and hinting, so its captions
// come out a few pixels wider.
struct Drawn {
    QRect box;  // of the ink, in the client area
    int pixels;
};
#ifdef Q_OS_WIN
constexpr bool kFontsFromTheFolder = true;
#else
constexpr bool kFontsFromTheFolder = false;
#endif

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
        Drawn throughFontconfig, fromTheFolder;
    };
    const auto at = [](int left, int top, int right, int bottom, int pixels) {
        return Drawn { QRect(QPoint(left, top), QPoint(right, bottom)), pixels };
    };
    const Row rows[] = {
        { "title band", Form1->Label1, nullptr, at(120, 11, 494, 29, 1856),
            at(120, 11, 502, 29, 1966) },
        { "entry label", Form1->Label2, nullptr, at(21, 61, 123, 68, 303),
            at(21, 60, 124, 68, 304) },
        { "subtitle", Form1->Label3, nullptr, at(101, 35, 490, 44, 1084),
            at(101, 35, 495, 44, 1067) },
        { "credit", Form1->Label5, nullptr, at(102, 178, 176, 186, 220),
            at(102, 178, 176, 187, 235) },
        { "ch", nullptr, Form1->Button1, at(50, 100, 60, 107, 35), at(49, 100, 60, 107, 37) },
        { "sh", nullptr, Form1->Button2, at(50, 126, 60, 133, 38), at(49, 126, 60, 133, 38) },
        { "th", nullptr, Form1->Button3, at(51, 152, 58, 159, 38), at(51, 152, 59, 159, 31) },
        { "cth", nullptr, Form1->Button4, at(48, 178, 61, 185, 45), at(48, 178, 62, 185, 47) },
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
        const Drawn& expected = kFontsFromTheFolder ? row.fromTheFolder : row.throughFontconfig;
        EXPECT_EQ(Corners(ink.box), Corners(expected.box));
        EXPECT_NEAR(ink.pixels, expected.pixels, 2 + expected.pixels / 50);
    }
}

}  // namespace

// The title band is its aqua rectangle where the form puts it, as wide as
// its caption in Liberation Sans: looked for in the whole strip above the
// subtitle.
TEST_F(CaptionPixelsTest, TheTitleBandFillsItsBoundsAndNoMore)
{
    const QImage shown = Client();
    const QRect bounds(
        kTitleBounds.left, kTitleBounds.top, kFontsFromTheFolder ? 428 : 419, kTitleBounds.height);
    const QRect strip(0, 0, shown.width(), kSubtitleBounds.top);
    QRect band;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == 0x00FFFF)
                band |= QRect(x, y, 1, 1);
    EXPECT_EQ(Corners(band), Corners(bounds));
}
