// SPDX-License-Identifier: MIT
// The derivation's window for a lesson: step by step by its keys, full
// screen and Esc, the main window driven from it, its controls kept in place
// after any shrink, the check's line wrapped, and its saving.
#include "form_fixture.h"

#include "ui/derivation_form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace vcl;

class DerivationLessonTest : public MainFormTest {
protected:
    TDerivationForm* Open(TButton* button, const char* n)
    {
        Form1->Edit1->SetText(n);
        Click(button);
        Form1->ShowDerivation1->Click();
        TDerivationForm* form = Form1->Derivation();
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
        }
        return form;
    }

    static void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        widget->setFocus();
        QTest::keyClick(widget, key, modifiers);
    }

    // The rows of `image` with ink, as runs apart by at least a blank row.
    static int InkBands(const QImage& image)
    {
        int bands = 0;
        bool previous = false;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 128;
            bands += ink && !previous;
            previous = ink;
        }
        return bands;
    }
};

// State: th(7x) open. Action: "По шагам", then its keys on the page: Space,
// →, Page Down forward, Backspace, ←, Page Up back, past both ends; in the
// entry for x → and Backspace; "По шагам" again. Expected: one step at a
// time, the title saying which of how many, the check only with the last;
// the entry keeps its keys; off, the whole derivation with its check.
TEST_F(DerivationLessonTest, StepByStepByItsKeys)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    const int steps = form->StepCount();
    ASSERT_EQ(steps, 8);
    form->StepByStep1->Click();
    EXPECT_TRUE(form->StepByStep1->Checked());
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод th(7x), шаг 1 из 8");
    EXPECT_FALSE(form->Label2->Visible());
    QWidget* page = form->Document1->Widget();
    const struct {
        Qt::Key key;
        int step;
    } presses[] = { { Qt::Key_Space, 1 }, { Qt::Key_Right, 2 }, { Qt::Key_PageDown, 3 },
        { Qt::Key_Backspace, 2 }, { Qt::Key_Left, 1 }, { Qt::Key_PageUp, 0 },
        { Qt::Key_PageUp, 0 } };
    for (const auto& press : presses) {
        Key(page, press.key);
        EXPECT_EQ(form->ShownStep(), press.step) << press.key;
    }
    for (int i = 0; i < steps + 2; ++i)
        Key(page, Qt::Key_Space);
    EXPECT_EQ(form->ShownStep(), steps - 1);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод th(7x), шаг 8 из 8");
    EXPECT_TRUE(form->Label2->Visible());

    QWidget* entry = form->Edit1->Widget();
    Key(entry, Qt::Key_End);
    Key(entry, Qt::Key_Backspace);
    Key(entry, Qt::Key_Left);
    EXPECT_EQ(form->Edit1->Text(), "0,");
    EXPECT_EQ(form->ShownStep(), steps - 1);

    form->StepByStep1->Click();
    EXPECT_FALSE(form->StepByStep1->Checked());
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод th(7x)");
    EXPECT_TRUE(form->Label2->Visible());
    const int before = form->ShownStep();
    Key(page, Qt::Key_Space);
    EXPECT_EQ(form->ShownStep(), before) << "Space steps only step by step";
}

// State: th(7x) open, step by step at step 3. Action: a press of cth in the
// main window; Ctrl+→ and Ctrl+1 on the page. Expected: the new derivation
// from its first step; the main window pressed, its entry showing the n.
TEST_F(DerivationLessonTest, FollowsAndDrivesTheMainWindowStepByStep)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    form->StepByStep1->Click();
    form->NextStep1->Click();
    form->NextStep1->Click();
    Click(Form1->Button4);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод cth(7x), шаг 1 из 8");
    Key(form->Document1->Widget(), Qt::Key_Right, Qt::ControlModifier);
    Followed();
    EXPECT_EQ(Form1->Edit1->Text(), "8");
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод cth(8x), шаг 1 из 8");
    Key(form->Document1->Widget(), Qt::Key_1, Qt::ControlModifier);
    Followed();
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод ch(8x), шаг 1 из 5");
}

// State: th(7x) open. Action: F11, Esc, Esc. Expected: full screen, out of
// it, closed.
TEST_F(DerivationLessonTest, F11IsFullScreenAndEscLeavesItThenCloses)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    QWidget* page = form->Document1->Widget();
    Key(page, Qt::Key_F11);
    EXPECT_TRUE(form->FullScreen());
    Key(page, Qt::Key_Escape);
    EXPECT_FALSE(form->FullScreen());
    EXPECT_TRUE(form->Visible());
    Key(page, Qt::Key_Escape);
    EXPECT_EQ(Form1->Derivation(), nullptr);
}

// State: th(7x) at 700 x 600. Action: shrunk a pixel at a time, across and
// down, by thirteen sizes. Expected: at every size the page reaches the
// right edge and the check's line ends a gap above the foot.
TEST_F(DerivationLessonTest, TheControlsStayInPlaceAfterEveryShrink)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    form->Window()->resize(700, 600);
    QApplication::processEvents();
    for (int i = 1; i <= 13; ++i) {
        form->Window()->resize(700 - i * (i % 2), 600 - i * (1 - i % 2));
        // The layout is run again from a queued check (a timer of a
        // millisecond) once the scroll area has dropped its bars: waited for,
        // as a loaded machine may take longer than a few turns of the loop.
        const auto inPlace = [&] {
            return form->Document1->Width() == form->ClientWidth()
                && form->Label2->Top() + form->Label2->Height() + 8 == form->ClientHeight();
        };
        if (QTest::qWaitFor(inPlace, 5000))
            continue;
        SCOPED_TRACE(
            std::to_string(form->ClientWidth()) + " x " + std::to_string(form->ClientHeight()));
        EXPECT_EQ(form->Document1->Width(), form->ClientWidth());
        EXPECT_EQ(form->Label2->Top() + form->Label2->Height() + 8, form->ClientHeight());
    }
}

// State: cth(20x) at 682 px, x = 1e-300, whose check says so at length.
// Action: the line drawn. Expected: on more than one line, its end on show.
TEST_F(DerivationLessonTest, TheChecksLineWrapsToTheWindowsWidth)
{
    Show();
    TDerivationForm* form = Open(Form1->Button4, "20");
    ASSERT_NE(form, nullptr);
    form->Window()->resize(682, 600);
    QApplication::processEvents();
    form->Edit1->SetText("1e-300");
    const std::string said = form->Label2->Caption();
    ASSERT_GT(said.size(), 120u) << said;
    const QImage window = form->Window()->grab().toImage();
    const QImage line = window.copy(
        form->Label2->Left(), form->Label2->Top(), form->Label2->Width(), form->Label2->Height());
    EXPECT_GE(InkBands(line), 2) << said;
}

// State: th(3x) open. Action: saved as plain text and as PDF, and into a
// folder that is not there. Expected: the text is the copy's, naming the x;
// the PDF a PDF; the missing folder said.
TEST_F(DerivationLessonTest, SavesItsTextAndItsPages)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "3");
    ASSERT_NE(form, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string text = folder.filePath("th3.txt").toStdString();
    EXPECT_EQ(form->SaveTo(text, 1), "");
    QFile saved(QString::fromStdString(text));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string content = saved.readAll().toStdString();
    EXPECT_EQ(content, form->DerivationText());
    EXPECT_NE(content.find("Проверка при x = 0,5: th(3x) = "), std::string::npos);
    EXPECT_EQ(form->SaveTo(folder.filePath("th3.pdf").toStdString(), 0), "");
    QFile pdf(folder.filePath("th3.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    const std::string missing = QDir::toNativeSeparators(folder.filePath("gone")).toStdString();
    EXPECT_EQ(form->SaveTo(missing + "/th3.txt", 1), "папки «" + missing + "» нет");
}

}  // namespace
