// SPDX-License-Identifier: MIT
#include "derivation/derivation.h"

#include "engine/expansion.h"
#include "speech/spoken_formula.h"

namespace derivation {
namespace {

constexpr int kLowestN = 1;
constexpr int kHighestN = 20;

enum class Terms { All, Even, Odd };

bool Takes(Terms terms, int k)
{
    return terms == Terms::All || (k % 2 == 0) == (terms == Terms::Even);
}

Term PowerTerm(std::string_view name, int exponent)
{
    return Term { false, 1, { Power(name, exponent) } };
}

Sum Single(Factor factor) { return Sum { Term { false, 1, { std::move(factor) } } }; }

// ch x + sh x, or ch x − sh x.
Sum ChAndSh(bool minus)
{
    Sum sum { PowerTerm("ch", 1), PowerTerm("sh", 1) };
    sum[1].minus = minus;
    return sum;
}

// ch(nx) + sh(nx), or ch(nx) − sh(nx).
Sum MultiplesOfChAndSh(int n, bool minus)
{
    Sum sum = Single(Multiple("ch", n));
    sum.push_back(Term { minus, 1, { Multiple("sh", n) } });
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
        Term term { difference && k % 2 == 1, engine::Binomial(n, k), {} };
        if (n - k > 0)
            term.factors.push_back(Power("ch", n - k));
        if (k > 0)
            term.factors.push_back(Power("sh", k));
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
        const int exponent = byCh ? k : n - k;
        Term term { false, engine::Binomial(n, k), {} };
        if (exponent > 0)
            term.factors.push_back(Power(byCh ? "th" : "cth", exponent));
        sum.push_back(std::move(term));
    }
    return sum;
}

Sum GroupOf(Sum terms, int exponent) { return Single(Group(std::move(terms), exponent)); }

Formula Equation(std::vector<Side> sides) { return Formula { std::move(sides) }; }

Phrase Words(std::string words) { return Phrase { std::move(words), {} }; }
Phrase Math(Formula formula) { return Phrase { "", std::move(formula) }; }
Phrase Math(Sum sum) { return Math(Equation({ SideOf(std::move(sum)) })); }
Phrase Math(Factor factor) { return Math(Single(std::move(factor))); }

std::string PascalRow(int n)
{
    std::string row;
    for (int k = 0; k <= n; ++k)
        row += (k > 0 ? " " : "") + std::to_string(engine::Binomial(n, k));
    return row;
}

std::vector<Step> TheExponentials(int n)
{
    const std::string power = std::to_string(n);
    const Sum e = Single(Exponential(false));
    const Sum eMinus = Single(Exponential(true));
    const Factor ch = Power("ch", 1);
    const Factor sh = Power("sh", 1);
    return {
        Step { { Words("По определению "),
                   Math(Equation(
                       { SideOf(Single(ch)), SideOf(Single(Parenthesized({ e[0], eMinus[0] }))) })),
                   Words(" / 2 и "),
                   Math(Equation({ SideOf(Single(sh)),
                       SideOf(Single(
                           Parenthesized({ e[0], Term { true, 1, eMinus[0].factors } }))) })),
                   Words(" / 2, поэтому") },
            "",
            { Equation({ SideOf(ChAndSh(false)), SideOf(e) }),
                Equation({ SideOf(ChAndSh(true)), SideOf(eMinus) }) } },
        Step { { Words("Возведём обе части в степень " + power + ". Так как "),
                   Math(Equation({ SideOf(Single(Exponential(false, n))),
                       SideOf(MultiplesOfChAndSh(n, false)) })),
                   Words(" и "),
                   Math(Equation({ SideOf(Single(Exponential(true, n))),
                       SideOf(MultiplesOfChAndSh(n, true)) })),
                   Words(", получаем") },
            "",
            { Equation(
                  { SideOf(GroupOf(ChAndSh(false), n)), SideOf(MultiplesOfChAndSh(n, false)) }),
                Equation(
                    { SideOf(GroupOf(ChAndSh(true), n)), SideOf(MultiplesOfChAndSh(n, true)) }) } },
        Step { { Words("Раскроем "), Math(GroupOf(ChAndSh(false), n)),
                   Words(" по формуле бинома Ньютона. Биномиальные коэффициенты — числа " + power
                       + "-й строки треугольника Паскаля:") },
            PascalRow(n),
            { Equation({ SideOf(GroupOf(ChAndSh(false), n)),
                SideOf(BinomialTerms(n, Terms::All, false)) }) } },
        Step { { Words("В разложении "), Math(GroupOf(ChAndSh(true), n)),
                   Words(" те же слагаемые, но нечётные (с нечётной степенью "), Math(sh),
                   Words(") входят со знаком «−»:") },
            "",
            { Equation({ SideOf(GroupOf(ChAndSh(true), n)),
                SideOf(BinomialTerms(n, Terms::All, true)) }) } },
    };
}

Formula HalfSum(int n)
{
    return Equation(
        { SideOf(Single(Multiple("ch", n))), SideOf(BinomialTerms(n, Terms::Even, false)) });
}

Formula HalfDifference(int n)
{
    return Equation(
        { SideOf(Single(Multiple("sh", n))), SideOf(BinomialTerms(n, Terms::Odd, false)) });
}

// th = sh / ch, divided by chⁿx; cth = ch / sh, divided by shⁿx.
std::vector<Step> TheQuotient(std::string_view function, int n)
{
    const bool th = function == "th";
    const Terms top = th ? Terms::Odd : Terms::Even;
    const Terms bottom = th ? Terms::Even : Terms::Odd;
    const std::string_view divisorName = th ? "ch" : "sh";
    const std::string_view dividendName = th ? "sh" : "ch";
    const Sum divisor = Sum { PowerTerm(divisorName, n) };
    const Sum f = Single(Multiple(function, n));
    return {
        Step { { Words("Полусумма этих разложений — "), Math(Multiple("ch", n)),
                   Words(", в ней остаются чётные слагаемые; полуразность — "),
                   Math(Multiple("sh", n)), Words(", в ней остаются нечётные:") },
            "", { HalfSum(n), HalfDifference(n) } },
        Step { { Words("По определению "), Math(f), Words(" — отношение "),
                   Math(Multiple(dividendName, n)), Words(" к "), Math(Multiple(divisorName, n)),
                   Words(":") },
            "",
            { Equation({ SideOf(f),
                FractionOf(Single(Multiple(dividendName, n)), Single(Multiple(divisorName, n))),
                FractionOf(BinomialTerms(n, top, false), BinomialTerms(n, bottom, false)) }) } },
        Step {
            { Words("Разделим числитель и знаменатель на "), Math(divisor), Words(". Так как "),
                Math(Power(dividendName, 1)), Words(" / "),
                Math(Equation(
                    { SideOf(Single(Power(divisorName, 1))), SideOf(Single(Power(function, 1))) })),
                Words(", каждое слагаемое становится степенью "), Math(Power(function, 1)),
                Words(" с тем же показателем, что у "), Math(Power(dividendName, 1)), Words(":") },
            "",
            { Equation({ FractionOf(BinomialTerms(n, top, false), divisor),
                  SideOf(DividedTerms(n, top, th)) }),
                Equation({ FractionOf(BinomialTerms(n, bottom, false), divisor),
                    SideOf(DividedTerms(n, bottom, th)) }) } },
        Step { { Words("Получаем формулу:") }, "",
            { Equation({ SideOf(f),
                FractionOf(DividedTerms(n, top, th), DividedTerms(n, bottom, th)) }) } },
    };
}

// The function's name as a literal, which the formulas may keep; empty for
// a name that is none of the four.
std::string_view KnownName(std::string_view function)
{
    for (const std::string_view name : { "ch", "sh", "th", "cth" })
        if (function == name)
            return name;
    return {};
}

}  // namespace

Derivation Derive(std::string_view asked, int n)
{
    const std::string_view function = KnownName(asked);
    if (function.empty() || n < kLowestN || n > kHighestN)
        return Derivation { "Вывод формулы", "",
            { Step { { Words("Выводить нечего: при нажатии кнопки поле n было пусто. Введите n "
                             "от 1 до 20 и нажмите ch, sh, th или cth.") },
                "", {} } } };
    const std::string nx = speech::MultipleArgument(n);
    const std::string subject = std::string(function) + "(" + nx + ")";
    Derivation derivation { "Вывод формулы " + subject, subject, TheExponentials(n) };
    std::vector<Step> rest;
    if (function == "ch")
        rest = { Step { { Words("Полусумма двух разложений — "), Math(Multiple("ch", n)),
                            Words(": нечётные слагаемые сокращаются, остаются чётные:") },
            "", { HalfSum(n) } } };
    else if (function == "sh")
        rest = { Step { { Words("Полуразность двух разложений — "), Math(Multiple("sh", n)),
                            Words(": чётные слагаемые сокращаются, остаются нечётные:") },
            "", { HalfDifference(n) } } };
    else
        rest = TheQuotient(function, n);
    for (Step& step : rest)
        derivation.steps.push_back(std::move(step));
    return derivation;
}

std::string PlainText(const Derivation& derivation)
{
    std::string text = derivation.heading + '\n';
    for (const Step& step : derivation.steps) {
        text += PlainText(step.sentence) + '\n';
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
