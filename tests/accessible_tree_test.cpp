// SPDX-License-Identifier: MIT
// The window as a screen reader sees it through Qt's accessibility: every
// control by role and name, the entry named by its label, the formula spoken
// after each button, the scroll bar's value.
#include "form_fixture.h"

#include "engine/shown_formula.h"
#include "speech/spoken_formula.h"
#include "vcl/forms/form_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaEnum>

#include <string>
#include <vector>

namespace {

using namespace vcl;

// Checks the main form through the accessibility interfaces of its client area, comparing what
// they report with the form's own controls and with expected texts. The fixture turns
// accessibility on before the form is set up, then wraps the four buttons' handlers to count
// finished presses. Find looks a child up by role and name, and Press works a button through its
// accessible action and waits for that count to rise. Tree lists the children as Seen values, so
// that a whole window is compared at once, order included.
struct Seen {
    QAccessible::Role role;
    std::string name;
    friend bool operator==(const Seen&, const Seen&) = default;
};

const char* RoleName(QAccessible::Role role)
{
    // valueToKey gives null for a value the enumeration has no key for, and a null pointer must
    // not reach the streams that print the name.
    const char* name = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return name ? name : "an unnamed role";
}

// GoogleTest finds this by argument type, so it has to stay in the namespace of Seen; a failed
// comparison then prints roles and names instead of raw bytes.
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << RoleName(seen.role) << " \"" << seen.name << '"';
}

class AccessibleTreeTest : public MainFormTest {
protected:
    void SetUp() override
    {
        UseFormAccessibility();
        MainFormTest::SetUp();
        // The old handler is copied into the capture before the new one is assigned, so the
        // wrapper calls the original and not itself. The count rises after the handler returns, so
        // a test that sees it change also sees what the handler did.
        for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 })
            button->OnClick = [handler = button->OnClick](TObject* sender) {
                handler(sender);
                ++pressed;
            };
    }

    // Static, so it carries over from one test to the next; compare it with an earlier reading,
    // not with a fixed number.
    static inline int pressed = 0;

    static QAccessibleInterface* Client()
    {
        return QAccessible::queryAccessibleInterface(Form1->ClientWidget());
    }

    // Returns the first match, or null with a failure recorded that doesn't stop the test, so
    // callers check the pointer before using it. Role and name are both needed: the entry and its
    // label share one name.
    static QAccessibleInterface* Find(QAccessible::Role role, const char* name)
    {
        QAccessibleInterface* client = Client();
        for (int i = 0; i < client->childCount(); ++i) {
            QAccessibleInterface* child = client->child(i);
            if (child->role() == role && child->text(QAccessible::Name) == QString::fromUtf8(name))
                return child;
        }
        ADD_FAILURE() << "no " << RoleName(role) << " named " << name;
        return nullptr;
    }

    // The client area's children as a screen reader lists them, each checked
    // to know its place and its parent.
    static std::vector<Seen> Tree()
    {
        QAccessibleInterface* client = Client();
        std::vector<Seen> seen;
        for (int i = 0; i < client->childCount(); ++i) {
            QAccessibleInterface* child = client->child(i);
            // Stops here because the checks below would dereference the null child.
            if (!child) {
                ADD_FAILURE() << "no child " << i;
                break;
            }
            seen.push_back({ child->role(), child->text(QAccessible::Name).toStdString() });
            EXPECT_EQ(client->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), client) << i;
        }
        return seen;
    }

    static QAccessibleInterface* Formula() { return Find(QAccessible::Graphic, "формула"); }
    static QAccessibleInterface* Entry()
    {
        return Find(QAccessible::EditableText, "количество частей n");
    }

    // Returns void because the ASSERT macros need it. They leave only this helper, so after a
    // failed one the calling test still goes on.
    static void Press(const char* caption)
    {
        QAccessibleInterface* button = Find(QAccessible::Button, caption);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        // Qt presses a button as if by a short click: the click comes a moment later.
        const int presses = pressed;
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Runs the event loop until the count passes the reading taken before the action, for at
        // most 5000 milliseconds.
        EXPECT_TRUE(QTest::qWaitFor([presses] { return pressed > presses; }, 5000));
    }
};

// The hidden edits that keep the texts on show are never in the tree; the
// cover is, until the first press hides it.
TEST_F(AccessibleTreeTest, EveryShownControlStandsByRoleAndNameInTheOrderMade)
{
    Show();
    std::vector<Seen> expected = {
        { QAccessible::StaticText, "   разложение гиперболических функций    " },
        { QAccessible::StaticText, "количество частей n" },
        { QAccessible::StaticText,
            "  (  теоремы сложения для кратных аргументов: ch(nx), sh(nx), th(nx), cth(nx)  )" },
        { QAccessible::Graphic, "формула" },
        { QAccessible::StaticText, "" },  // the cover
        { QAccessible::Graphic, "графики ch x, sh x и th x" },
        { QAccessible::StaticText, "© Kestrin, 2009" },
        { QAccessible::EditableText, "количество частей n" },
        { QAccessible::Button, "ch" },
        { QAccessible::Button, "sh" },
        { QAccessible::Button, "th" },
        { QAccessible::Button, "cth" },
        { QAccessible::ScrollBar, "прокрутка формулы" },
    };
    EXPECT_EQ(Tree(), expected);
    // Where the label stands on the screen, so does its accessible rectangle.
    QAccessibleInterface* label = Client()->child(1);
    EXPECT_EQ(label->rect(),
        QRect(Form1->ClientWidget()->mapToGlobal(Form1->Label2->BoundsRect().topLeft()),
            Form1->Label2->BoundsRect().size()));
    EXPECT_FALSE(label->state().invisible);
    // The cover's interface is fetched before the click, while it is still child 4; afterwards it
    // has left the list and can only be asked through this pointer.
    QAccessibleInterface* cover = Client()->child(4);
    Click(Form1->Button1);
    EXPECT_TRUE(cover->state().invisible);
    // Index 4 is the cover in the expected list too; everything else must keep its order.
    expected.erase(expected.begin() + 4);
    EXPECT_EQ(Tree(), expected);
}

TEST_F(AccessibleTreeTest, TheEntryIsNamedByItsLabelAndTypedIntoThroughIt)
{
    Show();
    QAccessibleInterface* entry = Entry();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->textInterface(), nullptr);
    EXPECT_EQ(entry->textInterface()->text(0, entry->textInterface()->characterCount()), "1");

    QAccessibleInterface* label = Find(QAccessible::StaticText, "количество частей n");
    ASSERT_NE(label, nullptr);
    // The label must carry exactly one such relation, and its other end must be the very interface
    // found for the entry.
    const auto labelled = label->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first, entry);

    // Set as a screen reader sets it: the check runs as for typing.
    entry->editableTextInterface()->replaceText(0, entry->textInterface()->characterCount(), "25");
    // The entry's check turns 25 into 20, and the accessible value has to show the corrected text,
    // not the one that was sent. Below, abc comes back as 1 by the other way of setting text.
    EXPECT_EQ(Form1->Edit1->Text(), "20");
    EXPECT_EQ(entry->text(QAccessible::Value), "20");
    entry->setText(QAccessible::Value, "abc");
    EXPECT_EQ(Form1->Edit1->Text(), "1");
}

TEST_F(AccessibleTreeTest, TheFormulaIsSpokenWholeAfterEveryButton)
{
    struct Button {
        const char* caption;
        engine::Function function;
    };
    const Button buttons[] = {
        { "ch", engine::Function::Ch },
        { "sh", engine::Function::Sh },
        { "th", engine::Function::Th },
        { "cth", engine::Function::Cth },
    };
    Show();
    // Fetched once and kept through all the presses, so the loop also shows that one interface
    // gives the new description each time.
    QAccessibleInterface* formula = Formula();
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->text(QAccessible::Description), "");
    EXPECT_EQ(
        Find(QAccessible::Graphic, "графики ch x, sh x и th x")->text(QAccessible::Description),
        "");

    int position = 0;
    // Here 0 stands for an empty entry: the edit is cleared, while the expected formula is
    // expanded with n = 0.
    for (const int n : { 0, 1, 2, 20 }) {
        for (const Button& b : buttons) {
            SCOPED_TRACE(std::string(b.caption) + " n = " + std::to_string(n));
            Form1->Edit1->SetText(n == 0 ? "" : std::to_string(n));
            // The position moves on at every press and stays within 0 to 100: 37, 74, then 111 %
            // 101 = 10. The spoken text must be whole wherever the formula is scrolled to.
            Form1->ScrollBar1->SetPosition(position = (position + 37) % 101);  // any pan
            Press(b.caption);
            // The expected text is computed by the engine and speech functions, so this loop
            // doesn't pin the wording itself; the two literal samples after it do.
            engine::ShownFormula shown = engine::Expand(b.function, n, engine::kRussianNaming);
            shown.blank = "пусто";
            const std::string spoken = speech::SpokenFormula(shown);
            EXPECT_EQ(formula->text(QAccessible::Description).toStdString(), spoken);
        }
    }
    // Two samples read as a person would hear them.
    Form1->Edit1->SetText("2");
    Press("th");
    EXPECT_EQ(formula->text(QAccessible::Description), "th(2x) = (2·th x) / (1 + th²x)");
    Form1->Edit1->SetText("3");
    Press("ch");
    EXPECT_EQ(formula->text(QAccessible::Description), "ch(3x) = ch³x + 3·ch x·sh²x");
}

TEST_F(AccessibleTreeTest, TheScrollBarTellsItsValue)
{
    Show();
    QAccessibleInterface* bar = Find(QAccessible::ScrollBar, "прокрутка формулы");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 100);
    // Set on the control and read back through accessibility, so a value kept from before the
    // change would fail here.
    Form1->ScrollBar1->SetPosition(37);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 37);
}

}  // namespace
