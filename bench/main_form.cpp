// SPDX-License-Identifier: MIT
#include "main_form.h"

#include "ui/form1.h"
#include "ui/startup.h"

// Builds the form once, setting Form1 before PrepareMainForm runs, and never deletes it.
TForm1& MainForm()
{
    static TForm1* form = [] {
        auto* made = new TForm1();
        Form1 = made;
        PrepareMainForm(made);
        return made;
    }();
    return *form;
}
