// SPDX-License-Identifier: MIT
#pragma once

#include "render/shown_formula.h"

#include <string>

namespace vcl {
class TPages;
}

// The formula on show with its left side as a document: printed, or saved.

// Sets it for the pages' width at the formula area's size (96 layout pixels
// to an inch) and draws it at the top of the first page; one taller than a
// page is drawn smaller, to fit it.
void DrawFormulaPages(vcl::TPages& pages, const engine::ShownFormula& formula);

enum class FormulaFile { Pdf, Svg, Png };

// Writes the formula at `path` as `format`, whole or not at all (a failure
// leaves nothing there); gives the reason, in the interface's words, when
// it could not, else nothing. A PDF is the printed page (A4), its text the
// math font's, embedded; an SVG or a PNG is the picture as the view copies
// it: set for `width` layout pixels, drawn at `ratio` device pixels to one,
// and as large as on a screen of `screenRatio`.
std::string SaveFormula(const std::string& path, FormulaFile format,
    const engine::ShownFormula& formula, int width, double ratio, double screenRatio);
