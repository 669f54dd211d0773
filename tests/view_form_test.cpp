// SPDX-License-Identifier: MIT
// The enlarged view: opened from the formula area's menu, its title, size and
// scales, the fit, the keys and the wheel, full screen, following the main
// window's presses, its copies and what a screen reader reads of it.
#include "form_fixture.h"

#include "ui/formula_menu.h"
#include "ui/view_form.h"
#include "vcl/controls/clipboard.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace {

using namespace vcl;

// The picture on the clipboard, as other programs read its PNG.
QImage CopiedPicture()
{
    return QImage::fromData(QApplication::clipboard()->mimeData()->data(PngFormat()), "PNG");
}

class ViewFormTest : public MainFormTest {
protected:
    // Presses the button with n in the entry, then opens the view.
    TViewForm* Open(TButton* button, const char* n)
    {
        Form1->Edit1->SetText(n);
        Click(button);
        Form1->ShowLarge1->Click();
        TViewForm* view = Form1->View();
        EXPECT_NE(view, nullptr);
        if (view) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view->Window()));
        }
        return view;
    }

    // The window's client area, and so the formula's, made this size.
    static void SizeClient(TViewForm* view, int width, int height)
    {
        view->Window()->resize(width, height);
        QApplication::processEvents();
    }

    static void Key(TViewForm* view, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = view->ZoomView1->Widget();
        focus->setFocus();
        QTest::keyClick(focus, key, modifiers);
    }

    // The lines the expansion is set in: of the line or numerator (part 0),
    // or of the denominator (part 1).
    static int ExpansionLines(const TViewForm* view, int part)
    {
        int lines = 0;
        for (const mathset::LineBox& line : view->Shown().lines)
            lines += line.side == 1 && line.part == part;
        return lines;
    }

    // The formula at the scale on show fits the view without scrolling.
    static bool Fits(const TViewForm* view)
    {
        const double scale = view->Scale();
        return view->Shown().width * scale <= view->ZoomView1->Width()
            && view->Shown().height * scale <= view->ZoomView1->Height();
    }
};

bool Ink(QRgb rgb) { return qGray(rgb) < 160; }

// State: th with n = 7 pressed, then with n = 1. Action: the menu's item
// chosen, chosen again, the view closed and opened again. Expected: disabled
// under the cover; one view titled with the formula's left side, at two
// thirds of the screen and centred; raised, not made again; made anew once
// closed, at the fitting scale again.
TEST_F(ViewFormTest, OpensOnceWithTheLeftSideInItsTitleAtTwoThirdsOfTheScreen)
{
    Show();
    EXPECT_FALSE(Form1->ShowLarge1->Enabled());
    Form1->ShowLarge1->Click();
    EXPECT_EQ(Form1->View(), nullptr);

    TViewForm* view = Open(Form1->Button3, "7");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), "Kestrin2009 — th(7x)");
    const QRect screen = Form1->MonitorWorkArea();
    EXPECT_NEAR(view->Width(), screen.width() * 2 / 3, 1);
    EXPECT_NEAR(view->Height(), screen.height() * 2 / 3, 1);
    EXPECT_NEAR(view->Left() + view->Width() / 2, screen.center().x(), 2);
    EXPECT_NEAR(view->Top() + view->Height() / 2, screen.center().y(), 2);

    Form1->ShowLarge1->Click();
    EXPECT_EQ(Form1->View(), view);

    view->ZoomOut1->Click();
    EXPECT_FALSE(view->FollowsFit());
    view->Close();
    EXPECT_EQ(Form1->View(), nullptr);
    view = Open(Form1->Button3, "1");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), "Kestrin2009 — th(x)");
    EXPECT_TRUE(view->FollowsFit());
}

// State: ch(20x) in a view of 1200 x 700, then th(2x). Action: none, Ctrl++
// (and Ctrl+=), Ctrl+-, Ctrl+0, Ctrl and the wheel. Expected: it opens at
// the largest scale at which the whole formula fits, broken into at least two
// lines; a step up does not fit (it scrolls); the keys and the wheel step
// between 1 and 8 and Ctrl+0 comes back. th(2x) fits on one line each for its
// numerator and denominator at a large scale.
TEST_F(ViewFormTest, OpensAtTheFittingScaleAndStepsByTheKeysAndTheWheel)
{
    Show();
    TViewForm* view = Open(Form1->Button1, "20");
    ASSERT_NE(view, nullptr);
    SizeClient(view, 1200, 700);
    const double fitting = view->Scale();
    EXPECT_TRUE(view->FollowsFit());
    EXPECT_TRUE(Fits(view));
    EXPECT_GE(ExpansionLines(view, 0), 2);

    Key(view, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(view->Scale(), fitting);
    EXPECT_FALSE(Fits(view));
    EXPECT_FALSE(view->FollowsFit());
    Key(view, Qt::Key_Equal, Qt::ControlModifier);
    Key(view, Qt::Key_Minus, Qt::ControlModifier);
    Key(view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view->Scale(), fitting);
    EXPECT_TRUE(view->FollowsFit());
    for (int i = 0; i < 10; ++i)
        Key(view, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(view->Scale(), 8);
    EXPECT_FALSE(view->ZoomIn1->Enabled());
    Key(view, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view->Scale(), fitting);

    QWidget* viewport = view->ZoomView1->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(viewport, nullptr);
    const QPointF at(100, 100);
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    wheel(-120, Qt::ControlModifier);
    EXPECT_LT(view->Scale(), fitting);
    wheel(120, Qt::NoModifier);
    EXPECT_LT(view->Scale(), fitting);
    wheel(240, Qt::ControlModifier);
    EXPECT_GT(view->Scale(), fitting);

    Form1->Edit1->SetText("2");
    Click(Form1->Button3);
    Key(view, Qt::Key_0, Qt::ControlModifier);
    EXPECT_GE(view->Scale(), 4);
    EXPECT_EQ(ExpansionLines(view, 0), 1);
    EXPECT_EQ(ExpansionLines(view, 1), 1);
}

// State: a view open at the fitting scale. Action: presses in the main
// window, the pan bar moved, a scale asked for, another press. Expected: each
// press is shown at once, refitted while the view follows the fit; the pan
// bar changes nothing; a scale asked for is kept.
TEST_F(ViewFormTest, FollowsThePressesOfTheMainWindow)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "2");
    ASSERT_NE(view, nullptr);
    SizeClient(view, 1200, 700);
    const double th2 = view->Scale();

    Form1->Edit1->SetText("20");
    Click(Form1->Button1);
    EXPECT_EQ(view->Caption(), "Kestrin2009 — ch(20x)");
    EXPECT_LT(view->Scale(), th2);
    EXPECT_TRUE(Fits(view));

    const QImage before = view->ZoomView1->Widget()->grab().toImage();
    Form1->ScrollBar1->SetPosition(60);
    EXPECT_EQ(view->ZoomView1->Widget()->grab().toImage(), before);

    view->ZoomIn1->Click();
    const double asked = view->Scale();
    Click(Form1->Button2);
    EXPECT_EQ(view->Caption(), "Kestrin2009 — sh(20x)");
    EXPECT_EQ(view->Scale(), asked);
}

// State: ch(20x) fitted in 1200 x 700, then at 8x in 400 x 300. Action: the
// view painted; scrolled to its far corner. Expected: at the fit the ink
// stands centred, none in the last columns; at 8x the formula is wider than
// the view, which scrolls to the end of it and there shows what the copied
// picture at that scale has, pixel for pixel.
TEST_F(ViewFormTest, DrawsTheFormulaCentredAndScrollsWhatDoesNotFit)
{
    Show();
    TViewForm* view = Open(Form1->Button1, "20");
    ASSERT_NE(view, nullptr);
    SizeClient(view, 1200, 700);
    const QImage fitted = view->ZoomView1->Widget()->grab().toImage();
    int firstInk = fitted.width(), lastInk = -1;
    for (int y = 0; y < fitted.height(); ++y)
        for (int x = 0; x < fitted.width(); ++x)
            if (Ink(fitted.pixel(x, y))) {
                firstInk = std::min(firstInk, x);
                lastInk = std::max(lastInk, x);
            }
    ASSERT_GE(lastInk, 0);
    EXPECT_LT(lastInk, fitted.width() - 8);
    EXPECT_NEAR(firstInk, fitted.width() - 1 - lastInk, 0.1 * fitted.width());

    SizeClient(view, 400, 300);
    for (int i = 0; i < 10; ++i)
        view->ZoomIn1->Click();
    ASSERT_EQ(view->Scale(), 8);
    EXPECT_GT(view->Shown().width * 8, view->ZoomView1->Width());
    // At its start and scrolled to the far end both ways, the view shows
    // that part of the whole picture at its scale, pixel for pixel.
    view->CopyPicture1->Click();
    const QImage picture = CopiedPicture().convertToFormat(QImage::Format_RGB32);
    QWidget* viewport = view->ZoomView1->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(viewport, nullptr);
    const auto compare = [&](const char* where) {
        SCOPED_TRACE(where);
        const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int left = view->ZoomView1->ShownLeft() * 8;
        const int top = view->ZoomView1->ShownTop() * 8;
        int inked = 0, differ = 0;
        for (int y = 0; y < shown.height() && top + y < picture.height(); ++y)
            for (int x = 0; x < shown.width() && left + x < picture.width(); ++x) {
                inked += Ink(shown.pixel(x, y));
                differ += shown.pixel(x, y) != picture.pixel(left + x, top + y);
            }
        EXPECT_EQ(differ, 0);
        return std::tuple { left + shown.width(), top + shown.height(), inked };
    };
    const auto [startRight, startBottom, startInk] = compare("at the start");
    EXPECT_GT(startInk, 0);
    EXPECT_LT(startRight, picture.width());
    for (int i = 0; i < 100; ++i) {
        Key(view, Qt::Key_PageDown);
        Key(view, Qt::Key_Right);
    }
    const auto [endRight, endBottom, endInk] = compare("at the far end");
    EXPECT_GE(endRight, picture.width() - 8);
    EXPECT_GE(endBottom, picture.height() - 8);
}

// State: an open view. Action: F11, Esc, Esc. Expected: full screen, back,
// then the view closed.
TEST_F(ViewFormTest, F11IsFullScreenAndEscLeavesItThenCloses)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "5");
    ASSERT_NE(view, nullptr);
    Key(view, Qt::Key_F11);
    EXPECT_TRUE(view->FullScreen());
    Key(view, Qt::Key_Escape);
    EXPECT_FALSE(view->FullScreen());
    EXPECT_NE(Form1->View(), nullptr);
    Key(view, Qt::Key_Escape);
    EXPECT_EQ(Form1->View(), nullptr);
}

// State: th(2x) in the view at a scale asked for. Action: Ctrl+C, each copy
// item. Expected: the main window's text forms; the picture at the view's
// scale, as large as the formula as shown, ink on white.
TEST_F(ViewFormTest, CopiesTheTextsAndThePictureAtItsScale)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "2");
    ASSERT_NE(view, nullptr);
    Key(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "th(2x) = (2·th x) / (1 + th²x)");
    view->CopyLatex1->Click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("\\operatorname{th}(2x) = \\frac"));
    view->CopyMathML1->Click();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("application/mathml+xml"));

    view->ZoomOut1->Click();
    view->CopyPicture1->Click();
    const QImage picture = CopiedPicture();
    const double ratio = view->Scale() * view->PixelRatio();
    EXPECT_EQ(picture.width(), int(view->Shown().width * ratio));
    EXPECT_EQ(picture.height(), int(view->Shown().height * ratio));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    ASSERT_EQ(view->Shown().rules.size(), 1u);
    const mathset::Rule& bar = view->Shown().rules.front();
    EXPECT_TRUE(Ink(picture.pixel(int(bar.x * ratio) + 2, int((bar.y + bar.height / 2) * ratio))));
}

// What a menu item puts on the clipboard: each format with its bytes, a
// picture's by its format alone (the view copies it at its own scale; on
// Windows its PNG is the registered format "PNG").
std::map<std::string, QByteArray> ClipboardAfter(TMenuItem* item)
{
    QApplication::clipboard()->clear();
    item->Click();
    std::map<std::string, QByteArray> held;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    for (const QString& format : data->formats()) {
        const bool picture = format.startsWith("image/") || format == vcl::PngFormat();
        held[format.toStdString()] = picture ? "" : data->data(format);
    }
    return held;
}

// State: th(2x) in the main window and in the view. Action: every copy
// row's item chosen in each menu, the view's found by the row's caption.
// Expected: each row's item is in both menus and puts the same formats and
// texts on the clipboard in each; so a copy row the view's menu lacks, or
// an item of it bound to another row, fails here.
TEST_F(ViewFormTest, EveryCopyRowIsInBothMenusAndCopiesTheSame)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "2");
    ASSERT_NE(view, nullptr);
    for (std::size_t i = 0; i < FormulaMenu().size(); ++i) {
        const FormulaMenuRow& row = FormulaMenu()[i];
        if (row.formats.empty())
            continue;
        SCOPED_TRACE(row.name);
        TMenuItem* inView = nullptr;
        for (int j = 0; j < view->PopupMenu1->Count(); ++j)
            if (view->PopupMenu1->Items(j)->Caption() == CaptionOf(row))
                inView = view->PopupMenu1->Items(j);
        ASSERT_NE(inView, nullptr) << "not in the view's menu";
        const auto main = ClipboardAfter(Form1->PopupMenu1->Items(int(i)));
        EXPECT_FALSE(main.empty());
        EXPECT_EQ(ClipboardAfter(inView), main);
    }
}

// State: th(3x) in the view, then a press of sh. Action: the view's formula
// looked at as a screen reader does. Expected: a graphic named "формула"
// whose description is the main formula area's reading, anew at the press;
// it offers its menu.
TEST_F(ViewFormTest, AScreenReaderReadsTheSameLine)
{
    Show();
    TViewForm* view = Open(Form1->Button3, "3");
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* formula
        = QAccessible::queryAccessibleInterface(view->ZoomView1->Widget());
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->role(), QAccessible::Graphic);
    EXPECT_EQ(formula->text(QAccessible::Name), "формула");
    EXPECT_EQ(formula->text(QAccessible::Description).toStdString(),
        Form1->Image1->AccessibleDescription());
    Click(Form1->Button2);
    EXPECT_EQ(formula->text(QAccessible::Description).toStdString(),
        Form1->Image1->AccessibleDescription());
    ASSERT_NE(formula->actionInterface(), nullptr);
    EXPECT_TRUE(formula->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

}  // namespace
