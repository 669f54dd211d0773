// SPDX-License-Identifier: MIT
// The enlarged view's formula printed and saved: broken to the page's width
// on paper and in a PDF, as the picture it copies in an SVG or a PNG.
#include "ui/formula_document.h"
#include "ui/view_form.h"
#include "vcl/dialogs/message_box.h"
#include "vcl/dialogs/printer.h"
#include "vcl/dialogs/save_dialog.h"

#include <QFileInfo>

using namespace vcl;

namespace {

// In the order the save dialog offers them.
constexpr FormulaFile kFileTypes[] = { FormulaFile::Pdf, FormulaFile::Svg, FormulaFile::Png };

}  // namespace

void TViewForm::Print1Click(TObject*)
{
    if (!HasFormula())
        return;
    TPrintDialog dialog(this);
    if (!dialog.Execute())
        return;
    const std::unique_ptr<TPages> pages = Printer()->BeginDoc(Caption());
    if (!pages) {
        ShowErrorMessage(this, tr("Печать не началась: принтер недоступен.").toStdString());
        return;
    }
    DrawFormulaPages(*pages, formula_);
    if (!pages->End())
        ShowErrorMessage(this, tr("Печать не удалась.").toStdString());
}

std::string TViewForm::SaveTo(const std::string& path, int type)
{
    const FormulaFile format = kFileTypes[std::clamp(type, 0, int(std::size(kFileTypes)) - 1)];
    return SaveFormula(path, format, formula_, breakWidth_, Scale() * PixelRatio(), PixelRatio());
}

// The picture is saved as the view copies it: at the scale on show.
void TViewForm::SaveAs1Click(TObject*)
{
    if (!HasFormula())
        return;
    TSaveDialog dialog(this);
    dialog.SetTitle(tr("Сохранить формулу").toStdString());
    dialog.AddFilter(tr("Документ PDF").toStdString(), "pdf");
    dialog.AddFilter(tr("Рисунок SVG").toStdString(), "svg");
    dialog.AddFilter(tr("Рисунок PNG").toStdString(), "png");
    dialog.SetFileName(render::LeftSide(formula_));
    if (!dialog.Execute())
        return;
    const std::string error = SaveTo(dialog.FileName(), dialog.FilterIndex());
    if (!error.empty())
        ShowErrorMessage(this,
            tr("Файл «%1» не сохранён: %2.")
                .arg(QFileInfo(QString::fromStdString(dialog.FileName())).fileName(),
                    QString::fromStdString(error))
                .toStdString());
}
