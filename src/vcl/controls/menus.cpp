// SPDX-License-Identifier: MIT
#include "vcl/controls/menus.h"

#include "vcl/controls/control_parent.h"
#include "vcl/controls/latin_shortcuts.h"
#include "vcl/controls/opening_press.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace vcl {
// Builds popup menus over Qt's actions and turns key combinations into Qt's integer form and back.
// Each item wraps one action, and the menu that takes the item puts that action both in its QMenu
// and on the owner's client widget, where its shortcuts work while the menu is closed. Choosing
// the item or pressing a shortcut triggers the action, which reaches OnClick through Click.
TShortCut ShortCut(char key, TShiftState shift)
{
    int combination = key;
    if (shift & ssShift)
        combination |= Qt::ShiftModifier;
    if (shift & ssCtrl)
        combination |= Qt::ControlModifier;
    if (shift & ssAlt)
        combination |= Qt::AltModifier;
    return combination;
}

TShortCut TextToShortCut(const std::string& text)
{
    const QKeySequence sequence
        = QKeySequence::fromString(QString::fromStdString(text), QKeySequence::PortableText);
    // "Ctrl+K, Ctrl+C" parses as two combinations, so the count is 2 and the result 0, as for an
    // empty text.
    return sequence.count() == 1 ? sequence[0].toCombined() : 0;
}

std::string ShortCutToText(TShortCut shortCut)
{
    return QKeySequence(shortCut).toString(QKeySequence::PortableText).toStdString();
}

TMenuItem::TMenuItem() : action_(std::make_unique<QAction>())
{
    // A shortcut of the form, not of the menu alone, which is hidden nearly always.
    action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // RunHandler stops an error from OnClick here, before it can pass into Qt; a direct call of
    // Click has no such guard.
    QObject::connect(
        action_.get(), &QAction::triggered, [this] { RunHandler([this] { Click(); }); });
}

TMenuItem::~TMenuItem() = default;

std::string TMenuItem::Caption() const { return action_->text().toStdString(); }

void TMenuItem::SetCaption(const std::string& caption)
{
    action_->setText(QString::fromStdString(caption));
}

bool TMenuItem::Enabled() const { return action_->isEnabled(); }

void TMenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

bool TMenuItem::Checked() const { return action_->isChecked(); }

void TMenuItem::SetChecked(bool checked)
{
    // Qt toggles a checkable action before it emits triggered, so once this has run, OnClick finds
    // Checked already flipped.
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    ApplyShortCuts();
}

void TMenuItem::AddSecondaryShortCut(TShortCut shortCut)
{
    secondaryShortCuts_.push_back(shortCut);
    ApplyShortCuts();
}

// Qt shows the first of an action's shortcuts in the menu.
void TMenuItem::ApplyShortCuts()
{
    QList<QKeySequence> sequences;
    if (shortCut_)
        sequences.append(QKeySequence(shortCut_));
    for (const TShortCut secondary : secondaryShortCuts_)
        sequences.append(QKeySequence(secondary));
    action_->setShortcuts(sequences);
    WatchNonLatinShortcuts();
}

void TMenuItem::Click()
{
    if (Enabled() && OnClick)
        OnClick(this);
}

TPopupMenu::TPopupMenu(ControlParent* owner)
    : owner_(owner), menu_(new QMenu(owner ? owner->ClientWidget() : nullptr))
{
    KeepOpenPastItsOpeningPress(menu_);
}

TPopupMenu::~TPopupMenu()
{
    items_.clear();  // each action leaves the widgets it was added to
    // Null if the owner's widget has already destroyed the menu, its child; deleting null does
    // nothing.
    delete menu_;
}

QMenu* TPopupMenu::Menu() const { return menu_; }

void TPopupMenu::Add(TMenuItem* item)
{
    items_.emplace_back(item);
    menu_->addAction(item->action_.get());
    if (owner_)
        owner_->ClientWidget()->addAction(item->action_.get());
}

TMenuItem* TPopupMenu::Add(const std::string& caption, const std::vector<const char*>& shortCuts)
{
    auto* item = new TMenuItem;
    item->SetCaption(caption);
    for (const char* shortCut : shortCuts) {
        // A text that gives 0 leaves the first shortcut unset, so the next in the list becomes the
        // one shown.
        if (item->ShortCut() == 0)
            item->SetShortCut(TextToShortCut(shortCut));
        else
            item->AddSecondaryShortCut(TextToShortCut(shortCut));
    }
    Add(item);
    return item;
}

void TPopupMenu::AddSeparator() { menu_->addSeparator(); }

int TPopupMenu::IndexOf(const TObject* item) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item)
            return int(i);
    return -1;
}

void TPopupMenu::Popup(int X, int Y)
{
    // Runs before the menu shows, so the handler can still change the items; an error in it does
    // not keep the menu from opening.
    if (OnPopup)
        RunHandler([this] { OnPopup(this); });
    menu_->popup(QPoint(X, Y));
}

void TPopupMenu::PopupFor(TControl* component, int X, int Y)
{
    // Set first, so that OnPopup can already read which control the menu is for.
    popupComponent_ = component;
    Popup(X, Y);
}

}  // namespace vcl
