// SPDX-License-Identifier: MIT
#include "ui/derivation_page.h"

#include "mathset/equation.h"
#include "mathset/paint.h"

#include <memory>

namespace {

// A formula in a sentence is never broken.
constexpr double kUnbroken = 1e9;

}  // namespace

// The layout is made once, here, and the closure shares its ownership, so copies of the figure
// repaint without setting the equation again. The font is captured by reference and must outlive
// each copy of the figure.
vcl::TDocumentFigure FormulaFigure(const mathset::MathFont& font,
    const derivation::Formula& formula, double width, double em, double margin)
{
    auto layout = std::make_shared<const mathset::Layout>(mathset::SetEquation(
        font, derivation::TypesetSides(formula), width, { .em = em, .margin = margin }));
    return { layout->width, layout->height, layout->baseline,
        [&font, layout](QPainter& painter) { mathset::Paint(painter, font, *layout); } };
}

// The order of the phrases is kept, one run for each. `em` reaches only the formulas, since runs
// of words take the document's text face.
std::vector<vcl::TDocumentRun> SentenceRuns(
    const derivation::Sentence& sentence, const mathset::MathFont* font, double em)
{
    std::vector<vcl::TDocumentRun> runs;
    for (const derivation::Phrase& phrase : sentence) {
        // A phrase counts as a formula as soon as it has sides, and its words are then not used.
        if (phrase.formula.sides.empty())
            runs.push_back({ phrase.words, {} });
        else if (!font)
            runs.push_back({ derivation::PlainText(phrase.formula), {} });
        else
            runs.push_back({ "", FormulaFigure(*font, phrase.formula, kUnbroken, em, 0) });
    }
    return runs;
}
