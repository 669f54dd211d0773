// SPDX-License-Identifier: MIT
#include "ui/driving_items.h"

#include "vcl/controls/menus.h"

#include <QCoreApplication>

#include <string>

namespace {

// Adds the menu items by which a following window steps n or picks a function. Captions are looked
// up at run time in the "DrivingItems" context, so the translator must be installed before a menu
// is built. The items come back without handlers.
std::string Translated(const char* text)
{
    return QCoreApplication::translate("DrivingItems", text).toStdString();
}

}  // namespace

DrivingItems AddDrivingItems(vcl::TPopupMenu& menu, const engine::Naming& naming)
{
    DrivingItems items;
    menu.AddSeparator();
    items.nextN
        = menu.Add(Translated(QT_TRANSLATE_NOOP("DrivingItems", "Следующее n")), { "Ctrl+Right" });
    items.previousN
        = menu.Add(Translated(QT_TRANSLATE_NOOP("DrivingItems", "Предыдущее n")), { "Ctrl+Left" });
    // Indexed by the function's enum value, as `functions` is, so a new function needs a shortcut
    // here too.
    const char* const keys[] = { "Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4" };
    for (const engine::Function function : engine::kFunctions) {
        const QString name = QString::fromLatin1(engine::NameOf(function, naming));
        items.functions[std::size_t(function)] = menu.Add(
            QCoreApplication::translate("DrivingItems", "Показать %1(nx)").arg(name).toStdString(),
            { keys[std::size_t(function)] });
    }
    return items;
}
