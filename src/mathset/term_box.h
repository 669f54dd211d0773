// SPDX-License-Identifier: MIT
#pragma once

#include "mathset/atoms.h"
#include "mathset/box.h"
#include "mathset/math_font.h"

#include <string_view>
#include <vector>

namespace mathset {

// One run of text shaped as a word, at `scale` of the base size (a
// superscript's forms when below 1).
Box SetRun(const MathFont& font, std::string_view text, double scale = 1);

// Atoms side by side with TeX's spaces between them; a superscript at the
// font's script size, after its base's italic correction, raised by the
// font's superscript shift (and further where its ink would come below the
// font's lowest superscript bottom), the font's space after a script
// following it.
Box SetAtoms(const MathFont& font, const std::vector<Atom>& atoms);

// A term of the expansion texts' grammar.
inline Box SetTerm(const MathFont& font, std::string_view text)
{
    return SetAtoms(font, ReadTerm(text));
}

}  // namespace mathset
