// SPDX-License-Identifier: MIT
// The enlarged view of the formula on show: opened from the formula area's
// menu or by Ctrl++, following every press while it is open.
#include "render/shown_formula.h"
#include "ui/derivation_form.h"
#include "ui/form1.h"
#include "ui/view_form.h"

#include <utility>

using namespace vcl;

TForm1::~TForm1() = default;

engine::ShownFormula TForm1::ShownFormula()
{
    const bool fraction = Button1->Tag() == kModeFraction;
    return { shownFunction_, shownN_, Edit2->Text(), fraction ? Edit3->Text() : "", fraction,
        naming_, blank_ };
}

TViewForm* TForm1::View() const { return view_ && view_->Visible() ? view_.get() : nullptr; }

// A view closed earlier is made anew: it remembers nothing. It opens at two
// thirds of the screen the main window is on, centred.
void TForm1::ShowLarge1Click(TObject*)
{
    if (TViewForm* open = View()) {
        open->BringToFront();
        return;
    }
    view_ = std::make_unique<TViewForm>();
    view_->ShowDerivation1->OnClick = Handler(this, &TForm1::ShowDerivation1Click);
    DriveFrom(view_->Driving);
    PlaceOnThisScreen(*view_, { 2, 3 }, { 2, 3 });
    view_->ShowFormula(ShownFormula());
    view_->Show();
    view_->BringToFront();
}

void TForm1::PlaceOnThisScreen(TForm& window, Share across, Share down) const
{
    const QRect screen = MonitorWorkArea();
    const int width = screen.width() * across.parts / across.of;
    const int height = screen.height() * down.parts / down.of;
    window.SetBounds(screen.x() + (screen.width() - width) / 2,
        screen.y() + (screen.height() - height) / 2, width, height);
}

void TForm1::FollowLater()
{
    if ((!View() && !Derivation()) || std::exchange(followQueued_, true))
        return;
    RunQueued([this] { FollowNow(); });
}

void TForm1::FollowNow()
{
    if (!std::exchange(followQueued_, false))
        return;
    FollowInView();
    FollowInDerivation();
}

void TForm1::FollowInView()
{
    if (TViewForm* open = View())
        open->ShowFormula(ShownFormula());
}
