// SPDX-License-Identifier: MIT
#pragma once

#include "engine/shown_formula.h"
#include "notation/formula_notation.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

class TForm1;
class TViewForm;

namespace vcl {
class TMenuItem;
class TObject;
}  // namespace vcl

// One item of the formula area's menu. The menu is made from these rows, in
// their order (TForm1::PopupMenu1->Items(i) is row i), and so is the
// enlarged view's, each item there bound to its row; the tests and the
// layout file the end-to-end tests read go by them too.
struct FormulaMenuRow {
    const char* name;  // the item's name, as the form's field and in the layout file
    const char* caption;  // marked QT_TRANSLATE_NOOP("TForm1", ...); the menu shows its translation
    // "Ctrl+C", "Ctrl+Shift+D", "Ctrl+Num++" (the keypad's plus): the menu
    // shows the first; each runs the item from every control of the window.
    std::vector<const char*> shortCuts {};
    bool separatorBefore = false;
    // Disabled until the first command takes the cover away.
    bool needsFormula = true;
    void (TForm1::*onClick)(vcl::TObject* Sender) = nullptr;
    vcl::TMenuItem* TForm1::*field = nullptr;  // where the form keeps the item, if it does
    // For TForm1::CopyWrittenClick: the writer of the text it copies out.
    std::string (*write)(const engine::ShownFormula& formula) = nullptr;
    // The MIME types the item puts on the clipboard; none for an item that
    // opens a window.
    std::vector<const char*> formats {};
    // The enlarged view's item of the row, where the view has one (every
    // copy does): the view's field for it, and its handler there (none for
    // an item the main window gives its handler).
    vcl::TMenuItem* TViewForm::*viewField = nullptr;
    void (TViewForm::*onViewClick)(vcl::TObject* Sender) = nullptr;
};

std::span<const FormulaMenuRow> FormulaMenu();

// The row's caption as the menus show it: in the interface's language.
std::string CaptionOf(const FormulaMenuRow& row);

// What a text copy row puts on the clipboard for `formula`: in each of the
// row's formats the text its writer wrote, but for LibreOffice's formula
// object (made of the MathML).
std::vector<std::pair<std::string, std::string>> CopiedFormats(
    const FormulaMenuRow& row, const engine::ShownFormula& formula);
