// SPDX-License-Identifier: MIT
// The window in a second language, as a translation would bring one: a
// pseudo-translation of every text lupdate finds in the sources, each
// bracketed ("⟦формула⟧"), loaded from the resources as the program loads
// its translations. A text that skips Qt's translations, or that lupdate
// cannot see, shows unbracketed.
#include "form_fixture.h"

#include "engine/function.h"
#include "ui/derivation_form.h"
#include "ui/interface_language.h"
#include "ui/view_form.h"
#include "vcl/forms/application.h"
#include "vcl/forms/form_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <vector>

namespace {

bool Bracketed(const QString& text) { return text.startsWith("⟦") && text.endsWith("⟧"); }

// The buttons are named by the naming, not by a translation: the Russian
// one for a language the program does not speak.
bool FunctionsName(const QString& text)
{
    return engine::FunctionNamed(text.toStdString(), engine::kRussianNaming).has_value();
}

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
                EXPECT_TRUE(Bracketed(name) || FunctionsName(name)) << name.toStdString();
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

namespace {

bool HasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

// The window in the program's own English, as an English desktop starts it.
class EnglishTest : public MainFormTest {
protected:
    void SetUp() override
    {
        vcl::UseFormAccessibility();
        UseInterfaceLanguage(kEnglish);
        MainFormTest::SetUp();
    }

    void TearDown() override
    {
        MainFormTest::TearDown();
        UseInterfaceLanguage(kRussian);
    }

    // Every name and description in the tree under `node`; how many it holds.
    static int ExpectEnglishUnder(QAccessibleInterface* node)
    {
        int named = 0;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            for (const QAccessible::Text text : { QAccessible::Name, QAccessible::Description }) {
                const QString said = child->text(text);
                named += !said.isEmpty();
                EXPECT_FALSE(HasCyrillic(said)) << said.toStdString();
            }
            named += ExpectEnglishUnder(child);
        }
        return named;
    }

    // Every name and description a control of the window (and what it
    // holds) has and every caption of its menu, none left in Russian.
    static void ExpectEnglish(vcl::TForm* form, vcl::TPopupMenu* menu)
    {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form->ClientWidget());
        EXPECT_GT(ExpectEnglishUnder(client), 0);
        ASSERT_GT(menu->Count(), 0);
        for (int i = 0; i < menu->Count(); ++i) {
            const QString caption = QString::fromStdString(menu->Items(i)->Caption());
            EXPECT_FALSE(caption.isEmpty() || HasCyrillic(caption)) << caption.toStdString();
        }
    }
};

// State: the window in English; th pressed with an empty entry, then with 2;
// the enlarged view opened. Action: the accessible trees and the menus
// read, the formula copied. Expected: no Russian left; the buttons, the
// subtitle, the formula's reading and its copy in the international names;
// a blank part reads "empty".
TEST_F(EnglishTest, EveryTextOfTheWindowsIsEnglishWithTheInternationalNames)
{
    Show();
    ExpectEnglish(Form1, Form1->PopupMenu1);
    EXPECT_EQ(Form1->Label1->Caption(), "   expansion of hyperbolic functions    ");
    EXPECT_EQ(Form1->Label3->Caption(),
        "  (  addition theorems for multiple arguments: cosh(nx), sinh(nx), tanh(nx), coth(nx)  )");
    const std::vector<std::string> captions { Form1->Button1->Caption(), Form1->Button2->Caption(),
        Form1->Button3->Caption(), Form1->Button4->Caption() };
    EXPECT_EQ(captions, (std::vector<std::string> { "cosh", "sinh", "tanh", "coth" }));

    ClearEntry();
    Click(Form1->Button3);
    EXPECT_EQ(Form1->Image1->AccessibleDescription(), "tanh(0x) = (empty) / (1)");
    Form1->Edit1->SetText("2");
    Click(Form1->Button3);
    EXPECT_EQ(Form1->Image1->AccessibleDescription(), "tanh(2x) = (2·tanh x) / (1 + tanh²x)");
    Form1->CopyFormula1->Click();
    EXPECT_EQ(
        QGuiApplication::clipboard()->text().toStdString(), "tanh(2x) = (2·tanh x) / (1 + tanh²x)");
    ExpectEnglish(Form1, Form1->PopupMenu1);

    Form1->ShowLarge1->Click();
    TViewForm* view = Form1->View();
    ASSERT_NE(view, nullptr);
    ExpectEnglish(view, view->PopupMenu1);
    EXPECT_EQ(view->Caption(), "Kestrin2009 — tanh(2x)");

    Form1->ShowDerivation1->Click();
    TDerivationForm* derivation = Form1->Derivation();
    ASSERT_NE(derivation, nullptr);
    ExpectEnglish(derivation, derivation->PopupMenu1);
    EXPECT_EQ(derivation->Caption(), "Kestrin2009 — derivation of tanh(2x)");
    EXPECT_EQ(derivation->Edit1->Text(), "0.5");
    EXPECT_EQ(derivation->Label2->Caption(),
        "Check at x = 0.5: tanh(2x) = 0.761594155955765, by the expansion 0.761594155955765; the "
        "values agree in all 15 significant digits.");
}

}  // namespace
