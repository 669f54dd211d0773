// SPDX-License-Identifier: MIT
// The program entry.
#include "ui/command_line.h"
#include "ui/end_report.h"
#include "ui/form1.h"
#include "ui/interface_language.h"
#include "ui/startup.h"
#include "vcl/forms/application.h"

#include <QGuiApplication>

// main has the arguments Qt's Windows entry point (WinMain) passes on: with
// MinGW, Qt's headers rename main to qMain, which that entry point calls as
// qMain(int, char**). Qt itself is not given them (command_line.h).
int main(int argc, char* argv[])
{
    ReportEveryEnd();
    StartRequest start;
    if (const auto status = TakeCommandLine(argc, argv, start)) {
        SayWhyItEnds(nullptr);  // its usage, or what was wrong with the command line
        return *status;
    }
    // The desktop finds the menu entry, its name and icon by this name
    // (Wayland's app id, the startup notification), whatever the program's file
    // is called.
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrin2009"));
    if (!vcl::Application->Initialize()) {
        SayWhyItEnds(nullptr);  // it said why
        return 1;
    }
    UseInterfaceLanguage();
    vcl::Application->CreateForm(Form1);
    PrepareMainForm(Form1);
    StartAt(Form1, start);
    vcl::Application->Run();
    SayWhyItEnds("the main window was closed");
    return 0;
}
