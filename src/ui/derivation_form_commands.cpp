// SPDX-License-Identifier: MIT
// The derivation's commands: the steps shown for a press, drawn anew for the
// window's width, the check kept up with the x typed, the whole copied out.
#include "derivation/numeric_check.h"
#include "render/equation_layout.h"
#include "ui/derivation_form.h"
#include "vcl/controls/clipboard.h"
#include "vcl/raster/bitmap_canvas.h"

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

}  // namespace

void TDerivationForm::ShowDerivation(const std::string& function, int n)
{
    function_ = function;
    n_ = n;
    derivation_ = derivation::Derive(function, n);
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

// The pictures are drawn at the screen's resolution times the scale, so the
// typesetter's glyphs are drawn at that size; the formulas are broken for the
// document's width in the formula area's pixels.
void TDerivationForm::Relayout()
{
    const int width = int(Document1->ContentWidth() / kScale);
    const double ratio = Document1->ScreenRatio();
    if (width == laidOutWidth_ && ratio == laidOutRatio_)
        return;
    laidOutWidth_ = width;
    laidOutRatio_ = ratio;
    Document1->Clear();
    Document1->AddParagraph(derivation_.heading);
    for (const derivation::Step& step : derivation_.steps) {
        Document1->AddParagraph(derivation::PlainText(step.sentence));
        if (!step.row.empty())
            Document1->AddParagraph(step.row);
        for (const derivation::Formula& formula : step.formulas) {
            const render::SetEquation set
                = render::SetEquationFor(derivation::TypesetSides(formula), width);
            TBitmapCanvas picture(set.width, set.height, kScale * ratio);
            render::DrawSetEquation(picture, set, 0, 0);
            Document1->AddPicture(picture, derivation::PlainText(formula));
        }
    }
}

void TDerivationForm::Edit1Change(TObject*)
{
    Label2->SetCaption(derivation::CheckAt(function_, n_, Edit1->Text()).text);
}

void TDerivationForm::CopyDerivation1Click(TObject*) { Clipboard()->SetAsText(DerivationText()); }
