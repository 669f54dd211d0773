// SPDX-License-Identifier: MIT
// The entry for n as a person types into it: every text on the way is held to
// the rules at once, the caret after a correction, what the box shows, one
// line, one level of undo and the context menu.
#include "form_fixture.h"

#include "ui/interface_language.h"
#include "vcl/controls/classic_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace vcl;

// A step of typing: a text typed key by key, or one key with its modifiers.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Step = std::variant<const char*, Key>;

void Perform(QWidget* widget, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (const auto* text = std::get_if<const char*>(&step))
            QTest::keyClicks(widget, QString::fromUtf8(*text));
        else
            QTest::keyClick(widget, std::get<Key>(step).key, std::get<Key>(step).modifiers);
    }
}

class EntryTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        Form1->Edit1->OnChange = [this](TObject* sender) {
            seen.push_back(Form1->Edit1->Text());
            Form1->Edit1Change(sender);
        };
    }

    static QLineEdit* Line() { return Form1->Edit1->LineEdit(); }

    // The entry as it shows without the focus, so that no caret blinks in it.
    static QImage Shown(TEdit* edit)
    {
        Form1->Button1->SetFocus();
        return edit->Widget()->grab().toImage();
    }

    std::vector<std::string> seen;  // the texts OnChange met, in order
};

TEST_F(EntryTest, TypingGoesThroughEveryTextOnTheWay)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;  // into an empty entry
        std::vector<std::string> seen;
        const char* text;
        int caret;
    };
    const Key home { Qt::Key_Home };
    const Case cases[] = {
        { "a sign alone becomes 1, the caret before it", { "-" }, { "-", "1" }, "1", 0 },
        { "a digit then goes before the 1", { "-", "5" }, { "-", "1", "51", "20" }, "20", 0 },
        { "a sign typed before a digit", { "7", home, "-" }, { "7", "-7", "1" }, "1", 0 },
        { "a number in range follows the caret", { "1", "2" }, { "1", "12" }, "12", 2 },
        { "a letter before the number makes it 0", { "5", home, "a" }, { "5", "a5", "1" }, "1", 0 },
        { "a second digit past 20", { "2", "5", "7" }, { "2", "25", "20", "720", "20" }, "20", 0 },
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEntry();
        seen.clear();
        Perform(Line(), c.steps);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(Form1->Edit1->Text(), c.text);
        EXPECT_EQ(Line()->cursorPosition(), c.caret);
        EXPECT_FALSE(Line()->hasSelectedText());
    }
}

// A short text set after a long one stands in view from its first character.
TEST_F(EntryTest, TheBoxShowsWhatItHoldsAfterACorrection)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* pasted;  // then pasted over the selection, if any
        const char* text;
    };
    const Key selectAll { Qt::Key_A, Qt::ControlModifier };
    const Case cases[] = {
        { "a long text selected and replaced by a sign",
            { "5aaaaaaaaaaaaaaaaaaaa", selectAll, "-" }, nullptr, "1" },
        { "eleven nines pasted", {}, "99999999999", "20" },
        { "a long text, then a paste past 20", { "5aaaaaaaaaaaaaaaaaaaa", selectAll }, "77777777",
            "20" },
    };
    Show();
    // The entry as a freshly made form shows its texts, never typed into.
    TForm1 fresh;
    std::map<std::string, QImage> expected;
    for (const char* text : { "1", "20" }) {
        fresh.Edit1->SetText(text);
        expected[text] = fresh.Edit1->Widget()->grab().toImage();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEntry();
        Perform(Line(), c.steps);
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(c.pasted);
            QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
        }
        ASSERT_EQ(Form1->Edit1->Text(), c.text);
        EXPECT_EQ(Shown(Form1->Edit1), expected[c.text]);
    }
}

// The entry holds as many characters as Qt's text layout takes safely; the
// number is read from what it kept.
TEST_F(EntryTest, APasteKeepsOneLineAndWhatTheEntryHolds)
{
    struct Case {
        const char* name;
        const char* before;
        int caret;
        QString pasted;
        QString text;
        int caretAfter;
    };
    const int most = vcl::ClassicLineEdit::MaxLength;
    const QString a(1'000'000, QLatin1Char('a'));
    const QString b(40'000, QLatin1Char('b'));
    const Case cases[] = {
        { "the first line of two", "", 0, "12\n34", "12", 2 },
        { "into the middle, up to a carriage return", "1a", 1, "3\r\n4", "13a", 2 },
        { "a line break first keeps nothing", "7", 1, "\n9", "7", 1 },
        { "a megabyte keeps its start", "", 0, "5" + a, "5" + a.left(most - 1), most },
        { "into a text, the room left", "1a", 1, b, "1" + b.left(most - 2) + "a", most - 1 },
        { "a line break past the room", "", 0, "5" + b + "\n9", "5" + b.left(most - 1), most },
        { "a long first line of a long text", "", 0, "6" + b + "\n" + a, "6" + b.left(most - 1),
            most },
        { "a number past the room is not read", "", 0, QString(most, QLatin1Char(' ')) + "5", "1",
            0 },
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1->Edit1->SetText(c.before);
        Line()->setCursorPosition(c.caret);
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Line()->text(), c.text);
        EXPECT_EQ(Line()->cursorPosition(), c.caretAfter);
    }
}

// A bare entry, with no check of its text behind it.
class BareEntryTest : public testing::Test {
protected:
    void SetUp() override
    {
        edit->SetBounds(10, 10, 80, 21);
        edit->OnChange = [this](TObject*) { seen.push_back(edit->Text()); };
        form.Show();
        edit->SetFocus();
    }

    QLineEdit* Line() const { return edit->LineEdit(); }

    TForm form;
    TEdit* edit = new TEdit(&form);
    std::vector<std::string> seen;
};

// State: a bare entry. Action: a text longer than the entry holds comes in
// each way: set by the program, pasted, typed at the end of a full entry.
// Expected: the entry keeps its first 32,767 characters, and a key typed
// into it when full changes nothing and reports nothing.
TEST_F(BareEntryTest, HoldsItsLengthWhicheverWayATextComes)
{
    const int most = ClassicLineEdit::MaxLength;
    const std::string longer(most + 10, '8');
    edit->SetText(longer);
    EXPECT_EQ(edit->Text(), longer.substr(0, most));

    edit->SetText("");
    QGuiApplication::clipboard()->setText(QString::fromStdString(longer));
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), longer.substr(0, most));

    seen.clear();
    Perform(Line(), { Key { Qt::Key_End }, "9" });
    EXPECT_EQ(edit->Text(), longer.substr(0, most));
    EXPECT_TRUE(seen.empty());
}

TEST_F(BareEntryTest, BackspaceTakesAWholeCharacter)
{
    edit->SetText("a\xF0\x9F\x98\x80");  // "a" and a face outside the basic plane
    QTest::keyClick(Line(), Qt::Key_End);
    QTest::keyClick(Line(), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "a");
}

TEST_F(BareEntryTest, OneLevelOfUndoThatTheProgramsTextsCannotReach)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;  // after the program set "ab"
        const char* text;
    };
    const Key undo { Qt::Key_Z, Qt::ControlModifier };
    const Key redo { Qt::Key_Y, Qt::ControlModifier };
    const Key backspace { Qt::Key_Backspace };
    const Key end { Qt::Key_End };
    const Case cases[] = {
        { "the program's text stays", { undo }, "ab" },
        { "the last key is taken back", { end, "c", "d", undo }, "abc" },
        { "a second undo takes the undo back", { end, "c", backspace, undo, undo }, "ab" },
        { "no redo", { end, "c", undo, redo }, "ab" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText("");
        edit->SetText("ab");
        Perform(Line(), c.steps);
        EXPECT_EQ(edit->Text(), c.text);
    }
}

TEST_F(BareEntryTest, EveryChangeIsReportedAndTheSameTextIsNone)
{
    edit->SetText("12");
    edit->SetText("12");
    Perform(Line(), { Key { Qt::Key_End }, "3", Key { Qt::Key_Backspace } });
    Perform(Line(), { Key { Qt::Key_Tab } });  // not text: it goes on to the window
    EXPECT_EQ(seen, (std::vector<std::string> { "12", "123", "12" }));
}

// The usual menu, in Russian from Qt's own translations: the classic undo
// and no redo.
TEST_F(BareEntryTest, TheContextMenuSpeaksRussian)
{
    UseInterfaceLanguage();
    edit->SetText("12");
    Perform(Line(), { Key { Qt::Key_End }, "3" });
    Line()->setSelection(0, 1);
    QGuiApplication::clipboard()->setText("5");
    QContextMenuEvent event(
        QContextMenuEvent::Keyboard, QPoint(5, 5), Line()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Line(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items.push_back(action->text().section('\t', 0, 0).toStdString()
                + (action->isEnabled() ? "" : " (off)"));
    EXPECT_EQ(items,
        (std::vector<std::string> { "&Отменить действие", "&Вырезать", "&Копировать", "В&ставить",
            "Удалить", "Выделить всё" }));
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(edit->Text(), "12");
}

}  // namespace
