// SPDX-License-Identifier: MIT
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

void AppendExpansion(std::string& mathml, std::string_view text)
{
    mathml += "<mrow>";
    ForEachPart(text, kTermSeparator, [&](std::string_view term, std::size_t index) {
        if (index > 0)
            mathml += "<mo>+</mo>";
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
    });
    mathml += "</mrow>";
}

}  // namespace

std::string MathML(const engine::ShownFormula& formula)
{
    std::string mathml;
    mathml.reserve(256 + 8 * (formula.line.size() + formula.denominator.size()));
    mathml += "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>";
    mathml += "<mrow>";
    AppendElement(mathml, "mi", NameOf(formula.function, formula.naming));
    mathml += kApplyFunction;
    mathml += "<mrow><mo>(</mo>";
    AppendArgument(mathml, speech::MultipleArgument(formula.n));
    mathml += "<mo>)</mo></mrow></mrow><mo>=</mo>";
    if (formula.fraction) {
        mathml += "<mfrac>";
        AppendExpansion(mathml, formula.line);
        AppendExpansion(mathml, formula.denominator);
        mathml += "</mfrac>";
    } else {
        AppendExpansion(mathml, formula.line);
    }
    mathml += "</mrow></math>";
    return mathml;
}

}  // namespace notation
