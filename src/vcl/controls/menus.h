// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/object.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace vcl {

class ControlParent;
class TControl;

// A key with its modifiers, as a menu item's shortcut: ShortCut('C', ssCtrl).
using TShortCut = int;
TShortCut ShortCut(char key, TShiftState shift);
// A shortcut from its text and back: "Ctrl+C", "Ctrl+Shift+D", "Ctrl++",
// "Ctrl+Num++" (the keypad's plus). An unknown text gives 0.
TShortCut TextToShortCut(const std::string& text);
std::string ShortCutToText(TShortCut shortCut);

// One command of a popup menu: a caption, whether it can be chosen, a
// shortcut that runs it from anywhere in the menu's form (unless the control
// with the focus takes that key for itself, as an entry takes Ctrl+C), and
// what it does.
class TMenuItem : public TObject {
public:
    TMenuItem();
    ~TMenuItem() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // A check mark beside the caption: a state the item's handler keeps.
    bool Checked() const;
    void SetChecked(bool checked);
    // The shortcut the menu shows; the secondary ones run the item as well.
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    const std::vector<TShortCut>& SecondaryShortCuts() const { return secondaryShortCuts_; }
    void AddSecondaryShortCut(TShortCut shortCut);

    TNotifyEvent OnClick;
    // Runs OnClick, if the item is enabled.
    void Click();

    // The Qt side, for tests.
    QAction* Action() const { return action_.get(); }

private:
    friend class TPopupMenu;
    void ApplyShortCuts();

    std::unique_ptr<QAction> action_;
    TShortCut shortCut_ = 0;
    std::vector<TShortCut> secondaryShortCuts_;
};

// The menu the right mouse button opens on a control (its PopupMenu): the
// items in the order they were added, with lines between groups of them.
// Its shortcuts work from every control of the form.
class TPopupMenu : public TObject {
public:
    explicit TPopupMenu(ControlParent* owner);
    ~TPopupMenu() override;

    // The menu keeps the item.
    void Add(TMenuItem* item);
    // A new item with its caption and shortcuts ("Ctrl+C", ...: the first
    // shown, each running it), added and given back.
    TMenuItem* Add(const std::string& caption, const std::vector<const char*>& shortCuts);
    // A line after the items added so far, before the next; it is no item.
    void AddSeparator();
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_[std::size_t(index)].get(); }
    // The item's index, or -1 if it is not one of the menu's.
    int IndexOf(const TObject* item) const;

    // Opens the menu with its top-left at screen point (X, Y), the menu
    // raising OnPopup first; it stays open while the program runs on.
    void Popup(int X, int Y);
    // The same, opened on `component`, which PopupComponent then gives.
    void PopupFor(TControl* component, int X, int Y);
    // The control the menu was last opened on.
    TControl* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TControl* control) { popupComponent_ = control; }

    TNotifyEvent OnPopup;

    // The Qt side, for tests.
    QMenu* Menu() const;

private:
    ControlParent* owner_;
    QPointer<QMenu> menu_;  // the form's window may take it down first
    std::vector<std::unique_ptr<TMenuItem>> items_;
    TControl* popupComponent_ = nullptr;
};

}  // namespace vcl
