// SPDX-License-Identifier: MIT
#include "vcl/controls/graphic_control_accessible.h"

#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/menus.h"
#include "vcl/controls/win_control.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

namespace vcl {
namespace {

// A control with a popup menu offers it as the show-menu action, so that a
// screen reader user opens it without a mouse.
class GraphicControlAccessible final : public QAccessibleInterface,
                                       public QAccessibleActionInterface {
public:
    // The client is held by a QPointer because the widget may be destroyed before this interface;
    // the control is a plain pointer, kept valid by ForgetAccessible() in the control's
    // destructor.
    GraphicControlAccessible(TGraphicControl* control, QWidget* client)
        : control_(control), client_(client)
    {
    }

    bool isValid() const override { return client_ != nullptr; }
    // With no QObject to report, Qt cannot find this interface by its object; that is why Made()
    // keeps its id for each control.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return client_ ? client_->window()->windowHandle() : nullptr;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        const auto* label = dynamic_cast<const TLabel*>(control_);
        // match is a mask of the relations asked for, so it is tested by bit. The focus control
        // may have no interface, and then the list stays empty.
        if (label && label->FocusControl() && (match & QAccessible::Labelled))
            if (QAccessibleInterface* labelled
                = QAccessible::queryAccessibleInterface(label->FocusControl()->Widget()))
                found.append({ labelled, QAccessible::Labelled });
        return found;
    }

    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // The control's parent in the tree is the widget that paints it; a client already
        // destroyed gives null.
        return QAccessible::queryAccessibleInterface(client_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // The concrete type decides what can be said: a label has only a name, its caption, while
        // an image has a name and a description. Other kinds of text, and other controls, give an
        // empty string.
        if (const auto* label = dynamic_cast<const TLabel*>(control_))
            return t == QAccessible::Name ? QString::fromStdString(label->Caption()) : QString();
        if (const auto* image = dynamic_cast<const TImage*>(control_)) {
            if (t == QAccessible::Name)
                return QString::fromStdString(image->AccessibleName());
            if (t == QAccessible::Description)
                return QString::fromStdString(image->AccessibleDescription());
        }
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The menu is looked up at each request, so the action comes and goes with the control's
        // popup menu.
        if (type == QAccessible::ActionInterface && control_->PopupMenu())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override
    {
        return control_->PopupMenu() ? QStringList { showMenuAction() } : QStringList();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        TPopupMenu* menu = control_->PopupMenu();
        // The menu or the client may have gone since the action was listed, and the name may be of
        // another action; each case does nothing.
        if (!menu || name != showMenuAction() || !client_)
            return;
        // There is no mouse position to open at, so the menu opens at the control's top-left
        // corner on the screen.
        const QPoint at = rect().topLeft();
        menu->PopupFor(control_, at.x(), at.y());
    }

    QRect rect() const override
    {
        if (!client_)
            return QRect();
        // The bounds are in the client's coordinates and a screen reader wants the screen's. A
        // control at (10, 20) in a client whose corner is at (300, 200) is reported at (310, 220),
        // its size unchanged.
        const QRect bounds = control_->BoundsRect();
        return QRect(client_->mapToGlobal(bounds.topLeft()), bounds.size());
    }

    QAccessible::Role role() const override
    {
        return dynamic_cast<const TImage*>(control_) ? QAccessible::Graphic
                                                     : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A control whose own flag says visible still counts as invisible while its client is
        // hidden or destroyed.
        state.invisible = !control_->Visible() || !client_ || !client_->isVisible();
        state.offscreen = state.invisible;
        state.readOnly = true;
        return state;
    }

private:
    TGraphicControl* control_;
    QPointer<QWidget> client_;
};

// The ids of the interfaces made so far, by control address. An entry must be erased with its
// control, or a later control at the same address would find the old id.
std::unordered_map<const TGraphicControl*, QAccessible::Id>& Made()
{
    static std::unordered_map<const TGraphicControl*, QAccessible::Id> made;
    return made;
}

}  // namespace

QAccessibleInterface* AccessibleFor(TGraphicControl* control, QWidget* client)
{
    auto found = Made().find(control);
    // Qt may have dropped the interface while the id is still here; the lookup then gives null and
    // a new one takes over the entry.
    if (found != Made().end())
        if (QAccessibleInterface* made = QAccessible::accessibleInterface(found->second))
            return made;
    auto* made = new GraphicControlAccessible(control, client);
    // From registration on, Qt's cache owns the interface, and it is released through its id.
    Made()[control] = QAccessible::registerAccessibleInterface(made);
    return made;
}

void AccessibleDescriptionChanged(TGraphicControl* control)
{
    // No entry means that nothing has asked for this control, so there is no one to tell.
    const auto found = Made().find(control);
    if (found == Made().end())
        return;
    if (QAccessibleInterface* made = QAccessible::accessibleInterface(found->second)) {
        QAccessibleEvent event(made, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleShownChanged(TGraphicControl* control)
{
    const auto found = Made().find(control);
    if (found == Made().end())
        return;
    if (QAccessibleInterface* made = QAccessible::accessibleInterface(found->second)) {
        // Which event is sent depends on the control's present state, so this must be called after
        // the visibility has changed.
        QAccessibleEvent event(
            made, control->Visible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

void ForgetAccessible(TGraphicControl* control)
{
    const auto found = Made().find(control);
    if (found == Made().end())
        return;
    // The interface is deleted only if Qt still knows the id, but the entry goes in either case.
    if (QAccessible::accessibleInterface(found->second))
        QAccessible::deleteAccessibleInterface(found->second);
    Made().erase(found);
}

}  // namespace vcl
