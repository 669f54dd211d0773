// SPDX-License-Identifier: MIT
// The window as made from its layout and prepared by the start-up.
#include "form_fixture.h"

#include "render/formula_renderer.h"
#include "ui/form1_areas.h"
#include "vcl/raster/font_face.h"
#include "vcl/raster/system_colors.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QStyle>

#include <string>
#include <vector>

namespace {

using namespace vcl;

struct Expected {
    const char* name;
    TControl* (*control)();
    int left, top, width, height;  // width -1: the caption's width in its font
    int fontHeight;
    TColor fontColor;
};

#define CONTROL(name) [] { return static_cast<TControl*>(Form1->name); }

// State: the main form as the start-up leaves it. Action: none. Expected:
// every control at its bounds, in its font. The numbers are the designed
// table, written out here on purpose: the form takes them from
// ui/form1_areas.h, and this copy is what a change there is checked against.
TEST_F(MainFormTest, ControlsStandWhereTheLayoutPutsThem)
{
    const Expected layout[] = {
        { "Label1", CONTROL(Label1), 101, 7, -1, 24, -19, clWindowText },
        { "Label2", CONTROL(Label2), 20, 59, -1, 13, -10, clWindowText },
        { "Label3", CONTROL(Label3), 94, 33, -1, 13, -11, clGradientActiveCaption },
        { "Image1", CONTROL(Image1), 202, 59, 367, 117, -10, clWindowText },
        { "Label4", CONTROL(Label4), 202, 59, 367, 117, -10, clWindowText },
        { "Image2", CONTROL(Image2), 104, 98, 85, 72, -10, clWindowText },
        { "Label5", CONTROL(Label5), 102, 176, -1, 13, -10, clWindowText },
        { "Edit1", CONTROL(Edit1), 137, 59, 33, 21, -10, clWindowText },
        { "Button1", CONTROL(Button1), 26, 98, 59, 13, -10, clWindowText },
        { "Button2", CONTROL(Button2), 26, 124, 59, 13, -10, clWindowText },
        { "Button3", CONTROL(Button3), 26, 150, 59, 13, -10, clWindowText },
        { "Button4", CONTROL(Button4), 26, 176, 59, 13, -10, clWindowText },
        { "Edit2", CONTROL(Edit2), 202, 59, 338, 21, -10, clWindowText },
        { "Edit3", CONTROL(Edit3), 202, 104, 338, 21, -10, clWindowText },
        { "ScrollBar1", CONTROL(ScrollBar1), 202, 176, 367, 20, -10, clWindowText },
    };
    for (const Expected& e : layout) {
        SCOPED_TRACE(e.name);
        TControl* c = e.control();
        EXPECT_EQ(c->Left(), e.left);
        EXPECT_EQ(c->Top(), e.top);
        EXPECT_EQ(c->Height(), e.height);
        if (e.width >= 0) {
            EXPECT_EQ(c->Width(), e.width);
        } else {
            auto* label = static_cast<TLabel*>(c);
            const QFontMetrics metrics(ResolveFontFace(*label->Font()).font);
            EXPECT_EQ(
                c->Width(), metrics.horizontalAdvance(QString::fromStdString(label->Caption())));
        }
        EXPECT_EQ(c->Font()->Name(), "MS Sans Serif");
        EXPECT_EQ(c->Font()->Height(), e.fontHeight);
        EXPECT_EQ(c->Font()->Color(), e.fontColor);
        EXPECT_EQ(c->Font()->Charset(), DEFAULT_CHARSET);
        EXPECT_EQ(c->Font()->Style(), 0);
        EXPECT_EQ(c->Tag(), 0);
    }
    EXPECT_EQ(Form1->Left(), 192);
    EXPECT_EQ(Form1->Top(), 161);
    EXPECT_EQ(Form1->Width(), 609);
    EXPECT_EQ(Form1->Height(), 383);
    EXPECT_EQ(Form1->Font()->Height(), -10);
    EXPECT_EQ(Form1->Color(), clBtnFace);
}

// State: the main form as the start-up leaves it. Action: none. Expected:
// every caption and text byte for byte.
TEST_F(MainFormTest, CaptionsAreExactToTheByte)
{
    EXPECT_EQ(Form1->Caption(), "Kestrin2009");
    EXPECT_EQ(Form1->Label1->Caption(),
        "   \xD1\x80\xD0\xB0\xD0\xB7\xD0\xBB\xD0\xBE\xD0\xB6\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5 "
        "\xD0\xB3\xD0\xB8\xD0\xBF\xD0\xB5\xD1\x80\xD0\xB1\xD0\xBE\xD0\xBB\xD0\xB8\xD1\x87\xD0\xB5"
        "\xD1\x81\xD0\xBA\xD0\xB8\xD1\x85 \xD1\x84\xD1\x83\xD0\xBD\xD0\xBA\xD1\x86\xD0\xB8\xD0\xB9 "
        "   ");
    EXPECT_EQ(Form1->Label2->Caption(), "количество частей n");
    EXPECT_EQ(Form1->Label3->Caption(),
        "  (  теоремы сложения для кратных аргументов: ch(nx), sh(nx), th(nx), cth(nx)  )");
    EXPECT_EQ(Form1->Label4->Caption(), "");
    EXPECT_FALSE(Form1->Label5->Caption().empty());
    EXPECT_EQ(Form1->Button1->Caption(), "ch");
    EXPECT_EQ(Form1->Button2->Caption(), "sh");
    EXPECT_EQ(Form1->Button3->Caption(), "th");
    EXPECT_EQ(Form1->Button4->Caption(), "cth");
    EXPECT_EQ(Form1->Edit1->Text(), "1");
    EXPECT_EQ(Form1->Edit2->Text(), "");
    EXPECT_EQ(Form1->Edit3->Text(), "");
}

// State: the main form as the start-up leaves it. Action: none. Expected: the
// colours, the hidden edits, the scroll bar's range and steps, Button4 active.
TEST_F(MainFormTest, ColoursVisibilityAndScrollBarSettings)
{
    EXPECT_EQ(Form1->Label1->Color(), clAqua);
    EXPECT_EQ(Form1->Label2->Color(), clBtnFace);
    EXPECT_EQ(Form1->Label4->Color(), clBtnHighlight);
    EXPECT_EQ(Form1->Edit1->Color(), clWindow);
    EXPECT_TRUE(Form1->Label4->Visible());
    EXPECT_FALSE(Form1->Edit2->Visible());
    EXPECT_FALSE(Form1->Edit3->Visible());
    EXPECT_EQ(Form1->ScrollBar1->Kind(), TScrollBarKind::sbHorizontal);
    EXPECT_EQ(Form1->ScrollBar1->Min(), 0);
    EXPECT_EQ(Form1->ScrollBar1->Max(), 100);
    EXPECT_EQ(Form1->ScrollBar1->Position(), 0);
    EXPECT_EQ(Form1->ScrollBar1->SmallChange(), 1);
    EXPECT_EQ(Form1->ScrollBar1->LargeChange(), 1);
    EXPECT_EQ(Form1->ScrollBar1->PageSize(), 0);
    EXPECT_EQ(Form1->ActiveControl(), Form1->Button4);
    EXPECT_FALSE(Form1->Button1->PushButton()->isDefault());
}

// State: the main form, then shown. Action: none. Expected: no two visible
// controls overlap (the cover is left out), all inside the client area.
TEST_F(MainFormTest, NoVisibleControlsOverlapButTheCover)
{
    std::vector<TControl*> shown = { Form1->Label1, Form1->Label2, Form1->Label3, Form1->Image1,
        Form1->Image2, Form1->Label5, Form1->Edit1, Form1->Button1, Form1->Button2, Form1->Button3,
        Form1->Button4, Form1->ScrollBar1 };
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a]->BoundsRect().intersects(shown[b]->BoundsRect()))
                << a << " and " << b;
    // and all of them inside the window's client area
    Show();
    for (TControl* c : shown) {
        EXPECT_LE(c->Left() + c->Width(), Form1->ClientWidth());
        EXPECT_LE(c->Top() + c->Height(), Form1->ClientHeight());
    }
}

// State: the main form shown. Action: none. Expected: no size request, the
// cover over the formula area, which has no bitmap yet, and the picture area
// white but for (10, 10).
TEST_F(MainFormTest, StartUpLeavesTheCoverOnAndThePictureAreaWhiteButOnePixel)
{
    Show();
    EXPECT_EQ(sizeRequests, 0);
    EXPECT_EQ(Form1->Label4->BoundsRect(), Form1->Image1->BoundsRect());
    EXPECT_FALSE(Form1->Image1->HasPicture());
    TBitmapCanvas& picture = *Form1->Image2->Canvas();
    ASSERT_EQ(picture.Width(), kPictureArea.width);
    ASSERT_EQ(picture.Height(), kPictureArea.height);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            ASSERT_EQ(picture.Pixels(x, y), x == 10 && y == 10 ? clBlack : clWhite)
                << x << ", " << y;
    EXPECT_EQ(Form1->Button1->Tag(), TForm1::kModeNone);
    EXPECT_TRUE(Form1->Button4->Focused());
}

// State: the main form shown, Button4 focused. Action: Tab six times.
// Expected: the scroll bar, the entry and the four buttons in turn.
TEST_F(MainFormTest, TabVisitsTheControlsInTheirOrderAndSkipsTheHiddenEdits)
{
    Show();
    const std::vector<TWinControl*> order = { Form1->ScrollBar1, Form1->Edit1, Form1->Button1,
        Form1->Button2, Form1->Button3, Form1->Button4 };
    ASSERT_TRUE(Form1->Button4->Focused());
    for (TWinControl* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next->Widget());
    }
}

// What the window shows of the formula area: the cover until the first
// command, whatever has been drawn on the surface underneath.
// State: the main form shown, a fraction drawn on the formula area's bitmap.
// Action: th pressed. Expected: the cover colour all over the area before,
// the fraction bar after.
TEST_F(MainFormTest, TheCoverHidesTheFormulaAreaUntilTheFirstCommand)
{
    Show();
    render::DrawFraction(FormulaArea(), "2*th x", "1+th^2x", 0);
    const QRgb cover = ColorToRgb(clBtnHighlight);
    QImage shown = Form1->ClientWidget()->grab().toImage();
    constexpr AreaBounds F = kFormulaArea;
    for (int y = F.top; y < F.top + F.height; ++y)
        for (int x = F.left; x < F.left + F.width; ++x)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, cover & 0xFFFFFF) << x << ", " << y;

    Click(Form1->Button3);
    shown = Form1->ClientWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(F.left + 20, F.top + 42) & 0xFFFFFF, 0u);  // the fraction bar
    EXPECT_EQ(shown.pixel(F.left + 60, F.top + 42) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
