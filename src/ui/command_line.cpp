// SPDX-License-Identifier: MIT
// The command line: a formula to start at and the windows to open on it.
#include "ui/command_line.h"

#include "ui/form1.h"
#include "ui/view_form.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr int kLowestN = 1;
constexpr int kHighestN = 20;
const char* const kFunctions[] = { "ch", "sh", "th", "cth" };

// The texts are written before Qt and its translations start, so they are
// Russian as written.
std::string Quoted(const std::string& argument) { return "«" + argument + "»"; }

bool IsFunction(const std::string& text)
{
    for (const char* function : kFunctions)
        if (text == function)
            return true;
    return false;
}

// n as decimal digits only, within 1..20 (no sign, no spaces, no hex).
bool ReadN(const std::string& text, int& n)
{
    if (text.empty() || text.size() > 2)
        return false;
    n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    return n >= kLowestN && n <= kHighestN;
}

CommandLine Wrong(std::string error)
{
    CommandLine line;
    line.outcome = CommandLine::Outcome::Wrong;
    line.error = "kestrin2009: " + std::move(error);
    return line;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    StartRequest& request = line.request;
    std::vector<std::string> words;
    std::string firstOption;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            line.outcome = CommandLine::Outcome::Help;
            return line;
        }
        bool* option = argument == "--large" ? &request.large
            : argument == "--full-screen"    ? &request.fullScreen
            : argument == "--derivation"     ? &request.derivation
                                             : nullptr;
        if (option) {
            *option = true;
            if (firstOption.empty())
                firstOption = argument;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return Wrong("неизвестный параметр " + Quoted(argument));
        } else {
            words.push_back(argument);
        }
    }
    if (words.empty()) {
        if (!firstOption.empty())
            return Wrong(Quoted(firstOption) + " — только вместе с функцией и n");
        return line;
    }
    if (!IsFunction(words[0]))
        return Wrong("функция — ch, sh, th или cth, а не " + Quoted(words[0]));
    if (words.size() < 2)
        return Wrong("после функции нужно n, целое число от 1 до 20");
    if (!ReadN(words[1], request.n))
        return Wrong("n — целое число от 1 до 20, а не " + Quoted(words[1]));
    if (words.size() > 2)
        return Wrong("лишний аргумент " + Quoted(words[2]));
    request.function = words[0];
    request.large = request.large || request.fullScreen;
    return line;
}

std::string UsageLine()
{
    return "Использование: kestrin2009 [ch|sh|th|cth n [--large] [--full-screen] [--derivation]]";
}

std::string HelpText()
{
    return UsageLine()
        + "\n"
          "Показывает разложения ch(nx), sh(nx), th(nx) и cth(nx), n от 1 до 20.\n"
          "  ch|sh|th|cth n   начать с этой формулы (как после нажатия кнопки)\n"
          "  --large          открыть её крупно, в отдельном окне\n"
          "  --full-screen    открыть её крупно во весь экран\n"
          "  --derivation     открыть вывод формулы\n"
          "  --help           показать эту справку";
}

void SayOnTerminal(const std::string& text, bool error)
{
    const std::string line = text + "\n";
#ifdef _WIN32
    // A windowed program has no console of its own: with its output handed
    // to a file or a pipe it writes there, started from a console it writes
    // to that console, in UTF-16, which every code page shows.
    const DWORD which = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if ((handle == nullptr || handle == INVALID_HANDLE_VALUE)
        && AttachConsole(ATTACH_PARENT_PROCESS))
        handle = CreateFileW(
            L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        const int length
            = MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0);
        std::wstring wide(std::size_t(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), wide.data(), length);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr);
        return;
    }
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(handle, line.data(), DWORD(line.size()), &written, nullptr);
        return;
    }
#endif
    std::FILE* stream = error ? stderr : stdout;
    std::fputs(line.c_str(), stream);
    std::fflush(stream);
}

std::optional<int> TakeCommandLine(int argc, char* argv[], StartRequest& request)
{
    const CommandLine line = ReadCommandLine(
        argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>());
    switch (line.outcome) {
    case CommandLine::Outcome::Wrong:
        SayOnTerminal(line.error + "\n" + UsageLine(), true);
        return 2;
    case CommandLine::Outcome::Help:
        SayOnTerminal(HelpText(), false);
        return 0;
    case CommandLine::Outcome::Start:
        break;
    }
    request = line.request;
    return std::nullopt;
}

void StartAt(TForm1* form, const StartRequest& request)
{
    vcl::TButton* const buttons[] = { form->Button1, form->Button2, form->Button3, form->Button4 };
    for (std::size_t i = 0; i < std::size(kFunctions); ++i)
        if (request.function == kFunctions[i]) {
            form->Edit1->SetText(std::to_string(request.n));
            buttons[i]->OnClick(buttons[i]);
        }
    if (!request.large && !request.derivation)
        return;
    // Opened once the main window is up, so that they come up over it.
    form->RunAfterFirstPaint([form, request] {
        if (request.derivation)
            form->ShowDerivation1->Click();
        if (request.large) {
            form->ShowLarge1->Click();
            if (TViewForm* view = form->View(); view && request.fullScreen)
                view->SetFullScreen(true);
        }
    });
}
