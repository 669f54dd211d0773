// SPDX-License-Identifier: MIT
// The derivation printed and saved: as pages of a textbook, its check at the
// x typed last, in a PDF alike; and as the plain text its copy is.
#include "mathset/equation.h"
#include "ui/derivation_form.h"
#include "ui/derivation_page.h"
#include "vcl/dialogs/message_box.h"
#include "vcl/dialogs/paged_document.h"
#include "vcl/dialogs/pages.h"
#include "vcl/dialogs/printer.h"
#include "vcl/dialogs/save_dialog.h"
#include "vcl/dialogs/saved_file.h"

#include <QFileInfo>
#include <QPdfWriter>

using namespace vcl;

namespace {

// Sends the derivation to a printer, a PDF or a text file. Printing and PDF share PrintDerivation,
// which sets all the steps anew for the page's width, so the window's zoom and step by step mode
// do not affect them; text is what DerivationText gives. Each takes the check from Label2's
// caption, as Edit1Change last left it.
constexpr int kPdf = 0;
// Compared with the save dialog's FilterIndex, so these numbers and the order of the AddFilter
// calls belong together.
constexpr int kText = 1;

// The whole derivation at the formula area's size, and the check last.
void PrintDerivation(
    TPages& pages, const derivation::Derivation& derivation, const std::string& check)
{
    TPagedDocument document(pages.Width());
    // The last step is an inclusive index: 5 steps give 0 to 4. The size is made an int before 1
    // is taken off, so no steps give -1 and not a huge unsigned number.
    SetDerivationPage(
        document, derivation, mathset::kFormulaEm, 0, int(derivation.steps.size()) - 1);
    document.AddBreak();
    document.AddParagraph(check);
    document.Print(pages);
}

}  // namespace

void TDerivationForm::Print1Click(TObject*)
{
    TPrintDialog dialog(this);
    if (!dialog.Execute())
        return;
    const std::unique_ptr<TPages> pages = Printer()->BeginDoc(Caption());
    if (!pages) {
        ShowErrorMessage(this, tr("Печать не началась: принтер недоступен.").toStdString());
        return;
    }
    PrintDerivation(*pages, derivation_, Label2->Caption());
    if (!pages->End())
        ShowErrorMessage(this, tr("Печать не удалась.").toStdString());
}

std::string TDerivationForm::SaveTo(const std::string& path, int type)
{
    // Any type other than kText is saved as PDF.
    if (type == kText)
        return SaveBytes(path, DerivationText());
    TSavedFile file(path);
    if (QIODevice* device = file.Device()) {
        const auto writer = PdfWriter(*device, derivation_.heading);
        TPages pages(*writer);
        PrintDerivation(pages, derivation_, Label2->Caption());
        // The pages are ended before the file is committed, and a failed end abandons it.
        if (pages.End())
            file.Commit();
        else
            file.Abandon();
    }
    return file.Error();
}

void TDerivationForm::SaveAs1Click(TObject*)
{
    TSaveDialog dialog(this);
    dialog.SetTitle(tr("Сохранить вывод").toStdString());
    dialog.AddFilter(tr("Документ PDF").toStdString(), "pdf");
    dialog.AddFilter(tr("Текст").toStdString(), "txt");
    // With nothing derived the subject is empty, and a general word serves as the name.
    dialog.SetFileName(
        derivation_.subject.empty() ? tr("вывод").toStdString() : derivation_.subject);
    if (!dialog.Execute())
        return;
    const std::string error
        = SaveTo(dialog.FileName(), dialog.FilterIndex() == kText ? kText : kPdf);
    // Both pieces go into one arg call, so a %2 in a file name is left as it is.
    if (!error.empty())
        ShowErrorMessage(this,
            tr("Файл «%1» не сохранён: %2.")
                .arg(QFileInfo(QString::fromStdString(dialog.FileName())).fileName(),
                    QString::fromStdString(error))
                .toStdString());
}
