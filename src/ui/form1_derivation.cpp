// SPDX-License-Identifier: MIT
// The derivation of the formula on show: opened from the formula area's menu
// or by Ctrl+Shift+D, following every press while it is open.
#include "ui/derivation_form.h"
#include "ui/form1.h"

using namespace vcl;

TDerivationForm* TForm1::Derivation() const
{
    return derivation_ && derivation_->Visible() ? derivation_.get() : nullptr;
}

// A window closed earlier is made anew. It opens centred on the main
// window's screen, two thirds as wide and four fifths as high.
void TForm1::ShowDerivation1Click(TObject*)
{
    if (TDerivationForm* open = Derivation()) {
        open->BringToFront();
        return;
    }
    derivation_ = std::make_unique<TDerivationForm>();
    DriveFrom(derivation_->Driving);
    PlaceOnThisScreen(*derivation_, { 2, 3 }, { 4, 5 });
    derivation_->ShowDerivation(shownFunction_, shownN_);
    derivation_->Show();
    derivation_->BringToFront();
}

void TForm1::FollowInDerivation()
{
    if (TDerivationForm* open = Derivation())
        open->ShowDerivation(shownFunction_, shownN_);
}
