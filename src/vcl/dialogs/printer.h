// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/dialogs/pages.h"

#include <memory>
#include <string>

class QPrinter;

namespace vcl {

class TForm;

// The printer the program prints on, as the print dialog last left it in
// this run: the system's printers (through CUPS on Linux), or a PDF file.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    // A document named `title` (the print queue shows it), to draw page by
    // page; null where the printer cannot start one.
    std::unique_ptr<TPages> BeginDoc(const std::string& title);

    QPrinter& Qt() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

TPrinter* Printer();

// Qt's print dialog for Printer(): a printer, its pages and copies, or a PDF
// file. True when the user chose to print.
class TPrintDialog {
public:
    explicit TPrintDialog(TForm* owner) : owner_(owner) { }
    bool Execute();

private:
    TForm* owner_;
};

}  // namespace vcl
