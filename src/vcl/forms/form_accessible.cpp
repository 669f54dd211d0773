// SPDX-License-Identifier: MIT
#include "vcl/forms/form_accessible.h"

#include "vcl/controls/graphic_control.h"
#include "vcl/controls/graphic_control_accessible.h"
#include "vcl/forms/form_window.h"

#include <QAccessibleWidget>

namespace vcl {
namespace {

class FormClientAccessible final : public QAccessibleWidget {
public:
    explicit FormClientAccessible(FormClient* client) : QAccessibleWidget(client) { }

    int childCount() const override { return Painted() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < Painted())
            return AccessibleFor(Client()->GraphicControls()[index], Client());
        return QAccessibleWidget::child(index - Painted());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < Painted(); ++i)
            if (AccessibleFor(Client()->GraphicControls()[i], Client()) == child)
                return i;
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? index : Painted() + index;
    }

private:
    FormClient* Client() const { return static_cast<FormClient*>(widget()); }
    int Painted() const { return int(Client()->GraphicControls().size()); }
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
