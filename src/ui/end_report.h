// SPDX-License-Identifier: MIT
#pragma once

// Whichever way the program ends, it says why on the standard error in one
// line that starts "kestrin2009: ended", so that an end nobody asked for
// (a crash, a signal, a library's exit()) leaves a word behind:
//   kestrin2009: ended: the main window was closed
//   kestrin2009: ended by signal 11 (SIGSEGV)
//   kestrin2009: ended: an exception escaped: <its text>
//   kestrin2009: ended: exit() was called before main returned ...
// A signal's line is written with async-signal-safe calls only, and the
// signal is raised again with its default action, so the exit status and
// a core dump are what they would have been. SIGKILL cannot be caught.

// Installs the handlers; once, first thing in main.
void ReportEveryEnd();

// main's own end, said as "kestrin2009: ended: " and `why`; with why null
// nothing is written (the caller said it already). Either way exit() after
// it is main's return, and says nothing more.
void SayWhyItEnds(const char* why);
