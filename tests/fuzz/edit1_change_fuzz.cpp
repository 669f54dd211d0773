// SPDX-License-Identifier: MIT
// Any entry typed into the real form: afterwards it is empty or reads as a
// number from 1 to 20, and a button press with it draws without failing.
#include "offscreen_widgets.h"
#include "rtl/text_to_int.h"
#include "ui/form1.h"
#include "ui/startup.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

QApplication* app = nullptr;
TForm1* form = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Kept to the end of the process: Qt is not to be torn down from exit
    // handlers.
    app = StartOffscreenWidgets("edit1_change_fuzz").release();
    form = new TForm1();
    Form1 = form;
    PrepareMainForm(Form1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string entry(reinterpret_cast<const char*>(data), size);
    Form1->Edit1->SetText(entry);
    const std::string held = Form1->Edit1->Text();
    const int n = TextToInt(held);
    if (!held.empty() && (n < 1 || n > 20))
        std::abort();
    Form1->Button3Click(Form1->Button3);
    return 0;
}
