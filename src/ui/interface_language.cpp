// SPDX-License-Identifier: MIT
#include "ui/interface_language.h"

#include "vcl/forms/application.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>

namespace {

// Only UseInterfaceLanguage changes this. It keeps an address, so the language passed there must
// outlive its use, as the two constants do.
const InterfaceLanguage* current = &kRussian;

// "C.UTF-8" is cut to "C"; an empty name is not a C locale.
bool IsCLocale(std::string_view locale)
{
    const std::string_view name = locale.substr(0, locale.find('.'));
    return name == "C" || name == "POSIX";
}

// "en-US", "en_US.UTF-8", "en" are English.
std::string_view LanguageCode(std::string_view language)
{
    return language.substr(0, language.find_first_of("-_.@"));
}

// Unset and empty read alike, so an empty LC_ALL lets LC_MESSAGES or LANG decide.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

const InterfaceLanguage& LanguageFor(
    std::string_view messagesLocale, const std::vector<std::string>& uiLanguages)
{
    if (IsCLocale(messagesLocale))
        return kRussian;
    // The list's order decides, and unknown languages are passed over: "de-DE", "en-US", "ru"
    // gives English.
    for (const std::string& language : uiLanguages) {
        const std::string_view code = LanguageCode(language);
        if (code == kEnglish.code)
            return kEnglish;
        if (code == kRussian.code)
            return kRussian;
    }
    return kRussian;
}

const InterfaceLanguage& DesktopLanguage()
{
    std::string messages;
    // The first variable with a value wins; later ones are not read.
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        if (messages.empty())
            messages = Variable(name);
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return LanguageFor(messages, languages);
}

void UseInterfaceLanguage(const InterfaceLanguage& language)
{
    vcl::UseTranslations(language.code);
    current = &language;
}

const InterfaceLanguage& CurrentLanguage() { return *current; }

std::string BlankPartWord() { return QCoreApplication::translate("TForm1", "пусто").toStdString(); }
