// SPDX-License-Identifier: MIT
#include "ui/interface_language.h"

#include "vcl/forms/application.h"

#include <QCoreApplication>

// Translations must go in first; a word without one comes back as written.
void UseInterfaceLanguage() { vcl::UseTranslations(kInterfaceLanguage); }

std::string BlankPartWord() { return QCoreApplication::translate("TForm1", "пусто").toStdString(); }
