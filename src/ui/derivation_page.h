// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/derivation.h"
#include "mathset/math_font.h"
#include "vcl/controls/document_view.h"

#include <string>
#include <vector>

// The derivation as a page of a textbook, on the screen (vcl::TDocumentView)
// and on paper (vcl::TPagedDocument) alike: a heading, then each step's
// sentence in a serif face with its formulas set in the line, its row of
// Pascal's triangle, and its formulas set on lines of their own for the
// page's width.

// The sentences' em to the formulas': their capitals stand about 0.7 of a
// formula's digits high; the formulas in a sentence are set at its em.
inline constexpr double kTextToFormula = 0.7;
// Liberation Serif (Debian's fonts-liberation2), or on Windows Times New
// Roman, of the same metrics.
inline constexpr const char* kTextFaces[] = { "Liberation Serif", "Times New Roman" };

// A formula set for `width` layout pixels at the em and margin of `options`.
vcl::TDocumentFigure FormulaFigure(const mathset::MathFont& font,
    const derivation::Formula& formula, double width, double em, double margin);

// The sentence's words, and its formulas set at the text's em with no
// margin; without the math font, the formulas' one-line text.
std::vector<vcl::TDocumentRun> SentenceRuns(
    const derivation::Sentence& sentence, const mathset::MathFont* font, double em);

// The blank round a formula on its own line, in its ems: room for its ink.
inline constexpr double kFigureMargin = 0.2;

// Sets the heading and the steps from `first` to `last` (inclusive) of
// `derivation` on `document`, its formulas at `em` layout pixels.
template <typename Document>
void SetDerivationPage(
    Document& document, const derivation::Derivation& derivation, double em, int first, int last)
{
    const double textEm = kTextToFormula * em;
    const mathset::MathFont* font = mathset::MathFont::Default();
    document.SetTextFace({ std::begin(kTextFaces), std::end(kTextFaces) }, textEm);
    const int width = document.FigureWidth();
    document.AddHeading(derivation.heading);
    if (!font)
        document.AddParagraph(mathset::MathFont::MissingMessage());
    for (int index = first; index <= last && index < int(derivation.steps.size()); ++index) {
        const derivation::Step& step = derivation.steps[std::size_t(index)];
        document.AddBreak();
        document.AddParagraph(
            SentenceRuns(step.sentence, font, textEm), derivation::PlainText(step.sentence));
        if (!step.row.empty())
            document.AddParagraph(step.row);
        for (const derivation::Formula& formula : step.formulas) {
            if (font)
                document.AddFigure(FormulaFigure(*font, formula, width, em, kFigureMargin),
                    derivation::PlainText(formula));
            else
                document.AddParagraph(derivation::PlainText(formula));
        }
    }
}
