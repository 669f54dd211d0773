// SPDX-License-Identifier: MIT
// The command line: a formula to start at and the windows to open on it.
#include "ui/command_line.h"

#include "ui/form1.h"
#include "ui/view_form.h"

#include "derivation/wording.h"

#include <QTranslator>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Turns the program's arguments into a StartRequest, or into a message and an exit status, and
// later carries the request out on the main form. TakeCommandLine comes first: it has
// ReadCommandLine judge the arguments, prints an error or the help through SayOnTerminal, and
// fills the caller's request only when the program is to start. StartAt then needs a form whose
// buttons and entry already exist; it presses the button at once and leaves the other windows
// until after the first paint.
constexpr int kLowestN = 1;
constexpr int kHighestN = 20;

// The command line is read before Qt's application starts and its
// translations with it, so its texts are translated here, by a translator of
// their own, in the desktop's language.
class Texts {
public:
    // Only a reference to the language is kept, so the language must outlive this object.
    explicit Texts(const InterfaceLanguage& language) : language_(language)
    {
        loaded_ = translator_.load(QString::fromLatin1(language.code), ":/translations");
    }

    // `text` in the language, its "%1".. filled with `pieces` (in one pass,
    // so that an argument holding a "%2" stays as it was typed).
    std::string operator()(const char* text, const std::vector<std::string>& pieces = {}) const
    {
        // The translator gives an empty string for a text it does not know, so one test below
        // covers both a missing entry and a translation that did not load.
        const QString translated = loaded_ ? translator_.translate("CommandLine", text) : QString();
        return derivation::Filled(
            translated.isEmpty() ? std::string(text) : translated.toStdString(), pieces);
    }

    std::string Quoted(const std::string& argument) const
    {
        // The quotation marks are a translatable text themselves, so each language can have its
        // own.
        return (*this)(QT_TRANSLATE_NOOP("CommandLine", "«%1»"), { argument });
    }

    // The language's names of the four functions.
    std::vector<std::string> Names() const
    {
        // The names come in the order of engine::kFunctions, and the messages rely on it for %1 to
        // %4.
        std::vector<std::string> names;
        for (const engine::Function function : engine::kFunctions)
            names.emplace_back(NameOf(function, language_.naming));
        return names;
    }

private:
    const InterfaceLanguage& language_;
    QTranslator translator_;
    bool loaded_ = false;  // Russian, the texts' own language, has no translation
};

// A function by its name in either naming: a lesson may be typed either way.
std::optional<engine::Function> FunctionNamed(const std::string& text)
{
    for (const engine::Naming& naming : { engine::kRussianNaming, engine::kInternationalNaming })
        if (const auto function = engine::FunctionNamed(text, naming))
            return function;
    return std::nullopt;
}

// n as decimal digits only, within 1..20 (no sign, no spaces, no hex).
bool ReadN(const std::string& text, int& n)
{
    // Two characters at most keep the sum at 99 or less, so it cannot overflow. A leading zero
    // passes: 07 is 7, but 007 is refused for its length.
    if (text.empty() || text.size() > 2)
        return false;
    // n is written while the digits are read, so a refusal can leave a number in it: 21 returns
    // false with n at 21.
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
    // Starts from a fresh CommandLine, so nothing read before the error goes out with it.
    CommandLine line;
    line.outcome = CommandLine::Outcome::Wrong;
    line.error = "kestrin2009: " + std::move(error);
    return line;
}

}  // namespace

// Options and words may be mixed in any order; the words are judged only after the loop. So "foo
// --help" gives the help, while an unknown option before --help is reported as an error.
CommandLine ReadCommandLine(
    const std::vector<std::string>& arguments, const InterfaceLanguage& language)
{
    const Texts said(language);
    CommandLine line;
    StartRequest& request = line.request;
    std::vector<std::string> words;
    std::string firstOption;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            line.outcome = CommandLine::Outcome::Help;
            return line;
        }
        // Points at the request's field for a known option, so that one assignment serves all
        // three; null means it is not one of them.
        bool* option = argument == "--large" ? &request.large
            : argument == "--full-screen"    ? &request.fullScreen
            : argument == "--derivation"     ? &request.derivation
                                             : nullptr;
        if (option) {
            *option = true;
            // Remembered for the message about options given without a formula, which names the
            // first one typed.
            if (firstOption.empty())
                firstOption = argument;
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A negative number such as -5 ends here too, as an unknown option. A lone "-" is too
            // short for the test above and counts as a word.
            return Wrong(said(QT_TRANSLATE_NOOP("CommandLine", "неизвестный параметр %1"),
                { said.Quoted(argument) }));
        } else {
            words.push_back(argument);
        }
    }
    // No words and no options is a plain start: the outcome is Start already and the function
    // stays empty.
    if (words.empty()) {
        if (!firstOption.empty())
            return Wrong(said(QT_TRANSLATE_NOOP("CommandLine", "%1 — только вместе с функцией и n"),
                { said.Quoted(firstOption) }));
        return line;
    }
    const std::optional<engine::Function> function = FunctionNamed(words[0]);
    if (!function) {
        // The four names fill %1 to %4, so the quoted word has to be added last to become %5.
        std::vector<std::string> pieces = said.Names();
        pieces.push_back(said.Quoted(words[0]));
        return Wrong(
            said(QT_TRANSLATE_NOOP("CommandLine", "функция — %1, %2, %3 или %4, а не %5"), pieces));
    }
    if (words.size() < 2)
        return Wrong(said(
            QT_TRANSLATE_NOOP("CommandLine", "после функции нужно n, целое число от 1 до 20")));
    // Writes straight into the request; on a refusal that request is dropped, as Wrong returns
    // another.
    if (!ReadN(words[1], request.n))
        return Wrong(said(QT_TRANSLATE_NOOP("CommandLine", "n — целое число от 1 до 20, а не %1"),
            { said.Quoted(words[1]) }));
    if (words.size() > 2)
        return Wrong(said(
            QT_TRANSLATE_NOOP("CommandLine", "лишний аргумент %1"), { said.Quoted(words[2]) }));
    // Set only after every check has passed, so a request with a function has its n within 1 to
    // 20.
    request.function = function;
    // Full screen implies the enlarged view, which lets StartAt test large alone.
    request.large = request.large || request.fullScreen;
    return line;
}

std::string UsageLine(const InterfaceLanguage& language)
{
    const Texts said(language);
    const std::vector<std::string> names = said.Names();
    return said(QT_TRANSLATE_NOOP("CommandLine",
                    "Использование: kestrin2009 [%1|%2|%3|%4 n [--large] [--full-screen] "
                    "[--derivation]]"),
        names);
}

std::string HelpText(const InterfaceLanguage& language)
{
    const Texts said(language);
    std::vector<std::string> names = said.Names();
    const std::string help = said(QT_TRANSLATE_NOOP("CommandLine",
                                      "Показывает разложения %1(nx), %2(nx), %3(nx) и %4(nx), n от "
                                      "1 до 20.\n"
                                      "  %1|%2|%3|%4 n   начать с этой формулы (как после нажатия "
                                      "кнопки)\n"
                                      "  --large          открыть её крупно, в отдельном окне\n"
                                      "  --full-screen    открыть её крупно во весь экран\n"
                                      "  --derivation     открыть вывод формулы\n"
                                      "  --help           показать эту справку"),
        names);
    return UsageLine(language) + "\n" + help;
}

// On Windows a console gets UTF-16 and a file or pipe gets the UTF-8 bytes unchanged; with no
// usable handle the text falls through to the C stream, the only way elsewhere.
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
    // GetConsoleMode succeeds only for a console, which is what tells it from a file or a pipe;
    // the mode itself is not used.
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // The first call only measures. The byte count is passed, so no closing zero is counted:
        // "н" and the line break are 3 bytes and give a length of 2.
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
    const InterfaceLanguage& language = DesktopLanguage();
    // argc may be 0, and then argv + 1 would lie past argv + argc, so the range is built only when
    // there are arguments.
    const CommandLine line = ReadCommandLine(
        argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>(),
        language);
    switch (line.outcome) {
    case CommandLine::Outcome::Wrong:
        // Errors go to the standard error with the usage line; the help, being asked for, goes to
        // the standard output.
        SayOnTerminal(line.error + "\n" + UsageLine(language), true);
        return 2;
    case CommandLine::Outcome::Help:
        SayOnTerminal(HelpText(language), false);
        return 0;
    case CommandLine::Outcome::Start:
        break;
    }
    // Reached only for Start, so the caller's request is left untouched in the other cases.
    request = line.request;
    return std::nullopt;
}

void StartAt(TForm1* form, const StartRequest& request)
{
    // Indexed by the value of engine::Function, so the buttons must stand in the order of its
    // enumerators.
    vcl::TButton* const buttons[] = { form->Button1, form->Button2, form->Button3, form->Button4 };
    if (request.function) {
        vcl::TButton* button = buttons[std::size_t(*request.function)];
        // The entry is filled before the handler is called, in the order a user would type and
        // click.
        form->Edit1->SetText(std::to_string(request.n));
        button->OnClick(button);
    }
    if (!request.large && !request.derivation)
        return;
    // Opened once the main window is up, so that they come up over it.
    form->RunAfterFirstPaint([form, request] {
        // The request is the lambda's own copy, so the caller's may be gone by now; the form is a
        // bare pointer and must still exist. With both windows asked for, the enlarged view is
        // opened last.
        if (request.derivation)
            form->ShowDerivation1->Click();
        if (request.large) {
            form->ShowLarge1->Click();
            // The view is asked for only after the click that opens it, and full screen is skipped
            // if there is none.
            if (TViewForm* view = form->View(); view && request.fullScreen)
                view->SetFullScreen(true);
        }
    });
}
