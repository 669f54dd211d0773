// SPDX-License-Identifier: MIT
// The program entry.
#include "ui/form1.h"
#include "ui/startup.h"
#include "vcl/forms/application.h"

// The command line is not read, but main has the arguments Qt's Windows entry
// point (WinMain) passes on: with MinGW, Qt's headers rename main to qMain,
// which that entry point calls as qMain(int, char**).
int main(int /*argc*/, char* /*argv*/[])
{
    if (!vcl::Application->Initialize())
        return 1;
    vcl::Application->CreateForm(Form1);
    PrepareMainForm(Form1);
    vcl::Application->Run();
    return 0;
}
