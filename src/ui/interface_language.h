// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/wording.h"
#include "engine/function.h"

#include <string>
#include <string_view>
#include <vector>

// A language the interface speaks: the code its translations go by (Qt's
// qtbase_<code>.qm, the program's :/translations/<code>.qm, made from
// src/ui/translations/<code>.ts), the names its formulas give the functions,
// and the derivation's sentences and numbers, which come from no Qt
// translation. The texts are written in Russian, so Russian needs no
// translation of the program's.
struct InterfaceLanguage {
    const char* code;
    engine::Naming naming;
    const derivation::Wording* derivation;
};

inline constexpr InterfaceLanguage kRussian { "ru", engine::kRussianNaming,
    &derivation::kRussianWording };
inline constexpr InterfaceLanguage kEnglish { "en", engine::kInternationalNaming,
    &derivation::kEnglishWording };

// The language for a desktop whose messages locale (LC_ALL, else
// LC_MESSAGES, else LANG; empty where none is set) is `messagesLocale` and
// whose preferred languages, first first, are `uiLanguages` ("en-US",
// "ru", as QLocale::uiLanguages() gives them): the first of those the
// program speaks, English or Russian; Russian where none is, and for the C
// and POSIX locales, whose LANGUAGE list is not read (as gettext reads it).
const InterfaceLanguage& LanguageFor(
    std::string_view messagesLocale, const std::vector<std::string>& uiLanguages);

// The running desktop's: its environment and Qt's system locale, which on
// Unix reads the LANGUAGE list and the locale variables, and on Windows the
// display language.
const InterfaceLanguage& DesktopLanguage();

// Puts the running application in `language`, before the form is made.
void UseInterfaceLanguage(const InterfaceLanguage& language = DesktopLanguage());

// The language the application was last put in; Russian before that.
const InterfaceLanguage& CurrentLanguage();

// The word a blank part of a formula (an empty entry's) reads as, to a screen
// reader and in a copy, in that language: "пусто".
std::string BlankPartWord();
