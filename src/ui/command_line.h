// SPDX-License-Identifier: MIT
#pragma once

#include "engine/function.h"
#include "ui/interface_language.h"

#include <optional>
#include <string>
#include <vector>

class TForm1;

// The formula the program starts at, as its command line asks for it:
// `kestrin2009 th 13 --large --full-screen --derivation` (or `tanh 13`: the
// names of either naming). No function means the program starts as it does
// without arguments.
struct StartRequest {
    std::optional<engine::Function> function;
    int n = 0;  // 1 to 20 with a function
    bool large = false;  // open the enlarged view
    bool fullScreen = false;  // the enlarged view in full screen (opens it too)
    bool derivation = false;  // open the derivation
};

struct CommandLine {
    enum class Outcome { Start, Help, Wrong };
    Outcome outcome = Outcome::Start;
    StartRequest request;
    std::string error;  // what was wrong, one line, for Outcome::Wrong
};

// Reads the arguments after the program's name, saying what is wrong in
// `language`. Nothing else is taken from them: Qt's own options (-platform,
// ...) are not passed to Qt and are as wrong here as any other unknown one.
CommandLine ReadCommandLine(
    const std::vector<std::string>& arguments, const InterfaceLanguage& language);

// The one usage line in `language`, with its names of the functions:
// "Использование: kestrin2009 [ch|sh|th|cth n ...]", "Usage: kestrin2009
// [cosh|sinh|tanh|coth n ...]".
std::string UsageLine(const InterfaceLanguage& language);
// --help's text: the usage line and a line for each option.
std::string HelpText(const InterfaceLanguage& language);

// Writes text and a line break to the standard error (or the standard output)
// as a terminal shows it; on Windows also from a program started from a
// console, which a windowed program is not attached to.
void SayOnTerminal(const std::string& text, bool error);

// The program entry's part: reads argv into request, or says the usage or
// the help in the desktop's language and gives the status to end the program
// with (2 for a wrong argument, 0 after --help).
std::optional<int> TakeCommandLine(int argc, char* argv[], StartRequest& request);

// Presses the button of the request's function with its n in the entry, as
// typing n and clicking would, before the window is first shown; the view
// and the derivation it asks for open after the window's first paint, over it.
void StartAt(TForm1* form, const StartRequest& request);
