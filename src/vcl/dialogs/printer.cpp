// SPDX-License-Identifier: MIT
#include "vcl/dialogs/printer.h"

#include "vcl/forms/form.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace vcl {

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) { }

TPrinter::~TPrinter() = default;

std::unique_ptr<TPages> TPrinter::BeginDoc(const std::string& title)
{
    printer_->setDocName(QString::fromStdString(title));
    // Margins of 2 cm at least, as a PDF saved has them, so that a page
    // printed is the page saved: a printer's own are those of the area it
    // can reach, often a few millimetres (wider ones set up in the print
    // dialog stay).
    const QMarginsF chosen = printer_->pageLayout().margins(QPageLayout::Millimeter);
    const auto atLeast = [](double margin) { return std::max(margin, kPageMarginMillimetres); };
    printer_->setPageMargins(QMarginsF(atLeast(chosen.left()), atLeast(chosen.top()),
                                 atLeast(chosen.right()), atLeast(chosen.bottom())),
        QPageLayout::Millimeter);
    auto pages = std::make_unique<TPages>(*printer_);
    if (!pages->Begun())
        return nullptr;
    return pages;
}

// Made at its first use, when the application is there, and kept with it so
// that it goes before Qt does.
TPrinter* Printer()
{
    static TPrinter* printer = nullptr;
    if (!printer) {
        printer = new TPrinter;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            delete printer;
            printer = nullptr;
        });
    }
    return printer;
}

bool TPrintDialog::Execute()
{
    QPrintDialog dialog(&Printer()->Qt(), owner_ ? owner_->Window() : nullptr);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace vcl
