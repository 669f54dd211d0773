// SPDX-License-Identifier: MIT
#pragma once

#include "engine/function.h"

#include <array>

namespace vcl {
class TMenuItem;
class TPopupMenu;
}  // namespace vcl

// The items of a window that shows the main window's formula and drives the
// main window from there (the enlarged view, the derivation): n + 1 and
// n − 1 (Ctrl+→, Ctrl+←) and each of the four functions (Ctrl+1 … Ctrl+4),
// each doing what typing that n into the main window's entry and pressing
// that button does. The main window gives them their handlers
// (TForm1::DriveFrom).
struct DrivingItems {
    vcl::TMenuItem* nextN = nullptr;
    vcl::TMenuItem* previousN = nullptr;
    std::array<vcl::TMenuItem*, 4> functions {};  // in the order of engine::Function
};

// Adds them to `menu`, after a line, the functions named in `naming`.
DrivingItems AddDrivingItems(vcl::TPopupMenu& menu, const engine::Naming& naming);
