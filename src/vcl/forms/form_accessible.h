// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// Lets a screen reader see what a form paints itself: the form's client area
// has its labels and images as accessible children, in the order they were
// made, before the controls that have windows (which Qt describes itself);
// a control that is hidden is left out while it is hidden.
// Once per application, before a screen reader looks.
void UseFormAccessibility();

}  // namespace vcl
