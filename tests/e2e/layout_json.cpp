// SPDX-License-Identifier: MIT
// Writes where the main form puts its window and controls, as the program
// makes it, for the end-to-end tests: they read the layout from this file
// rather than repeating its numbers. The formula area's menu goes in as its
// size and its items in order (name, caption, shortcuts, whether it needs
// the formula, the formats it copies out, its bounds in the menu). The
// derivation's window goes in as its x entry, its top counted from the
// client area's foot (the band under the steps keeps its height as the
// window changes).
//   layout_json <file>
#include "offscreen_widgets.h"
#include "ui/derivation_form.h"
#include "ui/form1.h"
#include "ui/formula_menu.h"
#include "ui/startup.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string QuotedList(const std::vector<std::string>& texts)
{
    std::string list = "[";
    for (const std::string& text : texts)
        list += (list.size() > 1 ? ", " : "") + Quoted(text);
    return list + "]";
}

std::string Bounds(const QRect& r)
{
    return "[" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ", "
        + std::to_string(r.width()) + ", " + std::to_string(r.height()) + "]";
}

// The menu as the style lays it out at scale 1, before it is first opened.
void WriteFormulaMenu(std::ofstream& out, const TForm1& form)
{
    QMenu* menu = form.PopupMenu1->Menu();
    menu->ensurePolished();
    out << "  \"PopupMenu1\": {\"bounds\": " << Bounds(QRect(QPoint(), menu->sizeHint()))
        << ", \"items\": [";
    const auto rows = FormulaMenu();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FormulaMenuRow& row = rows[i];
        const vcl::TMenuItem* item = form.PopupMenu1->Items(int(i));
        std::vector<std::string> shortCuts;
        for (const QKeySequence& sequence : item->Action()->shortcuts())
            shortCuts.push_back(sequence.toString(QKeySequence::PortableText).toStdString());
        out << (i ? "," : "") << "\n    {\"name\": " << Quoted(row.name)
            << ", \"caption\": " << Quoted(item->Caption())
            << ", \"shortcuts\": " << QuotedList(shortCuts)
            << ", \"needs_formula\": " << (row.needsFormula ? "true" : "false")
            << ", \"formats\": " << QuotedList({ row.formats.begin(), row.formats.end() })
            << ", \"bounds\": " << Bounds(menu->actionGeometry(item->Action())) << "}";
    }
    out << "]}";
}

// The band as the form lays it out once shown at a size of its own.
void WriteDerivationBand(std::ofstream& out)
{
    TDerivationForm form;
    form.SetBounds(0, 0, 800, 600);
    form.Show();
    QCoreApplication::processEvents();
    const int foot = form.ClientHeight();
    const vcl::TControl& entry = *form.Edit1;
    out << "  \"TDerivationForm\": {\"Edit1\": "
        << Bounds(QRect(entry.Left(), entry.Top() - foot, entry.Width(), entry.Height())) << "}";
}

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
    out << ",\n";
    WriteFormulaMenu(out, form);
    out << ",\n";
    WriteDerivationBand(out);
    out << "\n}\n";
    return out.good() ? 0 : 1;
}
