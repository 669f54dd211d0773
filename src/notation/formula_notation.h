// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The formula on show, written out for other programs from the expansion
// texts it was drawn from. Nothing here knows how the formula looks on screen.
namespace notation {

// A formula as the window keeps it: the function's name ("ch", "sh", "th",
// "cth"), n, and its expansion texts ("2*th x", "1+th^2x"): one line, or a
// numerator and a denominator. An empty text is a part left blank; the
// plain text writes the interface's word for the empty ("пусто") there.
struct Formula {
    std::string_view function;
    int n = 0;
    std::string_view line;  // the numerator of a fraction
    std::string_view denominator;
    bool fraction = false;
    std::string_view blank = {};  // the plain text's word for a blank part, the caller's
};

// One line of plain text, the one a screen reader reads:
// "th(2x) = (2·th x) / (1 + th²x)"; a blank part reads as the formula's `blank`.
std::string PlainText(const Formula& formula);

// LaTeX math without delimiters, for amsmath and KaTeX:
// "\operatorname{th}(2x) = \frac{2\operatorname{th}x}{1+\operatorname{th}^{2}x}";
// a blank part is an empty group. A formula wider than a page's line (345 pt
// in 10 pt article class) is broken between terms into aligned lines, "+"
// ending a line and beginning the next.
std::string Latex(const Formula& formula);

// A MathML element in its namespace, with function application and invisible
// times marked, and a thin space between a function and a bare argument; a
// blank part is an empty mrow.
std::string MathML(const Formula& formula);

// `fragment` (markup, UTF-8) as the clipboard's HTML carries it: a whole
// document with the fragment between <!--StartFragment--> and
// <!--EndFragment-->, as browsers and office suites put it there. Chromium's
// editors take a bare <math> as a block and move its first <mi> out of it;
// LibreOffice pastes a bare fragment as nothing.
std::string HtmlDocument(std::string_view fragment);

}  // namespace notation
