// SPDX-License-Identifier: MIT
// The window under other desktops' colours and keys: text stays legible on
// the backgrounds the layout fixes, a palette change reaches every control,
// and the keypad's Enter presses a button.
#include "form_fixture.h"

#include "vcl/raster/system_colors.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <algorithm>

namespace {

using namespace vcl;

const QRgb kBreezeDarkText = qRgb(252, 252, 252);
const QRgb kBreezeDarkFace = qRgb(49, 54, 59);
const QRgb kBreezeDarkBase = qRgb(35, 38, 41);

QPalette DarkPalette()
{
    QPalette palette = QApplication::palette();
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(role, kBreezeDarkText);
    for (auto role : { QPalette::Window, QPalette::Button })
        palette.setColor(role, kBreezeDarkFace);
    palette.setColor(QPalette::Base, kBreezeDarkBase);
    return palette;
}

// Puts a palette on the application for one test and the old one back after.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) : saved_(QApplication::palette())
    {
        Apply(palette);
    }
    ~DesktopPalette() { Apply(saved_); }

    static void Apply(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }

private:
    QPalette saved_;
};

// The colour of a rectangle that differs most from its background: the ink.
QRgb InkIn(const QImage& image, const QRect& rect, QRgb background)
{
    QRgb ink = background;
    double farthest = 1.0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double contrast = ContrastRatio(pixel, background);
            if (contrast > farthest) {
                farthest = contrast;
                ink = pixel;
            }
        }
    return ink;
}

TEST(ContrastRatio, FollowsRelativeLuminance)
{
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(qRgb(255, 255, 255), qRgb(0, 255, 255)), 1.25, 0.01);
    EXPECT_NEAR(ContrastRatio(qRgb(118, 118, 118), qRgb(255, 255, 255)), 4.54, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(10, 200, 30), qRgb(10, 200, 30)), 1.0);
}

TEST(ReadableTextColor, KeepsTheDesktopsColourWhereItStandsOutElseBlackOrWhite)
{
    struct Case {
        const char* name;
        QRgb desktopText;  // the palette's window text
        TColor text;
        QRgb background;
        QRgb drawn;
    };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb aqua = qRgb(0, 255, 255);
    const QRgb paleCaption = ColorToRgb(clGradientActiveCaption);
    const Case cases[] = {
        { "light desktop, formula on white", black, clWindowText, white, black },
        { "light desktop, title band on cyan", black, clWindowText, aqua, black },
        { "dark desktop, formula on white", kBreezeDarkText, clWindowText, white, black },
        { "dark desktop, title band on cyan", kBreezeDarkText, clWindowText, aqua, black },
        { "dark desktop, text on its own face", kBreezeDarkText, clWindowText, kBreezeDarkFace,
            kBreezeDarkText },
        { "grey text that is too faint on dark grey", qRgb(128, 128, 128), clWindowText,
            qRgb(90, 90, 90), white },
        { "grey text that is too faint on light grey", qRgb(128, 128, 128), clWindowText,
            qRgb(160, 160, 160), black },
        { "grey desktop text, just legible on white", qRgb(118, 118, 118), clWindowText, white,
            qRgb(118, 118, 118) },
        { "grey desktop text, just too faint on white", qRgb(119, 119, 119), clWindowText, white,
            black },
        { "a colour of the layout's own is drawn as it is", kBreezeDarkText, clRed, white,
            qRgb(255, 0, 0) },
        { "the pale caption colour is the layout's too", black, clGradientActiveCaption,
            qRgb(240, 240, 240), paleCaption },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::WindowText, c.desktopText);
        const DesktopPalette desktop(palette);
        const QRgb drawn = ReadableTextColor(c.text, c.background);
        EXPECT_EQ(drawn, c.drawn);
        if (IsSystemColor(c.text) && c.text != clGradientActiveCaption) {
            EXPECT_GE(ContrastRatio(drawn, c.background), 4.5);
        }
    }
}

// State: the window shown in the light palette, th(2x) drawn.
// Action: the desktop switches to a dark palette; th is pressed again.
// Expected: face, labels and entry take the dark colours at once; the title
// band and the new drawing of the formula stay dark on their light grounds.
TEST_F(MainFormTest, APaletteChangeReachesEveryControlAtOnce)
{
    Show();
    Form1->Edit1->SetText("2");
    Click(Form1->Button3);
    const QImage light = Form1->ClientWidget()->grab().toImage();
    const QRgb lightFace = light.pixel(5, 300);
    ASSERT_NE(lightFace, kBreezeDarkFace);
    const QImage lightFormula = Form1->Image1->Canvas()->Image().copy();

    const DesktopPalette dark(DarkPalette());
    const QImage shown = Form1->ClientWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 300), kBreezeDarkFace) << "the form's face";
    EXPECT_EQ(shown.pixel(Form1->Label2->Left(), Form1->Label2->Top()), kBreezeDarkFace);
    for (TLabel* label : { Form1->Label2, Form1->Label5 }) {
        const QRgb ink = InkIn(shown, label->BoundsRect(), kBreezeDarkFace);
        EXPECT_LT(ContrastRatio(ink, kBreezeDarkText), 1.1) << label->Caption();  // antialiased
    }
    const QRgb aqua = qRgb(0, 255, 255);
    EXPECT_GE(ContrastRatio(InkIn(shown, Form1->Label1->BoundsRect(), aqua), aqua), 4.5);
    const QImage entry = Form1->Edit1->Widget()->grab().toImage();
    EXPECT_EQ(entry.pixel(entry.width() - 4, entry.height() / 2), kBreezeDarkBase);

    // What is already drawn stays as drawn; the next drawing takes the new ink.
    EXPECT_EQ(Form1->Image1->Canvas()->Image(), lightFormula);
    Click(Form1->Button3);
    const QImage& formula = Form1->Image1->Canvas()->Image();
    const QRgb white = qRgb(255, 255, 255);
    const QRgb ink = InkIn(formula, QRect(12, 20, 60, 20), white);
    EXPECT_GE(ContrastRatio(ink, white), 4.5);
    EXPECT_EQ(formula, lightFormula) << "black on white, as in the light palette";
}

// State: a button has the focus. Action: Return, then the keypad's Enter.
// Expected: each presses it.
TEST_F(MainFormTest, TheKeypadsEnterPressesAFocusedButtonLikeReturn)
{
    Show();
    Form1->Edit1->SetText("2");
    int presses = 0;
    Form1->Button1->OnClick = [&](TObject*) { ++presses; };
    Form1->Button1->SetFocus();
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_Return);
    EXPECT_EQ(presses, 1);
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 2);
    QTest::keyClick(
        Form1->Button1->Widget(), Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(presses, 2) << "Ctrl+Enter is not a press";
}

}  // namespace
