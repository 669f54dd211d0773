// SPDX-License-Identifier: MIT
#include "ui/formula_menu.h"

#include "odf/formula_package.h"
#include "ui/form1.h"
#include "ui/view_form.h"

#include <QCoreApplication>

// Holds the formula menu as one table and turns a row of it into a caption or into clipboard data.
// The enlarged view's CopyWrittenClick walks the table for the row whose viewField is the clicked
// item and hands it, with the formula, to CopiedFormats. That calls the row's writer once and
// gives back pairs of format and data. So a row handled by CopyWrittenClick must have a writer;
// the picture row and those that open a window leave it null.
std::span<const FormulaMenuRow> FormulaMenu()
{
    // A program that knows MathML asks for it by name; LibreOffice pastes
    // an editable formula object from its own two formats (the MathML in
    // an ODF package); on Windows, Word and other math editors read the
    // registered MathML formats. A picture is offered as image/png, as
    // GIMP's own XCF and as SVG; the HTML is a whole document with the
    // MathML as its fragment.
    static const FormulaMenuRow rows[] = {
        { .name = "CopyFormula1",
            .caption = QT_TRANSLATE_NOOP("TForm1", "Копировать формулу"),
            // The desktop's two copy keys (Qt's QKeySequence::Copy).
            .shortCuts = { "Ctrl+C", "Ctrl+Ins" },
            .onClick = &TForm1::CopyWrittenClick,
            .field = &TForm1::CopyFormula1,
            .write = notation::PlainText,
            .formats = { "text/plain" },
            .viewField = &TViewForm::CopyFormula1,
            .onViewClick = &TViewForm::CopyWrittenClick },
        { .name = "CopyLatex1",
            .caption = QT_TRANSLATE_NOOP("TForm1", "Копировать как LaTeX"),
            .onClick = &TForm1::CopyWrittenClick,
            .field = &TForm1::CopyLatex1,
            .write = notation::Latex,
            .formats = { "text/plain" },
            .viewField = &TViewForm::CopyLatex1,
            .onViewClick = &TViewForm::CopyWrittenClick },
        { .name = "CopyMathML1",
            .caption = QT_TRANSLATE_NOOP("TForm1", "Копировать как MathML"),
            .onClick = &TForm1::CopyWrittenClick,
            .field = &TForm1::CopyMathML1,
            .write = notation::MathML,
            .formats = { "application/mathml+xml", "text/html", "text/plain",
                odf::kEmbedSourceFormat, odf::kObjectDescriptorFormat,
#if defined(_WIN32)
                "application/mathml+xml;windows_formatname=\"MathML Presentation\"",
                "application/mathml+xml;windows_formatname=\"MathML\"",
#endif
            },
            .viewField = &TViewForm::CopyMathML1,
            .onViewClick = &TViewForm::CopyWrittenClick },
        { .name = "CopyPicture1",
            .caption = QT_TRANSLATE_NOOP("TForm1", "Копировать изображение"),
            .onClick = &TForm1::CopyPicture1Click,
            .field = &TForm1::CopyPicture1,
            .formats = { "image/png", "image/x-xcf", "image/svg+xml" },
            .viewField = &TViewForm::CopyPicture1,
            .onViewClick = &TViewForm::CopyPicture1Click },
        { .name = "ShowLarge1",
            .caption = QT_TRANSLATE_NOOP("TForm1", "Показать крупно"),
            .shortCuts = { "Ctrl++", "Ctrl+=", "Ctrl+Num++" },
            .separatorBefore = true,
            .onClick = &TForm1::ShowLarge1Click,
            .field = &TForm1::ShowLarge1 },
        { .name = "ShowDerivation1",
            .caption = QT_TRANSLATE_NOOP("TForm1", "Вывод формулы"),
            .shortCuts = { "Ctrl+Shift+D" },
            .onClick = &TForm1::ShowDerivation1Click,
            .field = &TForm1::ShowDerivation1,
            .viewField = &TViewForm::ShowDerivation1 },
    };
    // The span only points at the rows; they are static, so it stays good after the return and
    // each call gives the same ones.
    return rows;
}

// The context must be the one the captions are marked with, or the lookup finds no translation and
// gives the Russian source text. Looked up anew at each call, so the result follows the
// translations installed at that moment.
std::string CaptionOf(const FormulaMenuRow& row)
{
    return QCoreApplication::translate("TForm1", row.caption).toStdString();
}

// Needs a row with a writer: row.write is called without a check, and the picture row has formats
// but no writer.
std::vector<std::pair<std::string, std::string>> CopiedFormats(
    const FormulaMenuRow& row, const engine::ShownFormula& formula)
{
    const std::string text = row.write(formula);
    std::vector<std::pair<std::string, std::string>> formats;
    for (const std::string_view format : row.formats) {
        // Comparing through string_view matches the characters, not the pointers. The package is
        // built from a separate OfficeMathML text, not from the row's own; HTML wraps the row's
        // text, and everything else, the Windows names included, carries it unchanged.
        if (format == odf::kEmbedSourceFormat)
            formats.emplace_back(format, odf::FormulaPackage(notation::OfficeMathML(formula)));
        else if (format == odf::kObjectDescriptorFormat)
            formats.emplace_back(format, odf::FormulaObjectDescriptor());
        else if (format == std::string_view("text/html"))
            formats.emplace_back(format, notation::HtmlDocument(text));
        else
            formats.emplace_back(format, text);
    }
    // In the order of the row's formats: the LaTeX row gives one pair, text/plain.
    return formats;
}
