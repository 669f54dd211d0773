// SPDX-License-Identifier: MIT
// The derivation's window: opened from the formula area's menu and by
// Ctrl+Shift+D, its title, the copied derivation read back as identities
// ending in the main window's copy, the check following the x typed, the
// window following the main window's presses, formulas broken for its width,
// and what a screen reader reads of it.
#include "form_fixture.h"

#include "derivation/formula_evaluator.h"
#include "ui/derivation_form.h"
#include "ui/view_form.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vcl;

class DerivationFormTest : public MainFormTest {
protected:
    TDerivationForm* Open(TButton* button, const char* n)
    {
        Form1->Edit1->SetText(n);
        Click(button);
        Form1->ShowDerivation1->Click();
        TDerivationForm* form = Form1->Derivation();
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
        }
        return form;
    }

    static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static bool IsProse(const std::string& line)
    {
        return std::any_of(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) == 0xD0 || static_cast<unsigned char>(c) == 0xD1;
        });
    }

    // The formulas' pictures, top to bottom.
    static std::vector<QLabel*> Pictures(TDerivationForm* form)
    {
        std::vector<QLabel*> pictures;
        for (QLabel* label : form->Document1->Widget()->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                pictures.push_back(label);
        return pictures;
    }
};

// State: nothing pressed, then th with n = 7. Action: the item chosen, then
// Ctrl+Shift+D from a button of the main window, then the enlarged view's
// item. Expected: disabled under the cover; one window titled with the
// formula, raised rather than made again; the view opens it too.
TEST_F(DerivationFormTest, OpensOnceByTheMenuOrCtrlShiftDTitledWithTheFormula)
{
    Show();
    EXPECT_FALSE(Form1->ShowDerivation1->Enabled());
    Form1->ShowDerivation1->Click();
    EXPECT_EQ(Form1->Derivation(), nullptr);

    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод th(7x)");
    form->Close();
    ASSERT_EQ(Form1->Derivation(), nullptr);

    Form1->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1->Window()));
    Form1->Button1->SetFocus();
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    form = Form1->Derivation();
    ASSERT_NE(form, nullptr);
    Form1->Button1->SetFocus();
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Form1->Derivation(), form);

    // The enlarged view's menu has the item too.
    form->Close();
    Form1->ShowLarge1->Click();
    ASSERT_NE(Form1->View(), nullptr);
    Form1->View()->ShowDerivation1->Click();
    ASSERT_NE(Form1->Derivation(), nullptr);
    EXPECT_EQ(Form1->Derivation()->Caption(), "Kestrin2009 — вывод th(7x)");
}

// State: the derivation of each function for n = 13 open. Action: Ctrl+C in
// the window. Expected: every formula line is an identity at several x, the
// last formula is what "Копировать формулу" copies, and the check's line ends
// the text.
TEST_F(DerivationFormTest, CopiesTheWholeDerivationAsIdentitiesEndingInTheMainWindowsCopy)
{
    Show();
    for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 }) {
        TDerivationForm* form = Open(button, "13");
        ASSERT_NE(form, nullptr);
        Form1->CopyFormula1->Click();
        const std::string copy = Clipboard();

        form->Document1->SetFocus();
        QTest::keyClick(form->Document1->Widget(), Qt::Key_C, Qt::ControlModifier);
        const std::vector<std::string> lines = Lines(Clipboard());
        ASSERT_GT(lines.size(), 10u);
        std::vector<std::string> formulas;
        for (const std::string& line : lines)
            if (!IsProse(line) && line.find(" = ") != std::string::npos)
                formulas.push_back(line);
        ASSERT_GT(formulas.size(), 6u);
        for (const std::string& formula : formulas)
            for (const long double x : { 0.3L, -0.9L }) {
                const auto sides = formula_evaluator::SidesAt(formula, x);
                for (const long double side : sides)
                    EXPECT_NEAR(double(side), double(sides[0]), 1e-9 * std::fabs(double(sides[0])))
                        << formula;
            }
        EXPECT_EQ(formulas.back(), copy);
        EXPECT_EQ(lines.back(), form->Label2->Caption());
        EXPECT_NE(lines.back().find("по разложению"), std::string::npos);
        form->Close();
    }
}

// State: th(7x) open. Action: x typed as "1.5", cleared, "abc".
// Expected: the check's line follows each change.
TEST_F(DerivationFormTest, TheCheckFollowsTheXTyped)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Label2->Caption().rfind("th(7x) = 0,998177897611199 — по разложению", 0), 0u);
    QWidget* edit = form->Edit1->Widget();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "0.1");
    EXPECT_EQ(form->Label2->Caption().rfind("th(7x) = 0,604367777117163 — ", 0), 0u)
        << form->Label2->Caption();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form->Label2->Caption().find("="), std::string::npos) << form->Label2->Caption();
    QTest::keyClicks(edit, "abc");
    EXPECT_NE(form->Label2->Caption().find("не прочитано"), std::string::npos);
}

// State: th(7x) open. Action: ch pressed with n = 3, then with an empty
// entry. Expected: the open window shows ch(3x)'s derivation, then says that
// there is nothing to derive.
TEST_F(DerivationFormTest, FollowsThePressesOfTheMainWindow)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "7");
    ASSERT_NE(form, nullptr);
    Form1->Edit1->SetText("3");
    Click(Form1->Button1);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод ch(3x)");
    EXPECT_NE(form->DerivationText().find("\nch(3x) = ch³x + 3·ch x·sh²x\n"), std::string::npos);
    EXPECT_EQ(form->Label2->Caption().rfind("ch(3x) = ", 0), 0u);
    Form1->Edit1->SetText("");
    Click(Form1->Button1);
    EXPECT_EQ(form->Caption(), "Kestrin2009 — вывод формулы");
    EXPECT_NE(form->DerivationText().find("нечего"), std::string::npos);
    EXPECT_TRUE(Pictures(form).empty());
}

// State: ch(20x) open. Action: the window made narrow, then wide. Expected:
// every formula's picture fits the document's width at each (broken anew),
// drawn at twice the formula area's size.
TEST_F(DerivationFormTest, BreaksTheFormulasForTheWindowsWidth)
{
    Show();
    TDerivationForm* form = Open(Form1->Button1, "20");
    ASSERT_NE(form, nullptr);
    for (const int width : { 700, 1300 }) {
        form->Window()->resize(width, 700);
        QApplication::processEvents();
        const std::vector<QLabel*> pictures = Pictures(form);
        ASSERT_GT(pictures.size(), 5u);
        for (QLabel* picture : pictures)
            EXPECT_LE(picture->pixmap().deviceIndependentSize().width(),
                form->Document1->ContentWidth() + 1)
                << width;
        // The letters' cells are 40 pixels high: twice the formula area's 20.
        EXPECT_GE(pictures.front()->pixmap().height(), 40 + 2 * 12);
    }
}

// State: th(2x) open. Action: a screen reader reads the window. Expected: a
// document named "вывод формулы" holding the sentences as text and each
// formula as a graphic named by its one-line reading.
TEST_F(DerivationFormTest, AScreenReaderReadsItAsADocument)
{
    Show();
    TDerivationForm* form = Open(Form1->Button3, "2");
    ASSERT_NE(form, nullptr);
    QWidget* page = static_cast<QScrollArea*>(form->Document1->Widget())->widget();
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->role(), QAccessible::Document);
    std::vector<std::string> read;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* child = document->child(i);
        if (child->role() == QAccessible::Graphic)
            read.push_back("[" + child->text(QAccessible::Name).toStdString() + "]");
        else if (child->role() == QAccessible::StaticText)
            read.push_back(child->text(QAccessible::Name).toStdString());
    }
    ASSERT_GT(read.size(), 10u);
    EXPECT_EQ(read.front(), "Вывод формулы th(2x)");
    EXPECT_EQ(read.back(), "[th(2x) = (2·th x) / (1 + th²x)]");
    EXPECT_NE(std::find(read.begin(), read.end(), "1 2 1"), read.end());
    EXPECT_EQ(document->text(QAccessible::Name).toStdString(), "вывод формулы");
}

}  // namespace
