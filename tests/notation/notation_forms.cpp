// SPDX-License-Identifier: MIT
// Writes every formula the buttons can show (n = 0..20) in the three text
// forms, one JSON object a line, for the outside readers in readers_test.py.
#include "engine/expansion.h"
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

struct Function {
    const char* name;
    std::string (*line)(int);
    std::string (*denominator)(int);
};

}  // namespace

int main()
{
    const Function functions[] = {
        { "ch", engine::ChExpansion, nullptr },
        { "sh", engine::ShExpansion, nullptr },
        { "th", engine::ThNumerator, engine::ThDenominator },
        { "cth", engine::CthNumerator, engine::CthDenominator },
    };
    for (const Function& function : functions) {
        for (int n = 0; n <= 20; ++n) {
            const std::string line = function.line(n);
            // A fraction can have an empty denominator too, as cth does at n = 0, so the flag in
            // the formula comes from the pointer and not from this text.
            const std::string denominator = function.denominator ? function.denominator(n) : "";
            const notation::Formula formula { function.name, n, line, denominator,
                function.denominator != nullptr, "пусто" };
            std::cout << "{\"function\": " << Quoted(function.name) << ", \"n\": " << n
                      << ", \"text\": " << Quoted(notation::PlainText(formula))
                      << ", \"latex\": " << Quoted(notation::Latex(formula))
                      << ", \"mathml\": " << Quoted(notation::MathML(formula)) << "}\n";
        }
    }
}
