// SPDX-License-Identifier: MIT
// The derivation's commands: the steps shown for a press, drawn anew for the
// window's width, the check kept up with the x typed, the whole copied out.
#include "derivation/numeric_check.h"
#include "mathset/equation.h"
#include "ui/derivation_form.h"
#include "ui/derivation_page.h"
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
constexpr int kCheckHeight = 56;  // three lines
constexpr int kBandHeight = kGap + kEntryHeight + kGap + kCheckHeight + kGap;

}  // namespace

void TDerivationForm::ShowDerivation(engine::Function function, int n)
{
    function_ = function;
    n_ = n;
    derivation_ = derivation::Derive(function, n, naming_, wording_);
    shownStep_ = 0;
    SetCaptionForStep();
    laidOutWidth_ = -1;
    FormResize(this);
    Relayout();
    Edit1Change(this);
}

void TDerivationForm::SetCaptionForStep()
{
    const QString subject = QString::fromStdString(derivation_.subject);
    QString caption = subject.isEmpty() ? tr("Kestrin2009 — вывод формулы")
                                        : tr("Kestrin2009 — вывод %1").arg(subject);
    if (stepping_ && !subject.isEmpty())
        caption = tr("%1, шаг %2 из %3").arg(caption).arg(shownStep_ + 1).arg(StepCount());
    SetCaption(caption.toStdString());
}

std::string TDerivationForm::DerivationText() const
{
    return derivation::PlainText(derivation_) + Label2->Caption() + "\n";
}

// The controls fill the client area. While they still reach past a client
// area that has shrunk, it shows scroll bars for them and is the smaller by
// those; once they fit, the bars go and it is whole again, and nothing raises
// OnResize then: so once the scroll area has looked again, the controls are
// put again where the client area is not the size they were put for.
void TDerivationForm::FormResize(TObject*)
{
    const bool check = CheckShown();
    Label1->SetVisible(check);
    Edit1->SetVisible(check);
    Label2->SetVisible(check);
    const int width = ClientWidth();
    const int height = ClientHeight();
    const int band = check ? std::max(height - kBandHeight, 0) : height;
    Document1->SetBounds(0, 0, width, band);
    Label1->SetBounds(kGap, band + kGap + 4, kLabelWidth, kEntryHeight - 4);
    Edit1->SetBounds(kGap + kLabelWidth, band + kGap, kEntryWidth, kEntryHeight);
    Label2->SetBounds(
        kGap, band + 2 * kGap + kEntryHeight, std::max(width - 2 * kGap, 0), kCheckHeight);
    RunQueued([this, width, height] {
        if (ClientWidth() != width || ClientHeight() != height)
            FormResize(this);
    });
}

void TDerivationForm::Document1Resize(TObject*) { Relayout(); }

// The formulas are set for the document's width at the scale; the page's
// blocks paint them at the screen's resolution. Step by step, the page holds
// the step on show alone.
void TDerivationForm::Relayout()
{
    const int shownStep = stepping_ ? shownStep_ : -1;
    if (Document1->Width() == laidOutWidth_ && step_ == laidOutStep_
        && shownStep == laidOutShownStep_)
        return;
    laidOutWidth_ = Document1->Width();
    laidOutStep_ = step_;
    laidOutShownStep_ = shownStep;
    Document1->Clear();
    SetDerivationPage(*Document1, derivation_, mathset::kFormulaEm * Scale(),
        stepping_ ? shownStep_ : 0, stepping_ ? shownStep_ : StepCount() - 1);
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

// Esc leaves full screen, and closes the window when it is not full screen.
void TDerivationForm::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift)
{
    EscapeLeavesFullScreenOrCloses(Key, Shift);
}

void TDerivationForm::FullScreen1Click(TObject*) { SetFullScreen(!FullScreen()); }

void TDerivationForm::StepByStep1Click(TObject*)
{
    stepping_ = !stepping_;
    StepByStep1->SetChecked(stepping_);
    NextStep1->SetEnabled(stepping_);
    PreviousStep1->SetEnabled(stepping_);
    ShowStep(0);
}

void TDerivationForm::ShowStep(int step)
{
    shownStep_ = std::clamp(step, 0, std::max(StepCount() - 1, 0));
    SetCaptionForStep();
    FormResize(this);
    Relayout();
}

void TDerivationForm::NextStep1Click(TObject*) { ShowStep(shownStep_ + 1); }
void TDerivationForm::PreviousStep1Click(TObject*) { ShowStep(shownStep_ - 1); }
