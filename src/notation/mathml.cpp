// SPDX-License-Identifier: MIT
#include "notation/broken_lines.h"
#include "notation/expansion_factors.h"
#include "notation/formula_notation.h"
#include "speech/spoken_formula.h"

namespace notation {
namespace {

// Written as character references, so the markup reads the same in any
// encoding a program takes it in.
constexpr std::string_view kApplyFunction = "<mo>&#x2061;</mo>";
// Before a bare argument ("th x") the application carries a thin space of its
// own: browsers give U+2061 no width, and ignore the named widths.
constexpr std::string_view kApplyFunctionSpaced = "<mo rspace=\"0.1667em\">&#x2061;</mo>";
constexpr std::string_view kInvisibleTimes = "<mo>&#x2062;</mo>";
constexpr std::string_view kPlus = "<mo>+</mo>";
constexpr std::string_view kEmpty = "<mrow></mrow>";

void AppendElement(std::string& mathml, std::string_view tag, std::string_view content)
{
    mathml += '<';
    mathml += tag;
    mathml += '>';
    mathml += content;
    mathml += "</";
    mathml += tag;
    mathml += '>';
}

// "2x" as a number times the variable, "x" alone for n = 1.
void AppendArgument(std::string& mathml, std::string_view argument)
{
    const std::size_t variable = argument.find_first_not_of("0123456789");
    if (variable == 0 || variable == std::string_view::npos) {
        AppendElement(mathml, "mi", argument);
        return;
    }
    mathml += "<mrow>";
    AppendElement(mathml, "mn", argument.substr(0, variable));
    mathml += kInvisibleTimes;
    AppendElement(mathml, "mi", argument.substr(variable));
    mathml += "</mrow>";
}

// "ch^18x" as ch to the 18th applied to x.
void AppendFunction(std::string& mathml, const Factor& factor)
{
    mathml += "<mrow>";
    if (factor.exponent.empty()) {
        AppendElement(mathml, "mi", factor.name);
    } else {
        mathml += "<msup>";
        AppendElement(mathml, "mi", factor.name);
        AppendElement(mathml, "mn", factor.exponent);
        mathml += "</msup>";
    }
    mathml += kApplyFunctionSpaced;
    AppendArgument(mathml, factor.argument);
    mathml += "</mrow>";
}

void AppendTerm(std::string& mathml, std::string_view term)
{
    const bool product = term.find(kFactorSeparator) != std::string_view::npos;
    if (product)
        mathml += "<mrow>";
    ForEachPart(term, kFactorSeparator, [&](std::string_view text, std::size_t index) {
        if (index > 0)
            mathml += kInvisibleTimes;
        const Factor factor = ReadFactor(text);
        if (!factor.coefficient.empty())
            AppendElement(mathml, "mn", factor.coefficient);
        else
            AppendFunction(mathml, factor);
    });
    if (product)
        mathml += "</mrow>";
}

// A line's terms with "+" between them, and the "+" a broken line ends with
// and the next begins with again. An empty mrow beside a sign at the end of a
// line, as LaTeX's "{}", keeps it a binary one: LibreOffice reads a "+" with
// nothing after it as an unfinished sum and runs the rows together.
void AppendLine(std::string& mathml, const ExpansionLines& expansion, const linebreak::Line& line)
{
    mathml += "<mrow>";
    if (line.leadingSign) {
        mathml += kEmpty;
        mathml += kPlus;
    }
    for (int i = line.first; i < line.end; ++i) {
        if (i > line.first)
            mathml += kPlus;
        AppendTerm(mathml, expansion.terms[std::size_t(i)]);
    }
    if (line.trailingSign) {
        mathml += kPlus;
        mathml += kEmpty;
    }
    mathml += "</mrow>";
}

// An expansion on one line, or broken as a table of one column aligned to
// the left, a line a row (office suites' MathML import keeps a table's rows
// as lines), `head` (markup) opening the first.
void AppendExpansion(std::string& mathml, const ExpansionLines& expansion, std::string_view head)
{
    if (!expansion.broken) {
        mathml += head;
        AppendLine(mathml, expansion, expansion.lines.front());
        return;
    }
    mathml += "<mtable columnalign=\"left\">";
    for (const linebreak::Line& line : expansion.lines) {
        mathml += "<mtr><mtd>";
        if (line.first == 0 && !head.empty()) {
            mathml += "<mrow>";
            mathml += head;
            AppendLine(mathml, expansion, line);
            mathml += "</mrow>";
        } else {
            AppendLine(mathml, expansion, line);
        }
        mathml += "</mtd></mtr>";
    }
    mathml += "</mtable>";
}

}  // namespace

std::string MathML(const engine::ShownFormula& formula)
{
    const FormulaLines lines = BreakLikeLatex(formula);
    std::string head = "<mrow>";
    AppendElement(head, "mi", NameOf(formula.function, formula.naming));
    head += kApplyFunction;
    head += "<mrow><mo>(</mo>";
    AppendArgument(head, speech::MultipleArgument(formula.n));
    head += "<mo>)</mo></mrow></mrow><mo>=</mo>";
    std::string mathml;
    mathml.reserve(256 + 8 * (formula.line.size() + formula.denominator.size()));
    mathml += "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">";
    if (formula.fraction) {
        mathml += "<mrow>";
        mathml += head;
        mathml += "<mfrac>";
        AppendExpansion(mathml, lines.line, "");
        AppendExpansion(mathml, lines.denominator, "");
        mathml += "</mfrac></mrow>";
    } else if (lines.line.broken) {
        // The left side opens the first row.
        AppendExpansion(mathml, lines.line, head);
    } else {
        mathml += "<mrow>";
        AppendExpansion(mathml, lines.line, head);
        mathml += "</mrow>";
    }
    mathml += "</math>";
    return mathml;
}

// The names are the only identifiers of more than one letter (the variable
// is x): each becomes text.
std::string OfficeMathML(const engine::ShownFormula& formula)
{
    const std::string mathml = MathML(formula);
    constexpr std::string_view kOpen = "<mi>";
    constexpr std::string_view kClose = "</mi>";
    std::string office;
    office.reserve(mathml.size() + mathml.size() / 8);
    std::size_t at = 0;
    for (std::size_t open = mathml.find(kOpen); open != std::string::npos;
         open = mathml.find(kOpen, at)) {
        const std::size_t start = open + kOpen.size();
        const std::size_t close = mathml.find(kClose, start);
        office.append(mathml, at, open - at);
        const std::string_view name = std::string_view(mathml).substr(start, close - start);
        const std::string_view tag = name.size() > 1 ? "mtext" : "mi";
        AppendElement(office, tag, name);
        at = close + kClose.size();
    }
    office.append(mathml, at);
    return office;
}

}  // namespace notation
