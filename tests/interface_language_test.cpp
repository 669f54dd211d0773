// SPDX-License-Identifier: MIT
// The interface's language as the desktop's settings choose it.
#include "ui/interface_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// State: a desktop's messages locale and Qt's list of its preferred
// languages. Action: the language chosen. Expected: English for the first
// of them the program speaks being English, Russian otherwise and for the C
// locale, whose LANGUAGE list gettext does not read either.
TEST(InterfaceLanguage, TheDesktopsFirstLanguageTheProgramSpeaksIsTaken)
{
    struct Case {
        const char* desktop;
        std::string messages;  // LC_ALL, else LC_MESSAGES, else LANG
        std::vector<std::string> uiLanguages;
        const InterfaceLanguage* chosen;
    };
    const Case cases[] = {
        { "an English locale", "en_US.UTF-8", { "en-US", "en" }, &kEnglish },
        { "British English", "en_GB.UTF-8", { "en-GB" }, &kEnglish },
        { "a Russian locale", "ru_RU.UTF-8", { "ru-RU", "ru" }, &kRussian },
        { "LANGUAGE=en over a Russian locale", "ru_RU.UTF-8", { "en" }, &kEnglish },
        { "LANGUAGE=de:en: German is not spoken", "de_DE.UTF-8", { "de", "en" }, &kEnglish },
        { "LANGUAGE=fr:ru:en", "fr_FR.UTF-8", { "fr", "ru", "en" }, &kRussian },
        { "an unknown language alone", "de_DE.UTF-8", { "de-DE", "de" }, &kRussian },
        { "the C locale", "C", { "C" }, &kRussian },
        { "C.UTF-8 with LANGUAGE=en", "C.UTF-8", { "en" }, &kRussian },
        { "POSIX", "POSIX", { "en" }, &kRussian },
        { "no variable set (Windows): its display language", "", { "en-US" }, &kEnglish },
        { "nothing at all", "", {}, &kRussian },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFor(c.messages, c.uiLanguages).code, c.chosen->code) << c.desktop;
}

// Each language names the functions its own way.
TEST(InterfaceLanguage, EachLanguageHasItsNaming)
{
    EXPECT_EQ(engine::NameOf(engine::Function::Cth, kRussian.naming), "cth");
    EXPECT_EQ(engine::NameOf(engine::Function::Cth, kEnglish.naming), "coth");
}

}  // namespace
