// SPDX-License-Identifier: MIT
// The main window driven from the windows that follow it: a step of n or
// another function asked for in the enlarged view or the derivation is a
// press here, with the entry showing the n pressed.
#include "ui/driving_items.h"
#include "ui/form1.h"

#include <algorithm>

using namespace vcl;

namespace {
constexpr int kLowestN = 1;
constexpr int kHighestN = 20;
}  // namespace

vcl::TButton* TForm1::ButtonOf(engine::Function function) const
{
    TButton* const buttons[] = { Button1, Button2, Button3, Button4 };
    return buttons[std::size_t(function)];
}

// n is typed only where there is one: after a press with an empty entry a
// function alone presses with the entry as it is.
void TForm1::PressFor(engine::Function function, int n)
{
    TButton* button = ButtonOf(function);
    if (n > 0)
        Edit1->SetText(std::to_string(std::clamp(n, kLowestN, kHighestN)));
    button->OnClick(button);
}

void TForm1::DriveFrom(const DrivingItems& items)
{
    items.nextN->OnClick = [this](TObject*) { PressFor(shownFunction_, shownN_ + 1); };
    items.previousN->OnClick
        = [this](TObject*) { PressFor(shownFunction_, std::max(shownN_ - 1, kLowestN)); };
    for (std::size_t i = 0; i < items.functions.size(); ++i)
        items.functions[i]->OnClick
            = [this, i](TObject*) { PressFor(engine::kFunctions[i], shownN_); };
}
