// SPDX-License-Identifier: MIT
#include "derivation/derivation.h"

#include "engine/expansion.h"
#include "render/shown_formula.h"

#include <utility>

namespace derivation {
namespace {

// Builds the worked derivation of a hyperbolic function of n·x as a heading and a list of steps,
// each a sentence with its formulas, and flattens it to text. Derive checks n, takes the four
// opening steps from TheExponentials, then appends either one half-sum or half-difference step or
// the four steps of TheQuotient. Formulas are put together from terms, sums and sides; sentences
// come from the wording's patterns, filled by Said. All of them start with the default naming of
// Formula, and NameAll replaces it in one pass that has to come after the last step is added.
constexpr int kLowestN = 1;
// A term's coefficient is an int. At n = 20 the largest is C(20, 10) = 184756, far inside its
// range; C(34, 17) = 2333606220 would no longer fit in 32 bits.
constexpr int kHighestN = 20;

enum class Terms { All, Even, Odd };

// Compares two truths, whether k is even and whether even ones are wanted. For k = 3 the first is
// false, so Odd takes it (false == false) and Even does not; k = 0 counts as even.
bool Takes(Terms terms, int k)
{
    return terms == Terms::All || (k % 2 == 0) == (terms == Terms::Even);
}

using engine::Function;

Term PowerTerm(Function function, int exponent)
{
    return Term { false, 1, { Power(function, exponent) } };
}

Sum Single(Factor factor) { return Sum { Term { false, 1, { std::move(factor) } } }; }

// ch x + sh x, or ch x − sh x.
Sum ChAndSh(bool minus)
{
    Sum sum { PowerTerm(Function::Ch, 1), PowerTerm(Function::Sh, 1) };
    sum[1].minus = minus;
    return sum;
}

// ch(nx) + sh(nx), or ch(nx) − sh(nx).
Sum MultiplesOfChAndSh(int n, bool minus)
{
    Sum sum = Single(Multiple(Function::Ch, n));
    sum.push_back(Term { minus, 1, { Multiple(Function::Sh, n) } });
    return sum;
}

// The terms C(n, k)·chⁿ⁻ᵏx·shᵏx of (ch x ± sh x)ⁿ that `terms` takes, the
// odd ones with "−" when the sum is a difference.
Sum BinomialTerms(int n, Terms terms, bool difference)
{
    Sum sum;
    for (int k = 0; k <= n; ++k) {
        if (!Takes(terms, k))
            continue;
        // The k-th term of the difference holds (−sh x)ᵏ, so the minus survives for odd k alone: n
        // = 3 gives ch³x − 3·ch²x·sh x + 3·ch x·sh²x − sh³x.
        Term term { difference && k % 2 == 1, engine::Binomial(n, k), {} };
        // A power of zero is left out, not written as a factor: k = 0 leaves chⁿx alone and k = n
        // leaves shⁿx alone.
        if (n - k > 0)
            term.factors.push_back(Power(Function::Ch, n - k));
        if (k > 0)
            term.factors.push_back(Power(Function::Sh, k));
        sum.push_back(std::move(term));
    }
    return sum;
}

// The same terms divided by chⁿx (each becomes C(n, k)·thᵏx) or by shⁿx
// (each becomes C(n, k)·cthⁿ⁻ᵏx); a term left with no power is its
// coefficient.
Sum DividedTerms(int n, Terms terms, bool byCh)
{
    Sum sum;
    for (int k = 0; k <= n; ++k) {
        if (!Takes(terms, k))
            continue;
        // chⁿ⁻ᵏx·shᵏx over chⁿx leaves thᵏx, and over shⁿx leaves cthⁿ⁻ᵏx. For n = 3 the odd terms
        // over ch³x become 3·th x + th³x, and the even ones over sh³x become cth³x + 3·cth x.
        const int exponent = byCh ? k : n - k;
        Term term { false, engine::Binomial(n, k), {} };
        if (exponent > 0)
            term.factors.push_back(Power(byCh ? Function::Th : Function::Cth, exponent));
        sum.push_back(std::move(term));
    }
    return sum;
}

Sum GroupOf(Sum terms, int exponent) { return Single(Group(std::move(terms), exponent)); }

// numerator / denominator; the numerator alone over a denominator that is 1
// (th x rather than th x / 1, for n = 1).
Side QuotientOf(Sum numerator, Sum denominator)
{
    // The size is tested first, so denominator[0] is read only where it exists. For n = 1 both th
    // and cth end with the bare coefficient 1 here; for n = 2, 1 + th²x fails on its size and
    // 2·cth x on its coefficient.
    const bool one = denominator.size() == 1 && !denominator[0].minus
        && denominator[0].coefficient == 1 && denominator[0].factors.empty();
    return one ? SideOf(std::move(numerator))
               : FractionOf(std::move(numerator), std::move(denominator));
}

Formula Equation(std::vector<Side> sides) { return Formula { std::move(sides) }; }

// A formula without sides is what marks a phrase as words: Said and PlainText both test for that,
// not for empty words.
Phrase Words(std::string words) { return Phrase { std::move(words), {} }; }
Phrase Math(Formula formula) { return Phrase { "", std::move(formula) }; }
Phrase Math(Sum sum) { return Math(Equation({ SideOf(std::move(sum)) })); }
Phrase Math(Factor factor) { return Math(Single(std::move(factor))); }

// The wording's sentence with its pieces in the places its "%1".."%9" mark.
Sentence Said(std::string_view pattern, const std::vector<Phrase>& pieces)
{
    Sentence sentence;
    std::string words;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" at the very end has no next character; the '\0' then fails the digit test and the
        // "%" stays as text.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // "%1" is index 0. A character below '1' would wrap round to a huge index, but the tests
        // of `next` already turn it away.
        const std::size_t piece = std::size_t(next - '1');
        // A mark with no piece to match is copied as it stands: with three pieces, "%4" stays "%4"
        // in the sentence.
        if (pattern[i] != '%' || next < '1' || next > '9' || piece >= pieces.size()) {
            words += pattern[i];
            continue;
        }
        // Steps over the digit of the mark, which would otherwise be copied as text.
        ++i;
        // Words, a number, join the words round them, as one run of text.
        if (pieces[piece].formula.sides.empty()) {
            words += pieces[piece].words;
            continue;
        }
        // The words gathered so far have to go in before the formula that follows them; the
        // exchange also empties `words` for the next run.
        if (!words.empty())
            sentence.push_back(Words(std::exchange(words, {})));
        sentence.push_back(pieces[piece]);
    }
    if (!words.empty())
        sentence.push_back(Words(words));
    return sentence;
}

// Uses the same C(n, k) as BinomialTerms, in the same order of k, so the row printed matches the
// coefficients of the expansion beside it.
std::string PascalRow(int n)
{
    std::string row;
    for (int k = 0; k <= n; ++k)
        row += (k > 0 ? " " : "") + std::to_string(engine::Binomial(n, k));
    return row;
}

// The steps are the definitions, the n-th power of both exponentials, then the binomial expansion
// of the sum and of the difference. A piece's place in its list must match its mark in the
// wording: `power` is "%1" for the second step but "%2" for the third.
std::vector<Step> TheExponentials(int n, const Wording& wording)
{
    // Kept as words, so that Said joins the number to the text round it and does not set it as a
    // formula.
    const Phrase power = Words(std::to_string(n));
    const Sum e = Single(Exponential(false));
    const Sum eMinus = Single(Exponential(true));
    const Factor ch = Power(Function::Ch, 1);
    const Factor sh = Power(Function::Sh, 1);
    return {
        Step { Said(wording.definitions,
                   { Math(Equation({ SideOf(Single(ch)),
                         SideOf(Single(Parenthesized({ e[0], eMinus[0] }))) })),
                       Math(Equation({ SideOf(Single(sh)),
                           SideOf(Single(Parenthesized(
                               { e[0], Term { true, 1, eMinus[0].factors } }))) })) }),
            "",
            { Equation({ SideOf(ChAndSh(false)), SideOf(e) }),
                Equation({ SideOf(ChAndSh(true)), SideOf(eMinus) }) } },
        Step { Said(wording.power,
                   { power,
                       Math(Equation({ SideOf(Single(Exponential(false, n))),
                           SideOf(MultiplesOfChAndSh(n, false)) })),
                       Math(Equation({ SideOf(Single(Exponential(true, n))),
                           SideOf(MultiplesOfChAndSh(n, true)) })) }),
            "",
            { Equation(
                  { SideOf(GroupOf(ChAndSh(false), n)), SideOf(MultiplesOfChAndSh(n, false)) }),
                Equation(
                    { SideOf(GroupOf(ChAndSh(true), n)), SideOf(MultiplesOfChAndSh(n, true)) }) } },
        Step { Said(wording.binomial, { Math(GroupOf(ChAndSh(false), n)), power }), PascalRow(n),
            { Equation({ SideOf(GroupOf(ChAndSh(false), n)),
                SideOf(BinomialTerms(n, Terms::All, false)) }) } },
        Step { Said(wording.difference, { Math(GroupOf(ChAndSh(true), n)), Math(sh) }), "",
            { Equation({ SideOf(GroupOf(ChAndSh(true), n)),
                SideOf(BinomialTerms(n, Terms::All, true)) }) } },
    };
}

// Adding the expansions of (ch x + sh x)ⁿ and (ch x − sh x)ⁿ cancels the odd terms and doubles the
// even ones, and halving restores C(n, k). For n = 2: ch(2x) = ch²x + sh²x.
Formula HalfSum(int n)
{
    return Equation({ SideOf(Single(Multiple(Function::Ch, n))),
        SideOf(BinomialTerms(n, Terms::Even, false)) });
}

// Subtracting them cancels the even terms instead and leaves the odd ones, all with plus. For n =
// 2: sh(2x) = 2·ch x·sh x.
Formula HalfDifference(int n)
{
    return Equation(
        { SideOf(Single(Multiple(Function::Sh, n))), SideOf(BinomialTerms(n, Terms::Odd, false)) });
}

// th = sh / ch, divided by chⁿx; cth = ch / sh, divided by shⁿx.
std::vector<Step> TheQuotient(Function function, int n, const Wording& wording)
{
    // Whatever is not Th is worked out as cth, so Derive has to deal with Ch and Sh before calling
    // this.
    const bool th = function == Function::Th;
    const Terms top = th ? Terms::Odd : Terms::Even;
    const Terms bottom = th ? Terms::Even : Terms::Odd;
    const Function divisorFunction = th ? Function::Ch : Function::Sh;
    const Function dividendFunction = th ? Function::Sh : Function::Ch;
    const Sum divisor = Sum { PowerTerm(divisorFunction, n) };
    const Sum f = Single(Multiple(function, n));
    // Numerator and denominator are divided by the same `divisor`, which leaves the ratio
    // unchanged. For th and n = 3, 3·ch²x·sh x + sh³x over ch³x + 3·ch x·sh²x becomes (3·th x +
    // th³x) / (1 + 3·th²x).
    return {
        Step { Said(wording.bothHalves,
                   { Math(Multiple(Function::Ch, n)), Math(Multiple(Function::Sh, n)) }),
            "", { HalfSum(n), HalfDifference(n) } },
        Step { Said(wording.ratio,
                   { Math(f), Math(Multiple(dividendFunction, n)),
                       Math(Multiple(divisorFunction, n)) }),
            "",
            { Equation({ SideOf(f),
                FractionOf(
                    Single(Multiple(dividendFunction, n)), Single(Multiple(divisorFunction, n))),
                FractionOf(BinomialTerms(n, top, false), BinomialTerms(n, bottom, false)) }) } },
        Step { Said(wording.divide,
                   { Math(divisor), Math(Power(dividendFunction, 1)),
                       Math(Equation({ SideOf(Single(Power(divisorFunction, 1))),
                           SideOf(Single(Power(function, 1))) })),
                       Math(Power(function, 1)), Math(Power(dividendFunction, 1)) }),
            "",
            { Equation({ FractionOf(BinomialTerms(n, top, false), divisor),
                  SideOf(DividedTerms(n, top, th)) }),
                Equation({ FractionOf(BinomialTerms(n, bottom, false), divisor),
                    SideOf(DividedTerms(n, bottom, th)) }) } },
        Step { Said(wording.result, {}), "",
            { Equation({ SideOf(f),
                QuotientOf(DividedTerms(n, top, th), DividedTerms(n, bottom, th)) }) } },
    };
}

// Every formula of the derivation, in its sentences too, named by `naming`.
void NameAll(Derivation& derivation, const engine::Naming& naming)
{
    for (Step& step : derivation.steps) {
        // Phrases of plain words get the naming too; their formula has no sides, so it changes
        // nothing in the text.
        for (Phrase& phrase : step.sentence)
            phrase.formula.naming = naming;
        for (Formula& formula : step.formulas)
            formula.naming = naming;
    }
}

}  // namespace

Derivation Derive(Function function, int n, const engine::Naming& naming, const Wording& wording)
{
    // Has to come before any building: for n = 0 the odd terms would be an empty sum, with nothing
    // to write after the "=".
    if (n < kLowestN || n > kHighestN) {
        std::vector<std::string> names;
        for (const Function each : engine::kFunctions)
            names.emplace_back(NameOf(each, naming));
        return Derivation { std::string(wording.headingAlone), "",
            { Step { { Words(Filled(wording.nothingToDerive, names)) }, "", {} } } };
    }
    // The heading and the subject are plain strings, which NameAll does not reach, so the
    // function's name is settled here.
    const std::string subject = render::LeftSide(std::string(NameOf(function, naming)), n);
    Derivation derivation { Filled(wording.heading, { subject }), subject,
        TheExponentials(n, wording) };
    std::vector<Step> rest;
    if (function == Function::Ch)
        rest = { Step {
            Said(wording.halfSum, { Math(Multiple(Function::Ch, n)) }), "", { HalfSum(n) } } };
    else if (function == Function::Sh)
        rest = { Step { Said(wording.halfDifference, { Math(Multiple(Function::Sh, n)) }), "",
            { HalfDifference(n) } } };
    else
        rest = TheQuotient(function, n, wording);
    // These steps go last because the final formula of the final step is taken to be the result.
    for (Step& step : rest)
        derivation.steps.push_back(std::move(step));
    // A step added after this call would keep the default naming of Formula.
    NameAll(derivation, naming);
    return derivation;
}

std::string PlainText(const Derivation& derivation)
{
    std::string text = derivation.heading + '\n';
    for (const Step& step : derivation.steps) {
        text += PlainText(step.sentence) + '\n';
        // An empty row gives no line at all, not a blank one.
        if (!step.row.empty())
            text += step.row + '\n';
        for (const Formula& formula : step.formulas)
            text += PlainText(formula) + '\n';
    }
    return text;
}

std::string PlainText(const Sentence& sentence)
{
    std::string text;
    for (const Phrase& phrase : sentence)
        text += phrase.formula.sides.empty() ? phrase.words : PlainText(phrase.formula);
    return text;
}

}  // namespace derivation
