// SPDX-License-Identifier: MIT
// The commands as a person uses them: the entry check, the four buttons and
// the scroll bar, by keys and clicks.
#include "form_fixture.h"

#include "engine/expansion.h"
#include "engine/shown_formula.h"
#include "render/formula_renderer.h"
#include "ui/form1_areas.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <string>

namespace {

using namespace vcl;

// What a fresh surface shows after the renderer drew on it.
QImage Expected(const std::function<void(TCanvas&)>& draw)
{
    TBitmapCanvas canvas(kFormulaArea.width, kFormulaArea.height);
    draw(canvas);
    return canvas.Image();
}

bool AllWhite(TBitmapCanvas& canvas)
{
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.Pixels(x, y) != clWhite)
                return false;
    return true;
}

struct EntryCase {
    const char* text;
    const char* setWhole;  // the entry after the program sets the text at once
    const char* typed;  // the entry after typing it key by key into an empty entry
    int n;  // what a button then reads
};

// State: the main form shown. Action: each text set at once, then typed key by
// key; then a press of ch with each. Expected: the entry held as the table
// says, and the press reading the n it shows.
TEST_F(MainFormTest, TheEntryIsHeldWithinOneToTwenty)
{
    const EntryCase cases[] = {
        { "", "", "", 0 },
        { " 5", " 5", "20", 5 },
        { "5a", "5a", "5a", 5 },
        { "-3", "1", "20", 1 },
        { "-5a", "-5a", "1", 5 },
        { "$10", "$10", "20", 16 },
        { "x14", "x14", "20", 20 },
        { "$15", "20", "20", 20 },
        { "abc", "1", "1", 1 },
        { "-", "1", "1", 1 },
        { "007", "007", "20", 7 },
        { "0", "1", "1", 1 },
        { "25", "20", "20", 20 },
        { "99999999999", "20", "20", 20 },
        { "2147483648", "1", "20", 1 },
        { "+", "1", "1", 1 },
        { "$", "1", "1", 1 },
        { "x", "1", "1", 1 },
        { " ", "1", "1", 1 },
        { "20", "20", "20", 20 },
        { "21", "20", "20", 20 },
    };
    Show();
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        Form1->Edit1->SetText("7");
        Form1->Edit1->SetText(c.text);
        EXPECT_EQ(Form1->Edit1->Text(), c.setWhole);

        ClearEntry();
        EXPECT_EQ(Form1->Edit1->Text(), "");
        Type(c.text);
        EXPECT_EQ(Form1->Edit1->Text(), c.typed);
    }
    // A button reads n from the entry as it stands.
    for (const EntryCase& c : cases) {
        Form1->Edit1->SetText(c.setWhole);
        Click(Form1->Button1);
        EXPECT_EQ(Form1->Edit2->Text(), engine::ChExpansion(c.n, engine::kRussianNaming)) << c.text;
    }
}

// State: the main form, its entry's check counted. Action: "25", "20", "5" set.
// Expected: the correction to "20" runs the check once more; the same text
// runs it not at all.
TEST_F(MainFormTest, ACorrectionRunsTheCheckOnceMoreNested)
{
    int runs = 0;
    Form1->Edit1->OnChange = [&](TObject* sender) {
        ++runs;
        Form1->Edit1Change(sender);
    };
    Form1->Edit1->SetText("25");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Form1->Edit1->Text(), "20");
    runs = 0;
    Form1->Edit1->SetText("20");  // the same text: no change, no run
    EXPECT_EQ(runs, 0);
    Form1->Edit1->SetText("5");
    EXPECT_EQ(runs, 1);
}

// State: the main form shown, at three pan positions and three entries.
// Action: each button pressed. Expected: the cover gone, the mode set, the
// texts stored, the position kept, and the surface as the renderer draws it.
TEST_F(MainFormTest, ButtonsStoreTheTextsSetTheModeAndDraw)
{
    struct Case {
        TButton* TForm1::*button;
        int mode;
        engine::Function function;
    };
    const Case cases[] = {
        { &TForm1::Button1, TForm1::kModeLine, engine::Function::Ch },
        { &TForm1::Button2, TForm1::kModeLine, engine::Function::Sh },
        { &TForm1::Button3, TForm1::kModeFraction, engine::Function::Th },
        { &TForm1::Button4, TForm1::kModeFraction, engine::Function::Cth },
    };
    Show();
    for (int position : { 0, 37, 100 }) {
        Form1->ScrollBar1->SetPosition(position);
        for (const char* entry : { "3", "20", "" }) {
            Form1->Edit1->SetText(entry);
            const int n = entry[0] ? std::stoi(entry) : 0;
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(position) + " n=" + std::to_string(n));
                Click(Form1->*c.button);
                const engine::ShownFormula shown
                    = engine::Expand(c.function, n, engine::kRussianNaming);
                EXPECT_FALSE(Form1->Label4->Visible());
                EXPECT_EQ(Form1->Button1->Tag(), c.mode);
                EXPECT_EQ(Form1->Edit2->Text(), shown.line);
                EXPECT_EQ(Form1->ScrollBar1->Position(), position);
                if (shown.fraction) {
                    EXPECT_EQ(Form1->Edit3->Text(), shown.denominator);
                    EXPECT_EQ(FormulaArea().Image(), Expected([&](TCanvas& canvas) {
                        render::DrawFraction(canvas, shown.line, shown.denominator, position);
                    }));
                } else {
                    EXPECT_EQ(FormulaArea().Image(), Expected([&](TCanvas& canvas) {
                        render::DrawLine(canvas, shown.line, position);
                    }));
                }
            }
        }
    }
}

// State: the main form shown, n = 1. Action: th; then ch with an empty entry at
// positions 0 and 100. Expected: the bar from x 11 to 40 on row 42; then a
// white area.
TEST_F(MainFormTest, ThOfOneDrawsItsBarAndAnEmptyEntryLeavesChBlank)
{
    Show();
    Click(Form1->Button3);
    for (int x = 0; x < kFormulaArea.width; ++x)
        EXPECT_EQ(FormulaArea().Pixels(x, 42), x >= 11 && x <= 40 ? clBlack : clWhite) << x;

    ClearEntry();
    for (int position : { 0, 100 }) {
        Form1->ScrollBar1->SetPosition(position);
        Click(Form1->Button1);
        EXPECT_TRUE(AllWhite(FormulaArea())) << position;
    }
}

// State: th for n = 5 on show, the entry changed to 7. Action: the scroll bar
// moved, then presses and moves in turn. Expected: each move redraws the texts
// of the last press in its mode, never the entry's n.
TEST_F(MainFormTest, TheScrollBarRedrawsTheStoredTextsOnly)
{
    Show();
    Form1->Edit1->SetText("5");
    Click(Form1->Button3);
    Form1->Edit1->SetText("7");
    Form1->ScrollBar1->SetPosition(30);
    EXPECT_EQ(FormulaArea().Image(), Expected([](TCanvas& canvas) {
        render::DrawFraction(canvas, engine::ThNumerator(5, engine::kRussianNaming),
            engine::ThDenominator(5, engine::kRussianNaming), 30);
    }));
    Click(Form1->Button3);  // the next press uses 7
    EXPECT_EQ(Form1->Edit2->Text(), engine::ThNumerator(7, engine::kRussianNaming));

    // ch then th: the scroll bar draws the fraction; th then sh: the line,
    // while Edit3 keeps the denominator nobody reads.
    Click(Form1->Button1);
    Click(Form1->Button3);
    Form1->ScrollBar1->SetPosition(31);
    EXPECT_EQ(FormulaArea().Image(), Expected([](TCanvas& canvas) {
        render::DrawFraction(canvas, engine::ThNumerator(7, engine::kRussianNaming),
            engine::ThDenominator(7, engine::kRussianNaming), 31);
    }));
    Click(Form1->Button2);
    Form1->ScrollBar1->SetPosition(32);
    EXPECT_EQ(FormulaArea().Image(), Expected([](TCanvas& canvas) {
        render::DrawLine(canvas, engine::ShExpansion(7, engine::kRussianNaming), 32);
    }));
    EXPECT_EQ(Form1->Edit3->Text(), engine::ThDenominator(7, engine::kRussianNaming));
}

// State: the main form shown, no command yet. Action: the scroll bar moved.
// Expected: a white bitmap under a cover that stays, no mode.
TEST_F(MainFormTest, MovingTheScrollBarBeforeAnyCommandOnlyClearsUnderTheCover)
{
    Show();
    Form1->ScrollBar1->SetPosition(50);
    EXPECT_TRUE(Form1->Image1->HasPicture());
    EXPECT_TRUE(AllWhite(FormulaArea()));
    EXPECT_TRUE(Form1->Label4->Visible());
    EXPECT_EQ(Form1->Button1->Tag(), TForm1::kModeNone);
}

// State: the main form shown, n = 2. Action: Space on th, Enter on the focused
// ch. Expected: each runs its command.
TEST_F(MainFormTest, ButtonsAnswerTheKeyboard)
{
    Show();
    Form1->Edit1->SetText("2");
    QTest::keyClick(Form1->Button3->Widget(), Qt::Key_Space);
    EXPECT_EQ(Form1->Edit2->Text(), "2*th x");
    Form1->Button1->SetFocus();
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_Return);
    EXPECT_EQ(Form1->Edit2->Text(), "ch^2x+sh^2x");
}

// State: the main form shown, the scroll bar focused at 0. Action: the arrow,
// page, Home and End keys, then clicks on the right arrow. Expected: the
// positions in the table, one OnChange per change and none without one.
TEST_F(MainFormTest, TheScrollBarMovesByKeysAndArrowsAndReportsOnlyChanges)
{
    Show();
    int changes = 0;
    Form1->ScrollBar1->OnChange = [&](TObject* sender) {
        ++changes;
        Form1->ScrollBar1Change(sender);
    };
    QWidget* bar = Form1->ScrollBar1->Widget();
    Form1->ScrollBar1->SetFocus();
    struct Step {
        Qt::Key key;
        int position;
    };
    for (const Step& s :
        { Step { Qt::Key_Right, 1 }, Step { Qt::Key_Right, 2 }, Step { Qt::Key_Left, 1 },
            Step { Qt::Key_PageDown, 2 }, Step { Qt::Key_PageUp, 1 }, Step { Qt::Key_Down, 2 },
            Step { Qt::Key_Up, 1 }, Step { Qt::Key_End, 100 }, Step { Qt::Key_Home, 0 } }) {
        QTest::keyClick(bar, s.key);
        EXPECT_EQ(Form1->ScrollBar1->Position(), s.position) << s.key;
    }
    EXPECT_EQ(changes, 9);
    QTest::keyClick(bar, Qt::Key_Left);  // already at 0
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(changes, 9);

    // The right arrow button: one step per click, nothing past the end.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 100;
    const QRect addLine = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, addLine.center());
    EXPECT_EQ(Form1->ScrollBar1->Position(), 1);
    EXPECT_EQ(changes, 10);
    Form1->ScrollBar1->SetPosition(100);
    changes = 0;
    QTest::mouseClick(bar, Qt::LeftButton, {}, addLine.center());
    EXPECT_EQ(Form1->ScrollBar1->Position(), 100);
    EXPECT_EQ(changes, 0);
}

}  // namespace

namespace {

// State: the main form shown, the entry empty. Action: each text pasted.
// Expected: the entry holds what the rules make of it.
TEST_F(MainFormTest, BadInputPastedIntoTheEntryEndsAsTheRulesSay)
{
    struct Case {
        const char* name;
        std::string pasted;
        std::string held;
    };
    const std::string spaces(1'000'000, ' ');
    const Case cases[] = {
        { "a megabyte of digits", std::string(1'000'000, '7'), "20" },
        // The entry keeps the first 32,767 characters.
        { "a megabyte of blanks before a 5: blanks only", spaces + "5", "1" },
        { "a 5 before a megabyte of letters", "5" + std::string(1'000'000, 'q'),
            "5" + std::string(32'766, 'q') },
        { "full-width digits", "\xEF\xBC\x95", "1" },
        { "a tab before a digit", "\t5", "1" },
        { "a line break before a digit: its first line is empty", "\n5", "" },
        { "a control character after a digit", "7\x01", "7\x01" },
        { "Cyrillic letters", "пять", "1" },
        { "a long run of zeros then 9", std::string(5000, '0') + "9",
            std::string(5000, '0') + "9" },
    };
    Show();
    for (const Case& c : cases) {
        ClearEntry();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.pasted));
        QTest::keyClick(Form1->Edit1->Widget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Form1->Edit1->Text() == c.held, true) << c.name;
    }
}

}  // namespace
