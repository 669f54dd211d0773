// SPDX-License-Identifier: MIT
#include "ui/end_report.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>

#if defined(_WIN32)
#include <io.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace {

// Set once main has said why it ends (or a handler has): exit() then says no more.
volatile std::sig_atomic_t endSaid = 0;

constexpr char kPrefix[] = "kestrin2009: ended";

struct FatalSignal {
    int number;
    const char* name;
};

// Every signal whose default action ends the process, but SIGKILL and
// SIGSTOP, which no handler sees.
constexpr FatalSignal kFatalSignals[] = {
    { SIGINT, "SIGINT" },
    { SIGILL, "SIGILL" },
    { SIGABRT, "SIGABRT" },
    { SIGFPE, "SIGFPE" },
    { SIGSEGV, "SIGSEGV" },
    { SIGTERM, "SIGTERM" },
#if !defined(_WIN32)
    { SIGHUP, "SIGHUP" },
    { SIGQUIT, "SIGQUIT" },
    { SIGTRAP, "SIGTRAP" },
    { SIGBUS, "SIGBUS" },
    { SIGPIPE, "SIGPIPE" },
    { SIGALRM, "SIGALRM" },
    { SIGUSR1, "SIGUSR1" },
    { SIGUSR2, "SIGUSR2" },
    { SIGXCPU, "SIGXCPU" },
    { SIGXFSZ, "SIGXFSZ" },
    { SIGSYS, "SIGSYS" },
    { SIGVTALRM, "SIGVTALRM" },
#endif
};

// write(2) to the standard error, all of it: async-signal-safe.
void WriteOut(const char* text, std::size_t length)
{
#if defined(_WIN32)
    _write(2, text, static_cast<unsigned>(length));
#else
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
#endif
}

// Appends to a fixed line without the library: in a signal handler nothing
// may allocate or take a lock.
class Line {
public:
    void Add(const char* text)
    {
        while (*text && length_ < sizeof(text_))
            text_[length_++] = *text++;
    }
    void Add(int number)
    {
        char digits[12];
        int count = 0;
        unsigned value = number < 0 ? 0u - static_cast<unsigned>(number) : unsigned(number);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        if (number < 0)
            Add("-");
        while (count > 0) {
            const char digit[2] = { digits[--count], '\0' };
            Add(digit);
        }
    }
    void Write()
    {
        Add("\n");
        WriteOut(text_, length_);
    }

private:
    char text_[160];
    std::size_t length_ = 0;
};

extern "C" void OnFatalSignal(int number)
{
    Line line;
    line.Add(kPrefix);
    line.Add(" by signal ");
    line.Add(number);
    for (const FatalSignal& fatal : kFatalSignals)
        if (fatal.number == number) {
            line.Add(" (");
            line.Add(fatal.name);
            line.Add(")");
        }
    line.Write();
    endSaid = 1;
    // Raised again with its default action: the status (and a core) are the
    // signal's. Blocked while the handler runs, it lands as the handler returns.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void OnTerminate()
{
    std::string what = "std::terminate was called with no exception";
    if (const std::exception_ptr escaped = std::current_exception()) {
        try {
            std::rethrow_exception(escaped);
        } catch (const std::exception& error) {
            what = std::string("an exception escaped: ") + error.what();
        } catch (...) {
            what = "an exception escaped that is no std::exception";
        }
    }
    const std::string line = std::string(kPrefix) + ": " + what + "\n";
    WriteOut(line.data(), line.size());
    std::abort();
}

void OnExit()
{
    if (endSaid)
        return;
    const std::string line = std::string(kPrefix)
        + ": exit() was called before main returned (Qt does so when its display goes away)\n";
    WriteOut(line.data(), line.size());
}

void Catch(int number)
{
#if defined(_WIN32)
    std::signal(number, OnFatalSignal);
#else
    struct sigaction action = {};
    sigaction(number, nullptr, &action);
    if (action.sa_handler == SIG_IGN)  // ignored by whoever started us (nohup): it stays so
        return;
    action = {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // On a stack of its own, so that a stack overflow's SIGSEGV is said too.
    action.sa_flags = SA_ONSTACK;
    sigaction(number, &action, nullptr);
#endif
}

}  // namespace

void ReportEveryEnd()
{
#if !defined(_WIN32)
    static char alternateStack[64 * 1024];
    stack_t stack = {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    sigaltstack(&stack, nullptr);
#endif
    for (const FatalSignal& fatal : kFatalSignals)
        Catch(fatal.number);
    std::set_terminate(OnTerminate);
    std::atexit(OnExit);
}

void SayWhyItEnds(const char* why)
{
    if (why) {
        const std::string line = std::string(kPrefix) + ": " + why + "\n";
        WriteOut(line.data(), line.size());
    }
    endSaid = 1;
}
