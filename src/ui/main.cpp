// SPDX-License-Identifier: MIT
// The program entry.
#include "ui/form1.h"
#include "ui/startup.h"
#include "vcl/forms/application.h"

int main()
{
    if (!vcl::Application->Initialize())
        return 1;
    vcl::Application->CreateForm(Form1);
    PrepareMainForm(Form1);
    vcl::Application->Run();
    return 0;
}
