// SPDX-License-Identifier: MIT
// The window in a second language, as a translation would bring one: a
// pseudo-translation of every text lupdate finds in the sources, each
// bracketed ("⟦формула⟧"), loaded from the resources as the program loads
// its translations. A text that skips Qt's translations, or that lupdate
// cannot see, shows unbracketed.
#include "form_fixture.h"

#include "ui/view_form.h"
#include "vcl/forms/application.h"
#include "vcl/forms/form_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <string>

namespace {

bool Bracketed(const QString& text) { return text.startsWith("⟦") && text.endsWith("⟧"); }

class PseudoTranslationTest : public MainFormTest {
protected:
    void SetUp() override
    {
        vcl::UseFormAccessibility();
        vcl::UseTranslations("pseudo");
        MainFormTest::SetUp();
    }

    static QAccessibleInterface* Client()
    {
        return QAccessible::queryAccessibleInterface(Form1->ClientWidget());
    }

    // Every name a control of the window has and every caption of its menu.
    static void ExpectTranslated(vcl::TForm* form, vcl::TPopupMenu* menu)
    {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form->ClientWidget());
        ASSERT_GT(client->childCount(), 0);
        for (int i = 0; i < client->childCount(); ++i) {
            const QString name = client->child(i)->text(QAccessible::Name);
            if (!name.isEmpty()) {
                EXPECT_TRUE(Bracketed(name)) << name.toStdString();
            }
        }
        ASSERT_GT(menu->Count(), 0);
        for (int i = 0; i < menu->Count(); ++i) {
            const QString caption = QString::fromStdString(menu->Items(i)->Caption());
            EXPECT_TRUE(Bracketed(caption)) << caption.toStdString();
        }
    }
};

// State: the window in the pseudo-translation; then th pressed and the
// enlarged view opened. Action: the accessible tree of each window and its
// menu read. Expected: every name a control has (a label's and a button's
// caption, the entry's label, the areas' and the scroll bar's names) and
// every item's caption is translated.
TEST_F(PseudoTranslationTest, EveryTextOfTheWindowsIsTranslated)
{
    Show();
    ExpectTranslated(Form1, Form1->PopupMenu1);
    Click(Form1->Button3);
    Form1->ShowLarge1->Click();
    TViewForm* view = Form1->View();
    ASSERT_NE(view, nullptr);
    ExpectTranslated(view, view->PopupMenu1);
}

// State: the window in the pseudo-translation, the entry empty. Action: ch,
// then th, pressed. Expected: each blank part reads to a screen reader as
// the translated word for the empty.
TEST_F(PseudoTranslationTest, ABlankPartReadsInTheTranslatedWord)
{
    Show();
    ClearEntry();
    QAccessibleInterface* formula = nullptr;
    for (int i = 0; i < Client()->childCount(); ++i)
        if (Client()->child(i)->text(QAccessible::Name) == "⟦формула⟧")
            formula = Client()->child(i);
    ASSERT_NE(formula, nullptr);
    const struct {
        vcl::TButton* button;
        const char* read;
    } cases[] = {
        { Form1->Button1, "ch(0x) = ⟦пусто⟧" },
        { Form1->Button3, "th(0x) = (⟦пусто⟧) / (1)" },
    };
    for (const auto& c : cases) {
        Click(c.button);
        EXPECT_EQ(formula->text(QAccessible::Description).toStdString(), c.read);
    }
}

}  // namespace
