// SPDX-License-Identifier: MIT
// The derivation's commands: the steps shown for a press, drawn anew for the
// window's width, the check kept up with the x typed, the whole copied out.
#include "derivation/numeric_check.h"
#include "mathset/equation.h"
#include "mathset/paint.h"
#include "ui/derivation_form.h"
#include "vcl/controls/clipboard.h"

#include <memory>

#include <algorithm>

using namespace vcl;

namespace {

// The band under the steps: the entry's row, then the check's two lines.
constexpr int kGap = 8;
constexpr int kEntryHeight = 26;
constexpr int kEntryWidth = 140;
constexpr int kLabelWidth = 32;
constexpr int kCheckHeight = 40;
constexpr int kBandHeight = kGap + kEntryHeight + kGap + kCheckHeight + kGap;

// The blank round a formula on its own line, in its ems: room for its ink.
constexpr double kFigureMargin = 0.2;
// A formula in a sentence is never broken.
constexpr double kUnbroken = 1e9;

TDocumentFigure Figure(const mathset::MathFont& font, const derivation::Formula& formula,
    double width, const mathset::SetOptions& options)
{
    auto layout = std::make_shared<const mathset::Layout>(
        mathset::SetEquation(font, derivation::TypesetSides(formula), width, options));
    return { layout->width, layout->height, layout->baseline,
        [&font, layout](QPainter& painter) { mathset::Paint(painter, font, *layout); } };
}

// The sentence's words, and its formulas set at the text's em with no margin;
// without the math font, the formulas' one-line text.
std::vector<TDocumentRun> Runs(
    const derivation::Sentence& sentence, const mathset::MathFont* font, double em)
{
    std::vector<TDocumentRun> runs;
    for (const derivation::Phrase& phrase : sentence) {
        if (phrase.formula.sides.empty())
            runs.push_back({ phrase.words, {} });
        else if (!font)
            runs.push_back({ derivation::PlainText(phrase.formula), {} });
        else
            runs.push_back(
                { "", Figure(*font, phrase.formula, kUnbroken, { .em = em, .margin = 0 }) });
    }
    return runs;
}

}  // namespace

void TDerivationForm::ShowDerivation(engine::Function function, int n)
{
    function_ = function;
    n_ = n;
    derivation_ = derivation::Derive(function, n, naming_, wording_);
    SetCaption((derivation_.subject.empty()
            ? tr("Kestrin2009 — вывод формулы")
            : tr("Kestrin2009 — вывод %1").arg(QString::fromStdString(derivation_.subject)))
                   .toStdString());
    laidOutWidth_ = -1;
    Relayout();
    Edit1Change(this);
}

std::string TDerivationForm::DerivationText() const
{
    return derivation::PlainText(derivation_) + Label2->Caption() + "\n";
}

void TDerivationForm::FormResize(TObject*)
{
    const int width = ClientWidth();
    const int height = ClientHeight();
    const int band = std::max(height - kBandHeight, 0);
    Document1->SetBounds(0, 0, width, band);
    Label1->SetBounds(kGap, band + kGap + 4, kLabelWidth, kEntryHeight - 4);
    Edit1->SetBounds(kGap + kLabelWidth, band + kGap, kEntryWidth, kEntryHeight);
    Label2->SetBounds(
        kGap, band + 2 * kGap + kEntryHeight, std::max(width - 2 * kGap, 0), kCheckHeight);
}

void TDerivationForm::Document1Resize(TObject*) { Relayout(); }

// The formulas are set for the document's width at the scale; the page's
// blocks paint them at the screen's resolution.
void TDerivationForm::Relayout()
{
    if (Document1->Width() == laidOutWidth_ && step_ == laidOutStep_)
        return;
    laidOutWidth_ = Document1->Width();
    laidOutStep_ = step_;
    const double em = mathset::kFormulaEm * Scale();
    const double textEm = kTextToFormula * em;
    const mathset::MathFont* font = mathset::MathFont::Default();
    Document1->Clear();
    Document1->SetTextFace({ std::begin(kTextFaces), std::end(kTextFaces) }, textEm);
    const int width = Document1->FigureWidth();
    Document1->AddHeading(derivation_.heading);
    if (!font)
        Document1->AddParagraph(mathset::MathFont::MissingMessage());
    for (const derivation::Step& step : derivation_.steps) {
        Document1->AddBreak();
        Document1->AddParagraph(
            Runs(step.sentence, font, textEm), derivation::PlainText(step.sentence));
        if (!step.row.empty())
            Document1->AddParagraph(step.row);
        for (const derivation::Formula& formula : step.formulas) {
            if (font)
                Document1->AddFigure(
                    Figure(*font, formula, width, { .em = em, .margin = kFigureMargin }),
                    derivation::PlainText(formula));
            else
                Document1->AddParagraph(derivation::PlainText(formula));
        }
    }
}

void TDerivationForm::SetStep(int step)
{
    step_ = std::clamp(step, 0, int(std::size(kScales)) - 1);
    Relayout();
}

void TDerivationForm::ZoomIn1Click(TObject*) { SetStep(step_ + 1); }
void TDerivationForm::ZoomOut1Click(TObject*) { SetStep(step_ - 1); }
void TDerivationForm::ZoomReset1Click(TObject*) { SetStep(kOpeningStep); }

void TDerivationForm::Edit1Change(TObject*)
{
    Label2->SetCaption(derivation::CheckAt(function_, n_, Edit1->Text(), naming_, wording_).text);
}

void TDerivationForm::CopyDerivation1Click(TObject*) { Clipboard()->SetAsText(DerivationText()); }
