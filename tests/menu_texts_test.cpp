// SPDX-License-Identifier: MIT
// The three menus as the README tells a user of them: every item's caption
// is written there in quotes, followed by the shortcut the menu shows
// beside it (before the next quoted text or table cell). (The menu tests compare each menu with the
// table it is made from; only this reads what a user is told.)
#include "form_fixture.h"

#include "ui/derivation_form.h"
#include "ui/view_form.h"
#include "vcl/controls/menus.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vcl;

std::vector<std::string> ReadmeLines()
{
    std::ifstream file(KESTRIN_README);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The README writes the minus of Ctrl+− as the minus sign.
std::string AsTheReadmeWrites(std::string shortCut)
{
    if (!shortCut.empty() && shortCut.back() == '-')
        shortCut.replace(shortCut.size() - 1, 1, "−");
    return shortCut;
}

// What is wrong with the README's account of the menu's items; empty when
// nothing is.
std::string Unsaid(const TPopupMenu& menu, const std::vector<std::string>& readme)
{
    std::string unsaid;
    for (int i = 0; i < menu.Count(); ++i) {
        const TMenuItem& item = *menu.Items(i);
        const std::string quoted = "\"" + item.Caption() + "\"";
        const std::string shortCut
            = item.ShortCut() ? AsTheReadmeWrites(ShortCutToText(item.ShortCut())) : "";
        bool named = false;
        bool withShortCut = false;
        for (const std::string& line : readme) {
            for (std::size_t at = line.find(quoted); at != std::string::npos;
                 at = line.find(quoted, at + 1)) {
                named = true;
                // Its shortcut comes after it, before the next quoted text
                // or the table's next cell.
                const std::size_t from = at + quoted.size();
                const std::string after = line.substr(from, line.find_first_of("\"|", from) - from);
                withShortCut = withShortCut || after.find(shortCut) != std::string::npos;
            }
        }
        if (!named)
            unsaid += quoted + " is nowhere in the README\n";
        else if (!withShortCut)
            unsaid += quoted + " is never named with its shortcut " + shortCut + "\n";
    }
    return unsaid;
}

class MenuTexts : public MainFormTest { };

TEST_F(MenuTexts, EachMenusCaptionsAndShortcutsAreTheReadmes)
{
    const std::vector<std::string> readme = ReadmeLines();
    ASSERT_GT(readme.size(), 50u) << KESTRIN_README;
    EXPECT_EQ(Unsaid(*Form1->PopupMenu1, readme), "") << "the formula area's menu";
    TViewForm view;
    EXPECT_EQ(Unsaid(*view.PopupMenu1, readme), "") << "the enlarged view's menu";
    TDerivationForm derivation;
    EXPECT_EQ(Unsaid(*derivation.PopupMenu1, readme), "") << "the derivation's menu";
}

}  // namespace
