// SPDX-License-Identifier: MIT
#pragma once

// The language of the whole interface, the program's texts and Qt's own:
// Russian, the language its texts are written in, whatever the desktop's
// locale (LANG, LC_ALL, LANGUAGE are not read).
inline constexpr const char* kInterfaceLanguage = "ru";

#include <string>

// Puts the running application in that language, before the form is made.
void UseInterfaceLanguage();

// The word a blank part of a formula (an empty entry's) reads as, to a screen
// reader and in a copy, in that language: "пусто".
std::string BlankPartWord();
