// SPDX-License-Identifier: MIT
// The formula area's menu as a screen reader reaches it: the area's
// show-menu action, without a mouse.
#include "form_fixture.h"

#include "ui/formula_menu.h"
#include "vcl/forms/form_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>

namespace {

class AccessibleMenuTest : public MainFormTest {
protected:
    void SetUp() override
    {
        vcl::UseFormAccessibility();
        MainFormTest::SetUp();
    }

    static QAccessibleActionInterface* FormulaActions()
    {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(Form1->ClientWidget());
        for (int i = 0; i < client->childCount(); ++i) {
            QAccessibleInterface* child = client->child(i);
            if (child->text(QAccessible::Name) == QString::fromUtf8("формула"))
                return child->actionInterface();
        }
        return nullptr;
    }
};

// State: the window as it starts; then th pressed. Action: the formula
// area's show-menu action, each time. Expected: the menu opens on the area,
// the items that need the formula disabled under the cover, every item
// enabled after the press; the
// picture area, which has no menu, offers no action.
TEST_F(AccessibleMenuTest, TheFormulaAreaOpensItsMenuAsAnAction)
{
    Show();
    QAccessibleActionInterface* actions = FormulaActions();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList { QAccessibleActionInterface::showMenuAction() });
    QMenu* menu = Form1->PopupMenu1->Menu();

    for (const bool pressed : { false, true }) {
        SCOPED_TRACE(pressed ? "after the press" : "under the cover");
        if (pressed)
            Form1->Button3Click(Form1->Button3);
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(Form1->PopupMenu1->PopupComponent(), Form1->Image1);
        for (std::size_t i = 0; i < FormulaMenu().size(); ++i)
            EXPECT_EQ(Form1->PopupMenu1->Items(int(i))->Enabled(),
                pressed || !FormulaMenu()[i].needsFormula);
        menu->hide();
    }

    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(Form1->ClientWidget());
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        if (child->role() == QAccessible::Graphic
            && child->text(QAccessible::Name) != QString::fromUtf8("формула")) {
            EXPECT_EQ(child->actionInterface(), nullptr);
        }
    }
}

}  // namespace
