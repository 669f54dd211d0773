// SPDX-License-Identifier: MIT
#include "vcl/forms/form_accessible.h"

#include "vcl/controls/graphic_control.h"
#include "vcl/controls/graphic_control_accessible.h"
#include "vcl/forms/form_window.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <vector>

namespace vcl {
namespace {

// A hidden control is not in the tree while it is hidden (the hidden edits
// that keep the texts on show, the cover once the first press has taken it
// away): a screen reader would read them as empty or raw fields.
class FormClientAccessible final : public QAccessibleWidget {
public:
    explicit FormClientAccessible(FormClient* client) : QAccessibleWidget(client) { }

    int childCount() const override { return int(Shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto shown = Shown();
        return index >= 0 && index < int(shown.size()) ? shown[std::size_t(index)] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto shown = Shown();
        const auto found = std::find(shown.begin(), shown.end(), child);
        return found == shown.end() ? -1 : int(found - shown.begin());
    }

private:
    FormClient* Client() const { return static_cast<FormClient*>(widget()); }

    std::vector<QAccessibleInterface*> Shown() const
    {
        std::vector<QAccessibleInterface*> shown;
        for (TGraphicControl* control : Client()->GraphicControls())
            if (control->Visible())
                shown.push_back(AccessibleFor(control, Client()));
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            const auto* widget = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
            if (child && !(widget && widget->isHidden()))
                shown.push_back(child);
        }
        return shown;
    }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object)
{
    if (auto* client = dynamic_cast<FormClient*>(object))
        return new FormClientAccessible(client);
    return nullptr;
}

}  // namespace

void UseFormAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MakeAccessible);
}

}  // namespace vcl
