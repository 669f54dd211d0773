// SPDX-License-Identifier: MIT
// Every way the program can end says why on the standard error: each case
// runs in a child process (a death test) that installs the reports as the
// program's main does and then ends in its own way.
#include "ui/end_report.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#if !defined(_WIN32)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The signal raised again with its default action: the parent sees the
// process killed by it, as it would have been without the handler.
#if defined(_WIN32)
// The C runtime ends a process on a signal's default action with status 3.
auto KilledBy(int) { return testing::ExitedWithCode(3); }
#else
auto KilledBy(int number) { return testing::KilledBySignal(number); }
#endif

[[noreturn]] void Raise(int number)
{
    ReportEveryEnd();
    std::raise(number);
    std::_Exit(99);  // not reached: the signal ends the process
}

// Deep enough to overflow any stack; each frame keeps its bytes.
int Recurse(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return frame[0] != 0 || depth > 0 ? Recurse(depth + 1) + frame[0] : 0;
}

[[noreturn]] void Throw(const char* what) { throw std::runtime_error(what); }

// An exception that leaves a noexcept function ends in std::terminate, as one
// that leaves an event handler or main would; gtest catches any other.
void Escape(const char* what) noexcept { Throw(what); }

class EndReport : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EndReport, AFatalSignalIsSaidByNameAndStillEndsTheProcess)
{
    struct Case {
        int number;
        const char* said;
    };
    const Case cases[]
        = { { SIGSEGV, "kestrin2009: ended by signal .+ \\(SIGSEGV\\)" },
              { SIGABRT, "kestrin2009: ended by signal .+ \\(SIGABRT\\)" },
              { SIGTERM, "kestrin2009: ended by signal .+ \\(SIGTERM\\)" },
              { SIGINT, "kestrin2009: ended by signal .+ \\(SIGINT\\)" },
              { SIGFPE, "kestrin2009: ended by signal .+ \\(SIGFPE\\)" },
#if !defined(_WIN32)
              { SIGHUP, "kestrin2009: ended by signal 1 \\(SIGHUP\\)" },
              { SIGPIPE, "kestrin2009: ended by signal 13 \\(SIGPIPE\\)" },
              { SIGBUS, "kestrin2009: ended by signal .+ \\(SIGBUS\\)" },
#endif
          };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        EXPECT_EXIT(Raise(c.number), KilledBy(c.number), c.said);
    }
}

#if !defined(_WIN32)
// What the seen-and-not-reproduced ends may have been: a real fault, a
// stack overflow (its handler runs on a stack of its own), a write into a
// pipe nobody reads, the session's hangup.
TEST_F(EndReport, RealFaultsAreSaidToo)
{
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            // A page that may be read but not written: no null pointer
            // for the compiler (or a sanitizer) to see.
            void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            *static_cast<volatile int*>(page) = 1;
        },
        testing::KilledBySignal(SIGSEGV), "ended by signal 11 \\(SIGSEGV\\)");
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            std::exit(Recurse(1));
        },
        testing::KilledBySignal(SIGSEGV), "ended by signal 11 \\(SIGSEGV\\)");
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            int ends[2];
            if (pipe(ends) != 0)
                std::_Exit(98);
            close(ends[0]);
            static_cast<void>(write(ends[1], "x", 1));
            std::_Exit(99);
        },
        testing::KilledBySignal(SIGPIPE), "ended by signal 13 \\(SIGPIPE\\)");
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            kill(getpid(), SIGHUP);
            std::_Exit(99);
        },
        testing::KilledBySignal(SIGHUP), "ended by signal 1 \\(SIGHUP\\)");
}

// A signal its starter ignores (nohup) stays ignored.
TEST_F(EndReport, AnIgnoredSignalStaysIgnored)
{
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            ReportEveryEnd();
            std::raise(SIGHUP);
            SayWhyItEnds("still here");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "kestrin2009: ended: still here");
}
#endif

TEST_F(EndReport, AnEscapedExceptionIsSaidWithItsText)
{
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            Escape("no room left");
        },
        KilledBy(SIGABRT),
        "kestrin2009: ended: an exception escaped: no room left\n"
        "kestrin2009: ended by signal .+ \\(SIGABRT\\)");
}

// Qt ends the program with exit(1) from inside its message loop when the
// display goes away: the line says exit() came before main's end.
TEST_F(EndReport, AnExitBeforeMainReturnsIsSaid)
{
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            std::exit(1);
        },
        testing::ExitedWithCode(1),
        "kestrin2009: ended: exit\\(\\) was called before main returned");
}

// main's own end is its line alone: exit() after it adds nothing.
TEST_F(EndReport, MainsOwnEndIsSaidOnce)
{
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            SayWhyItEnds("the main window was closed");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^kestrin2009: ended: the main window was closed\n$");
    EXPECT_EXIT(
        {
            ReportEveryEnd();
            SayWhyItEnds(nullptr);
            std::exit(1);
        },
        testing::ExitedWithCode(1), "^$");
}

}  // namespace
