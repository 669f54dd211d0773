// SPDX-License-Identifier: MIT
// The window layer's own rules: size requests, controls that may be destroyed
// before their form, labels that size themselves, images that get their
// bitmap at first use, and errors escaping a handler.
#include "vcl/controls/button.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/menus.h"
#include "vcl/forms/application.h"
#include "vcl/forms/desktop_probe.h"
#include "vcl/forms/form.h"
#include "vcl/raster/bitmap_canvas.h"
#include "vcl/raster/font_face.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include <stdexcept>
#include <vector>

namespace {

using namespace vcl;

struct Request {
    int width, height;
    friend bool operator==(const Request&, const Request&) = default;
};

// A bare form whose size requests are recorded and answered by `answer`.
class SizeRequestTest : public testing::Test {
protected:
    void SetUp() override
    {
        form.SetBounds(100, 100, 400, 300);
        form.OnCanResize = [this](TObject*, int& w, int& h, bool& resize) {
            requests.push_back({ w, h });
            if (answer)
                answer(w, h, resize);
        };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
        requests.clear();
    }

    // The window's outer size, frame included, as the window system has it.
    QSize OuterSize() const { return form.Window()->frameGeometry().size(); }

    // A size as the user proposes it by dragging a border.
    void ProposeSize(int width, int height)
    {
        const QSize frame = OuterSize() - form.Window()->size();
        form.Window()->resize(width - frame.width(), height - frame.height());
        QCoreApplication::processEvents();
    }

    TForm form;
    std::vector<Request> requests;
    std::function<void(int&, int&, bool&)> answer;
};

// State: a shown form at 100, 100, 400 x 300. Action: each bound assigned the
// value it has. Expected: no size request.
TEST_F(SizeRequestTest, AnAssignmentThatChangesNothingRaisesNone)
{
    form.SetWidth(400);
    form.SetHeight(300);
    form.SetLeft(100);
    form.SetBounds(100, 100, 400, 300);
    EXPECT_TRUE(requests.empty());
}

// State: the same form. Action: Width, Left, Top and the bounds assigned new
// values. Expected: one request each, with the size that is to be, and the
// window takes it.
TEST_F(SizeRequestTest, EveryChangingAssignmentRaisesOneWithTheNewSize)
{
    form.SetWidth(401);
    EXPECT_EQ(requests, (std::vector<Request> { { 401, 300 } }));
    EXPECT_EQ(OuterSize().width(), 401);
    form.SetLeft(150);  // a move alone goes through the window system too
    form.SetTop(120);
    form.SetBounds(10, 20, 500, 200);
    EXPECT_EQ(requests,
        (std::vector<Request> { { 401, 300 }, { 401, 300 }, { 401, 300 }, { 500, 200 } }));
    EXPECT_EQ(form.Left(), 10);
    EXPECT_EQ(form.Height(), 200);
}

// State: the same form, its handler vetoing. Action: an assignment, then a size
// the user proposes; then the handler answers another width. Expected: the
// veto keeps the old size on screen too; the answer is the size taken.
TEST_F(SizeRequestTest, AVetoKeepsTheOldSizeAndAnAnswerIsTaken)
{
    answer = [](int&, int&, bool& resize) { resize = false; };
    form.SetWidth(640);
    EXPECT_EQ(form.Width(), 400);
    EXPECT_EQ(OuterSize().width(), 400);

    ProposeSize(700, 500);
    EXPECT_EQ(requests.back(), (Request { 700, 500 }));
    EXPECT_EQ(form.Width(), 400);
    EXPECT_EQ(OuterSize(), QSize(400, 300));

    answer = [](int& w, int&, bool&) { w = 450; };
    ProposeSize(700, 500);
    EXPECT_EQ(form.Width(), 450);
    EXPECT_EQ(OuterSize(), QSize(450, 500));
}

// State: the same form. Action: the user proposes two sizes, then moves the
// window. Expected: two requests; the move is taken without one.
TEST_F(SizeRequestTest, TheUsersSizesAreProposedAndMovesAreNot)
{
    ProposeSize(420, 310);
    ProposeSize(430, 320);
    form.Window()->move(300, 200);
    EXPECT_EQ(requests, (std::vector<Request> { { 420, 310 }, { 430, 320 } }));
    EXPECT_EQ(form.Width(), 430);
    EXPECT_EQ(form.Left(), 300);
}

// State: the same form with a button reaching 390, 270. Action: the form is
// made 200 x 150. Expected: the client area keeps the controls' extent and
// the window shows part of it.
TEST_F(SizeRequestTest, ASmallWindowScrollsItsClientArea)
{
    auto* button = new TButton(&form);
    button->SetBounds(350, 250, 40, 20);
    form.SetBounds(100, 100, 200, 150);
    EXPECT_GE(form.ClientWidget()->width(), 390);
    EXPECT_GE(form.ClientWidget()->height(), 270);
    EXPECT_LT(form.ClientWidth(), 200 + 1);
}

// State: a shown form with a red label, a button with the focus and a second
// button. Action: the label and the focused button are destroyed before the
// form. Expected: the form paints and tabs without them, forgets its active
// control, and the button's widget went with it; the form's own destruction
// then destroys only what is left (the sanitizer build reports a second
// delete or a use of a destroyed control).
TEST(Ownership, AControlDestroyedBeforeItsFormLeavesIt)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    auto* label = new TLabel(&form);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 30, 20);
    label->SetColor(clRed);
    auto* first = new TButton(&form);
    first->SetBounds(50, 10, 40, 20);
    auto* second = new TButton(&form);
    second->SetBounds(100, 10, 40, 20);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    form.SetActiveControl(first);
    ASSERT_EQ(form.ClientWidget()->grab().toImage().pixel(20, 20), qRgb(255, 0, 0));

    const QPointer<QWidget> firstWidget = first->Widget();
    delete label;
    delete first;
    EXPECT_TRUE(firstWidget.isNull());
    EXPECT_EQ(form.ActiveControl(), nullptr);
    const QImage shown = form.ClientWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(20, 20), shown.pixel(5, 5));
    second->SetTabOrder(0);  // the tab chain is made of the controls that are left
    second->SetFocus();
    EXPECT_TRUE(second->Focused());
}

// Records the rectangles the client area is asked to paint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// State: a shown form with an image, painted once. Action: a handler draws one
// pixel on the image's canvas and returns to the loop. Expected: the image's
// rectangle is painted again, showing the pixel.
TEST(Image, DrawingOnItsCanvasRepaintsIt)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    auto* image = new TImage(&form);
    image->SetBounds(20, 10, 40, 30);
    image->Canvas();
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    PaintRecorder recorder(form.ClientWidget());
    for (int settle = 0; settle < 40; ++settle) {  // the first paints of a shown window
        recorder.painted = QRegion();
        QTest::qWait(25);
        if (recorder.painted.isEmpty())
            break;
    }
    ASSERT_TRUE(recorder.painted.isEmpty());

    image->Canvas()->SetPixels(5, 6, clBlue);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.painted.contains(QPoint(25, 16)); }, 2000));
}

// State: a shown form with a label of the button-face system colour, painted.
// Action: the desktop's palette changes its button colour. Expected: the label
// is painted in the new colour, not in the one looked up before.
TEST(SystemColors, APaletteChangeReachesWhatIsPaintedNext)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    auto* label = new TLabel(&form);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 40, 20);
    label->SetColor(clBtnFace);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    const QPalette original = QApplication::palette();
    ASSERT_EQ(form.ClientWidget()->grab().toImage().pixel(20, 20),
        original.color(QPalette::Active, QPalette::Button).rgb());

    QPalette changed = original;
    changed.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(changed);
    QCoreApplication::processEvents();
    const QRgb shown = form.ClientWidget()->grab().toImage().pixel(20, 20);
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, qRgb(10, 20, 30));
}

// State: a label on a form. Action: caption, size, font and AutoSize changed in
// turn. Expected: it fits the caption at each caption or font change, and a
// size set in between holds.
TEST(Label, SizesItselfOnlyWhenCaptionFontOrAutoSizeChange)
{
    TForm form;
    TLabel& label = *new TLabel(&form);  // the form destroys the controls left on it
    label.SetBounds(5, 5, 200, 50);
    label.SetCaption("abc");
    const QFontMetrics metrics(ResolveFontFace(*label.Font()).font);
    EXPECT_EQ(label.Width(), metrics.horizontalAdvance("abc"));
    EXPECT_EQ(label.Height(), 13);
    label.SetWidth(300);  // a size set in between holds
    label.SetLeft(7);
    EXPECT_EQ(label.Width(), 300);
    label.Font()->SetHeight(-19);
    EXPECT_EQ(label.Height(), 24);
    EXPECT_NE(label.Width(), 300);
    label.SetAutoSize(false);
    label.SetCaption("a much longer caption");
    EXPECT_EQ(label.Height(), 24);
    EXPECT_FALSE(label.ParentFont());
}

// State: an image on a form, resized before its canvas is asked for.
// Action: the canvas is asked for, the image resized again. Expected: a white
// bitmap of the size at first use, kept.
TEST(Image, GetsAWhiteBitmapOfItsSizeAtFirstUseAndKeepsIt)
{
    TForm form;
    TImage& image = *new TImage(&form);
    image.SetBounds(0, 0, 30, 20);
    EXPECT_FALSE(image.HasPicture());
    image.SetBounds(0, 0, 85, 72);
    TBitmapCanvas* canvas = image.Canvas();
    EXPECT_EQ(canvas->Width(), 85);
    EXPECT_EQ(canvas->Height(), 72);
    image.SetBounds(0, 0, 10, 10);
    EXPECT_EQ(image.Canvas(), canvas);
    EXPECT_EQ(canvas->Width(), 85);
    EXPECT_EQ(canvas->Pixels(84, 71), clWhite);
    EXPECT_EQ(canvas->Pixels(85, 71), kInvalidColor);
}

// State: a shown form with an image that has a menu and an entry, which has
// its own. Action: right clicks on each, each at once after the one before
// and at its spot (Qt makes a double click of each second press), the menu
// closed with Escape between them. Expected: every click opens a menu.
TEST(PopupMenu, EveryRightClickOpensItHoweverSoonAfterTheLast)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    auto* image = new TImage(&form);
    image->SetBounds(20, 10, 40, 30);
    TPopupMenu menu(&form);
    auto* item = new TMenuItem;
    item->SetCaption("item");
    menu.Add(item);
    image->SetPopupMenu(&menu);
    auto* edit = new TEdit(&form);
    edit->SetBounds(80, 10, 60, 21);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    QWindow* window = form.Window()->windowHandle();
    for (const TControl* control :
        { static_cast<TControl*>(image), static_cast<TControl*>(edit) }) {
        SCOPED_TRACE(control == image ? "the image" : "the entry");
        const QPoint at = form.ClientWidget()->mapTo(
            form.Window(), QPoint(control->Left() + 10, control->Top() + 10));
        for (int click = 1; click <= 4; ++click) {
            SCOPED_TRACE(click);
            QTest::mouseClick(window, Qt::RightButton, {}, at);
            QWidget* opened = QApplication::activePopupWidget();
            ASSERT_NE(qobject_cast<QMenu*>(opened), nullptr);
            QTest::keyClick(opened, Qt::Key_Escape);
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
            // QTest keeps its clicks a double-click interval apart: the next comes at once.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        }
    }
}

// State: a shown form with an image that has a menu and an entry, each
// menu opened by a right click and closed with Escape. Action: the request
// for a menu sent to the menu just closed, at the control's spot, as Qt 6.11
// sends the next right press's there while the pointer stays put. Expected:
// the control's menu opens all the same.
TEST(PopupMenu, ARequestSentToTheMenuJustClosedOpensTheMenuUnderThePointer)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    auto* image = new TImage(&form);
    image->SetBounds(20, 10, 40, 30);
    TPopupMenu menu(&form);
    menu.Add("item", {});
    image->SetPopupMenu(&menu);
    auto* edit = new TEdit(&form);
    edit->SetBounds(80, 10, 60, 21);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    for (const TControl* control :
        { static_cast<TControl*>(image), static_cast<TControl*>(edit) }) {
        SCOPED_TRACE(control == image ? "the image" : "the entry");
        const QPoint at = form.ClientWidget()->mapTo(
            form.Window(), QPoint(control->Left() + 10, control->Top() + 10));
        QTest::mouseClick(form.Window()->windowHandle(), Qt::RightButton, {}, at);
        QPointer<QWidget> closed = QApplication::activePopupWidget();
        ASSERT_NE(qobject_cast<QMenu*>(closed), nullptr);
        QTest::keyClick(closed, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_FALSE(closed.isNull());

        const QPoint global = form.Window()->mapToGlobal(at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, closed->mapFromGlobal(global), global);
        QApplication::sendEvent(closed, &request);
        QWidget* opened = QApplication::activePopupWidget();
        ASSERT_NE(qobject_cast<QMenu*>(opened), nullptr);
        EXPECT_TRUE(opened->isVisible());
        QTest::keyClick(opened, Qt::Key_Escape);
    }
}

// State: a shown form with a button whose handler throws on its first click.
// Action: two clicks. Expected: the error is shown once, and the second click
// still runs the handler.
TEST(Application, AnErrorEscapingAHandlerIsShownAndTheLoopGoesOn)
{
    const auto guard = Application->OnException;
    std::vector<std::string> shown;
    Application->OnException = [&](const std::string& message) { shown.push_back(message); };
    TForm form;
    auto* button = new TButton(&form);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        if (++clicks == 1)
            throw std::runtime_error("the handler failed");
    };
    form.Show();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shown, (std::vector<std::string> { "the handler failed" }));
    Application->OnException = guard;
}

void ClickAButtonWhoseHandlerThrows()
{
    TForm form;
    auto* button = new TButton(&form);
    button->OnClick = [](TObject*) { throw std::runtime_error("the handler failed"); };
    form.Show();
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

void OpenAMessageBox()
{
    QMessageBox::critical(nullptr, QStringLiteral("Surprise"), QStringLiteral("a dialog"));
}

// State: the widget tests' start-up guard. Action: a handler throws with no
// test asking for its error; a message box opens. Expected: each is a failure
// of the running test, and the message box does not wait for a person.
TEST(TestStartUp, AnUnaskedForErrorOrDialogFailsTheTestInsteadOfWaiting)
{
    EXPECT_NONFATAL_FAILURE(ClickAButtonWhoseHandlerThrows(), "the handler failed");
    EXPECT_NONFATAL_FAILURE(OpenAMessageBox(), "an unexpected modal dialog: \"Surprise\"");
}

TEST(Application, TitleIsTheFileNameUpToItsFirstDot)
{
    struct Case {
        const char* file;
        const char* title;
    };
    for (const Case& c :
        { Case { "kestrin2009", "kestrin2009" }, Case { "KESTRIN2009.EXE", "Kestrin2009" },
            Case { "Kestrin2009.tar.gz", "Kestrin2009" }, Case { ".hidden", "" },
            Case { "ÄB", "Äb" } })
        EXPECT_EQ(TitleFromFileName(c.file), c.title) << c.file;
}

// The platforms the start-up check looks at are the ones Qt will try, in
// Qt's order: QT_QPA_PLATFORM's names in any case, a ';' list in its order
// with each name's ':' arguments left out, else X11 with Wayland first in a
// Wayland session.
TEST(DesktopProbe, ReadsThePlatformListAsQtDoes)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* qpaPlatform;
        bool waylandSession;
        Names tried;
    };
    const Case cases[] = {
        { "", false, { "xcb" } },
        { "", true, { "wayland", "xcb" } },
        { "XCB", false, { "xcb" } },
        { "Wayland", false, { "wayland" } },
        { "wayland;xcb", false, { "wayland", "xcb" } },
        { "xcb;wayland", true, { "xcb", "wayland" } },
        { "wayland-egl;;XCB:some=argument", false, { "wayland-egl", "xcb" } },
        { ":offscreen", false, { "offscreen" } },
        { ";", true, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformsQtTries(c.qpaPlatform, c.waylandSession), c.tried)
            << '"' << c.qpaPlatform << '"' << (c.waylandSession ? " in a Wayland session" : "");
}

}  // namespace
