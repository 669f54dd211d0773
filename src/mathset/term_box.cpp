// SPDX-License-Identifier: MIT
#include "mathset/term_box.h"

#include <algorithm>

namespace mathset {

// Turns shaped glyphs into boxes whose y grows downward from the baseline. SetRun scales one run,
// and SetAtoms joins such runs left to right, with box.width serving as the pen position
// throughout.
Box SetRun(const MathFont& font, std::string_view text, double scale)
{
    Box box;
    for (const ShapedGlyph& shaped : font.Shape(text, scale < 1)) {
        const InkBox ink = font.Ink(shaped.index);
        box.glyphs.push_back({ shaped.index, shaped.x * scale, -shaped.y * scale, scale });
        // A glyph whose ink has no height still advances the width but leaves ascent and descent
        // alone.
        if (ink.top > ink.bottom) {
            box.ascent = std::max(box.ascent, (ink.top + shaped.y) * scale);
            box.descent = std::max(box.descent, -(ink.bottom + shaped.y) * scale);
        }
        box.width += shaped.advance * scale;
    }
    return box;
}

Box SetAtoms(const MathFont& font, const std::vector<Atom>& atoms)
{
    const MathConstants& constants = font.Constants();
    Box box;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom& atom = atoms[i];
        if (i > 0)
            box.width += SpaceBetween(atoms[i - 1].kind, atom.kind);
        const Box base = SetRun(font, atom.text);
        box.Add(base, box.width, 0);
        box.width += base.width;
        if (atom.superscript.empty())
            continue;
        const double italic
            = base.glyphs.empty() ? 0 : font.ItalicCorrection(base.glyphs.back().index);
        const Box raised = SetRun(font, atom.superscript, constants.scriptScale);
        // The larger bound wins: with a shift of 0.36, a lowest bottom of 0.12 and a descent of
        // 0.3, max(0.36, 0.42) raises by 0.42, leaving the ink 0.12 above the baseline.
        const double shift = std::max(
            constants.superscriptShiftUp, constants.superscriptBottomMin + raised.descent);
        box.Add(raised, box.width + italic, -shift);
        box.width += italic + raised.width + constants.spaceAfterScript;
    }
    return box;
}

}  // namespace mathset
