// SPDX-License-Identifier: MIT
#include "ui/formula_document.h"

#include "mathset/equation.h"
#include "mathset/paint.h"
#include "ui/formula_picture.h"
#include "vcl/dialogs/pages.h"
#include "vcl/dialogs/saved_file.h"

#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

// Puts one formula on pages or into a file. SaveFormula branches on the format: a PDF goes through
// DrawFormulaPages, as pages from any other caller do, while SVG and PNG are two halves of one
// DrawCopiedPicture result. DrawFormulaPages sets the layout first and scales only the painter, so
// shrinking never changes the line breaks.
void DrawFormulaPages(vcl::TPages& pages, const engine::ShownFormula& formula)
{
    const mathset::Layout layout = SetShownFormula(formula, int(pages.Width()));
    pages.PaintWith([&](QPainter& painter) {
        // Never above 1, so a small formula is not enlarged: a layout 1250 high on pages 1000 high
        // gives 0.8. The floor of 1.0 keeps an empty layout from dividing by zero.
        const double fit = std::min({ 1.0, pages.Width() / std::max(layout.width, 1.0),
            pages.Height() / std::max(layout.height, 1.0) });
        painter.scale(fit, fit);
        if (const mathset::MathFont* font = mathset::MathFont::Default())
            mathset::Paint(painter, *font, layout);
        else
            painter.drawText(QRectF(0, 0, layout.width, layout.height), Qt::AlignCenter,
                QString::fromStdString(mathset::MathFont::MissingMessage()));
    });
}

std::string SaveFormula(const std::string& path, FormulaFile format,
    const engine::ShownFormula& formula, int width, double ratio, double screenRatio)
{
    if (format == FormulaFile::Pdf) {
        vcl::TSavedFile file(path);
        if (QIODevice* device = file.Device()) {
            const auto writer
                = vcl::PdfWriter(*device, "Kestrin2009 — " + render::LeftSide(formula));
            vcl::TPages pages(*writer);
            DrawFormulaPages(pages, formula);
            if (pages.End())
                file.Commit();
            else
                file.Abandon();
        }
        // A null Device() skips the drawing and comes straight here.
        return file.Error();
    }
    const CopiedPicture picture = DrawCopiedPicture(formula, width, ratio, screenRatio);
    if (format == FormulaFile::Svg)
        return vcl::SaveBytes(path, picture.svg);
    return vcl::SavePng(path, *picture.bitmap, screenRatio);
}
