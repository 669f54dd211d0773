// SPDX-License-Identifier: MIT
#pragma once

#include "derivation/formula.h"
#include "derivation/wording.h"

#include <string>
#include <string_view>
#include <vector>

// Where the expansions come from, step by step, for a student: ch x ± sh x
// are e^±x, so (ch x ± sh x)ⁿ are ch(nx) ± sh(nx); Newton's binomial with
// the row of Pascal's triangle expands them; half their sum keeps the even
// terms (ch), half their difference the odd ones (sh); th and cth divide
// one by the other and then numerator and denominator by chⁿx or shⁿx.
namespace derivation {

// A piece of a sentence: words, or (with no words) a formula set in the
// line of text, as "(ch x + sh x)⁷" in "Раскроем (ch x + sh x)⁷ по ...".
struct Phrase {
    std::string words;
    Formula formula;
};
using Sentence = std::vector<Phrase>;

struct Step {
    Sentence sentence;  // short, ends with ":" or "." before its formulas
    std::string row;  // a row of Pascal's triangle on a line of its own ("1 3 3 1"), or empty
    std::vector<Formula> formulas;
};

struct Derivation {
    std::string heading;  // "Вывод формулы th(7x)", "Derivation of tanh(7x)"
    std::string subject;  // "th(7x)"; empty when there is nothing to derive
    std::vector<Step> steps;  // the last formula of the last step is the result
};

// The derivation of `function` of n·x, its sentences in `wording` and its
// functions named by `naming`. For n outside 1..20 (an empty entry gives 0)
// it is one sentence saying that there is nothing to derive, with no
// formulas.
Derivation Derive(
    engine::Function function, int n, const engine::Naming& naming, const Wording& wording);

// The whole derivation as plain UTF-8 text: the heading, then each sentence,
// row and formula on a line of its own, every line ending in "\n".
std::string PlainText(const Derivation& derivation);
// A sentence as one line: its words and its formulas' one-line text.
std::string PlainText(const Sentence& sentence);

}  // namespace derivation
