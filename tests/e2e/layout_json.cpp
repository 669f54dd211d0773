// SPDX-License-Identifier: MIT
// Writes where the main form puts its window and controls, as the program
// makes it, for the end-to-end tests: they read the layout from this file
// rather than repeating its numbers.
//   layout_json <file>
#include "offscreen_widgets.h"
#include "ui/form1.h"
#include "ui/startup.h"

#include <cstdio>
#include <fstream>
#include <utility>

namespace {

template <typename Bounded> void Write(std::ofstream& out, const char* name, const Bounded& b)
{
    out << "  \"" << name << "\": [" << b.Left() << ", " << b.Top() << ", " << b.Width() << ", "
        << b.Height() << "]";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: layout_json <file>\n");
        return 2;
    }
    const auto application = StartOffscreenWidgets("layout_json");
    TForm1 form;
    PrepareMainForm(&form);
    const std::pair<const char*, const vcl::TControl*> controls[] = {
        { "Label1", form.Label1 },
        { "Edit1", form.Edit1 },
        { "Label2", form.Label2 },
        { "Label3", form.Label3 },
        { "Button1", form.Button1 },
        { "Button2", form.Button2 },
        { "Button3", form.Button3 },
        { "Button4", form.Button4 },
        { "Edit2", form.Edit2 },
        { "Edit3", form.Edit3 },
        { "ScrollBar1", form.ScrollBar1 },
        { "Image1", form.Image1 },
        { "Label4", form.Label4 },
        { "Image2", form.Image2 },
        { "Label5", form.Label5 },
    };
    std::ofstream out(argv[1]);
    out << "{\n";
    Write(out, "Form1", form);
    for (const auto& [name, control] : controls) {
        out << ",\n";
        Write(out, name, *control);
    }
    out << "\n}\n";
    return out.good() ? 0 : 1;
}
