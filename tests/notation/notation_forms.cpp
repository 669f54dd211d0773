// SPDX-License-Identifier: MIT
// Writes every formula the buttons can show (n = 0..20) in the three text
// forms, in both namings, one JSON object a line, for the outside readers in
// readers_test.py.
#include "engine/shown_formula.h"
#include "notation/formula_notation.h"

#include <iostream>
#include <string>

namespace {

// Builders give the raw line, or numerator and denominator, for a function and n; main packs them
// into one Formula, from which all three notations are made. Quoted then turns each text into a
// JSON string.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // JSON needs a backslash before each of these two, so a LaTeX command reaches the reader
        // with its backslash doubled. Other bytes pass unchanged, UTF-8 included, so a text must
        // hold no control characters.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

int main()
{
    for (const engine::Naming& naming : { engine::kRussianNaming, engine::kInternationalNaming })
        for (const engine::Function function : engine::kFunctions)
            for (int n = 0; n <= 20; ++n) {
                engine::ShownFormula formula = engine::Expand(function, n, naming);
                formula.blank = "пусто";
                const std::string name(engine::NameOf(function, naming));
                std::cout << "{\"function\": " << Quoted(name) << ", \"n\": " << n
                          << ", \"text\": " << Quoted(notation::PlainText(formula))
                          << ", \"latex\": " << Quoted(notation::Latex(formula))
                          << ", \"mathml\": " << Quoted(notation::MathML(formula)) << "}\n";
            }
}
