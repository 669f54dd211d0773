// SPDX-License-Identifier: MIT
#pragma once

#include "engine/shown_formula.h"

#include <string>
#include <string_view>

// The formula on show, written out for other programs from the expansion
// texts it was drawn from. Nothing here knows how the formula looks on screen.
namespace notation {

// One line of plain text, the one a screen reader reads:
// "th(2x) = (2·th x) / (1 + th²x)"; a blank part reads as the formula's `blank`.
std::string PlainText(const engine::ShownFormula& formula);

// LaTeX math without delimiters, for amsmath and KaTeX:
// "\operatorname{th}(2x) = \frac{2\operatorname{th}x}{1+\operatorname{th}^{2}x}";
// a blank part is an empty group. A formula wider than a page's line (345 pt
// in 10 pt article class) is broken between terms into aligned lines, "+"
// ending a line and beginning the next.
std::string Latex(const engine::ShownFormula& formula);

// A MathML element in its namespace, with function application and invisible
// times marked, and a thin space between a function and a bare argument; a
// blank part is an empty mrow. A formula the LaTeX breaks is broken at the
// same terms into the rows of a one-column table aligned to the left.
std::string MathML(const engine::ShownFormula& formula);

// The MathML as LibreOffice's formula object holds it, the function names
// as <mtext>: LibreOffice reads an <mi> name as an identifier, which its
// export to Word's .docx leaves for Word to set in italic, and an <mtext>
// as text, which it exports as normal text, upright.
std::string OfficeMathML(const engine::ShownFormula& formula);

// `fragment` (markup, UTF-8) as the clipboard's HTML carries it: a whole
// document with the fragment between <!--StartFragment--> and
// <!--EndFragment-->, as browsers and office suites put it there. Chromium's
// editors take a bare <math> as a block and move its first <mi> out of it;
// LibreOffice pastes a bare fragment as nothing.
std::string HtmlDocument(std::string_view fragment);

}  // namespace notation
