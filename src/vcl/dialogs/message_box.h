// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vcl {

class TForm;

// A message box over `owner` with the error icon, the main window's caption
// as its own and the one button "OK", waiting until it is closed. Ctrl+C in
// it copies its text.
void ShowErrorMessage(TForm* owner, const std::string& message);

}  // namespace vcl
