// SPDX-License-Identifier: MIT
#pragma once

#include "linebreak/line_breaker.h"
#include "notation/formula_notation.h"

#include <string_view>
#include <vector>

// Where the written forms break a formula wider than a page's line: between
// terms, by the Russian rule ("+" ends a line and begins the next), at the
// widths the LaTeX form sets in (latex_widths.h), so that the LaTeX and the
// MathML break at the same terms.
namespace notation {

// An expansion's terms and the lines they are set in; `broken` false (and
// one line of all the terms) where the expansion fits as it is.
struct ExpansionLines {
    std::vector<std::string_view> terms;
    std::vector<linebreak::Line> lines;
    bool broken = false;
};

// The formula's expansion (a fraction's numerator) and denominator in lines.
// A broken sum's first line follows the left side; a fraction's parts are
// broken each on its own, under the left side.
struct FormulaLines {
    ExpansionLines line;
    ExpansionLines denominator;
};

FormulaLines BreakLikeLatex(const engine::ShownFormula& formula);

}  // namespace notation
