// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/controls/object.h"

#include <Qt>

namespace vcl {

// The keys and mouse buttons held, as the events of the forms take them.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

}  // namespace vcl
