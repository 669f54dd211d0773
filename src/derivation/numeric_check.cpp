// SPDX-License-Identifier: MIT
#include "derivation/numeric_check.h"

#include "derivation/decimal_text.h"
#include "derivation/derivation.h"
#include "render/shown_formula.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace derivation {
namespace {

// Compares two values of a hyperbolic function of n·x: one taken straight from the math library,
// the other summed term by term from a formula's last side. CheckAt obtains the formula from
// Derive and hands it to CheckExpansionAt, which reads x, turns away input and results that cannot
// be shown, and then measures the difference. The ValueAt overloads walk the formula recursively
// from side to sum to factor. Both values stay in long double and are narrowed to double only for
// display, after FitsDouble has accepted them.
constexpr int kDifferenceDigits = 3;
// Each of the n + 1 powers and the sum may be off by a few units in the
// last place of a long double; more than this is not rounding.
constexpr long double kRoundingUnits = 8;

// Neumaier's compensated sum: the low bits each addition drops are kept
// apart and added back at the end.
class CompensatedSum {
public:
    void Add(long double value)
    {
        const long double sum = sum_ + value;
        // The operand of larger magnitude must come first in the subtraction, because it is the
        // smaller one whose low bits were dropped. Adding 1e40, 1 and -1e40 leaves sum_ at 0 but
        // lost_ at 1, so Value() gives 1. Compiler flags that let floating-point arithmetic be
        // reassociated would cancel the correction.
        if (std::fabs(sum_) >= std::fabs(value))
            lost_ += (sum_ - sum) + value;
        else
            lost_ += (value - sum) + sum_;
        sum_ = sum;
    }
    long double Value() const { return sum_ + lost_; }

private:
    long double sum_ = 0;
    long double lost_ = 0;
};

long double Power(long double base, int exponent)
{
    long double result = 1;
    // An exponent of 0 runs no steps and gives 1, whatever the base.
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The four functions of y, in long double.
long double ValueOf(engine::Function function, long double y)
{
    switch (function) {
    case engine::Function::Ch:
        return std::cosh(y);
    case engine::Function::Sh:
        return std::sinh(y);
    case engine::Function::Th:
        return std::tanh(y);
    // Cth leaves the switch for the final return, so every path returns a value; at y = 0 that
    // return divides by zero, which CheckExpansionAt rules out beforehand.
    case engine::Function::Cth:
        break;
    }
    return 1 / std::tanh(y);
}

// Declared ahead because a Group factor holds a sum of its own, so the Factor and Sum overloads
// call each other.
long double ValueAt(const Sum& sum, long double x);

long double ValueAt(const Factor& factor, long double x)
{
    switch (factor.kind) {
    case Factor::Kind::Power:
        return Power(ValueOf(factor.function, x), factor.exponent);
    case Factor::Kind::Multiple:
        return ValueOf(factor.function, factor.n * x);
    case Factor::Kind::Exponential:
        return std::exp(factor.negative ? -x : x);
    case Factor::Kind::Group:
        return Power(ValueAt(factor.group, x), factor.exponent);
    }
    return 0;
}

// The terms summed with compensation, each its coefficient times its factors.
long double ValueAt(const Sum& sum, long double x)
{
    CompensatedSum total;
    for (const Term& term : sum) {
        long double value = term.coefficient;
        for (const Factor& factor : term.factors)
            value *= ValueAt(factor, x);
        total.Add(term.minus ? -value : value);
    }
    return total.Value();
}

long double ValueAt(const Side& side, long double x)
{
    const long double numerator = ValueAt(side.numerator, x);
    // A zero denominator is not caught here: IEEE division turns it into an infinity or a NaN,
    // which FitsDouble then refuses.
    return side.fraction ? numerator / ValueAt(side.denominator, x) : numerator;
}

bool FitsDouble(long double value)
{
    // Converting a long double beyond double's range is undefined, so this has to pass before a
    // computed value is shown. isfinite also refuses NaN, which an overflowing sum can produce.
    return std::isfinite(value) && std::fabs(value) <= static_cast<long double>(DBL_MAX);
}

Check Said(CheckOutcome outcome, std::string text) { return Check { outcome, std::move(text) }; }

// How many of the two values' significant digits, as shown, agree: all
// where they are the same to the digits shown.
std::string Agreement(long double direct, long double expansion, const Wording& wording)
{
    // Dividing by the larger magnitude makes the measure symmetric; when both values are zero the
    // scale is zero too, and the division is skipped.
    const long double scale = std::max(std::fabs(direct), std::fabs(expansion));
    const long double relative = scale == 0 ? 0 : std::fabs(direct - expansion) / scale;
    // A relative difference of 2e-7 has -log10 of about 6.7, so 6 digits agree. Values of opposite
    // sign can differ by up to 2, giving a negative logarithm that the clamp raises to 0.
    const int digits = relative == 0 ? kShownDigits
                                     : int(std::clamp(std::floor(-std::log10(relative)), 0.0L,
                                         static_cast<long double>(kShownDigits)));
    const std::string count = std::to_string(digits);
    if (digits >= kShownDigits)
        return Filled(wording.agreeAll, { count });
    if (digits > 1)
        return Filled(wording.agreeSome, { count });
    return std::string(digits == 1 ? wording.agreeOne : wording.agreeNone);
}

}  // namespace

Check CheckAt(engine::Function function, int n, std::string_view xText,
    const engine::Naming& naming, const Wording& wording)
{
    const Derivation derivation = Derive(function, n, naming, wording);
    // Tested before steps.back() and formulas.back(), which need non-empty lists.
    if (derivation.subject.empty())
        return Said(CheckOutcome::NothingToCheck, std::string(wording.nothingToCheck));
    return CheckExpansionAt(
        function, n, derivation.steps.back().formulas.back(), xText, naming, wording);
}

Check CheckExpansionAt(engine::Function function, int n, const Formula& expansion,
    std::string_view xText, const engine::Naming& naming, const Wording& wording)
{
    const auto shown = [&wording](long double value, int digits = kShownDigits) {
        return WriteDecimal(static_cast<double>(value), digits, wording.numbers);
    };
    const TypedNumber typed = ReadTypedNumber(xText);
    const std::string asTyped = WriteTypedNumber(typed, kShownDigits, wording.numbers);
    switch (typed.kind) {
    case TypedNumber::Kind::Blank:
        return Said(CheckOutcome::Blank, std::string(wording.blank));
    case TypedNumber::Kind::Unreadable:
        return Said(CheckOutcome::Unreadable, Filled(wording.unreadable, { shown(0.5) }));
    case TypedNumber::Kind::TooLarge:
        return Said(
            CheckOutcome::OutOfRange, Filled(wording.xTooLarge, { asTyped, shown(DBL_MAX, 2) }));
    case TypedNumber::Kind::TooSmall:
        return Said(CheckOutcome::OutOfRange,
            Filled(wording.xTooSmall,
                { asTyped, shown(std::numeric_limits<double>::denorm_min(), 2) }));
    case TypedNumber::Kind::Number:
        break;
    }
    // Only the Number case gets past the switch, and the dereferences below rely on it carrying a
    // value.
    const std::optional<double> read = typed.value;

    const std::string head = render::LeftSide(std::string(NameOf(function, naming)), n);
    const std::string at = WriteShortest(*read, kShownDigits, wording.numbers);
    const long double x = *read;
    // Comes before the direct value is computed: the infinity from 1 / tanh(0) would otherwise be
    // reported as too large. The comparison also holds for negative zero.
    if (function == engine::Function::Cth && x == 0)
        return Said(CheckOutcome::Undefined,
            Filled(wording.undefined,
                { head, at,
                    render::LeftSide(std::string(NameOf(engine::Function::Sh, naming)), n) }));

    Check check;
    check.direct = ValueOf(function, n * x);
    // The sign picks the sentence: sh at n = 1 and x = -711 is about -3e308, below -DBL_MAX, and
    // gets tooSmall. These early results carry only outcome and text, with both numbers left at 0.
    if (!FitsDouble(check.direct))
        return Said(CheckOutcome::TooLarge,
            check.direct > 0 ? Filled(wording.tooLarge, { head, at, shown(DBL_MAX, 2) })
                             : Filled(wording.tooSmall, { head, at, shown(-DBL_MAX, 2) }));
    check.expansion = ValueAt(expansion.sides.back(), x);
    if (!FitsDouble(check.expansion))
        return Said(CheckOutcome::ExpansionFails,
            Filled(wording.expansionFails, { head, at, shown(check.direct) }));

    check.outcome = CheckOutcome::Computed;
    const long double difference = check.direct - check.expansion;
    // The tolerance grows with n and with the size of the direct value: for n = 7 it is 8 * 8 = 64
    // epsilons of that value.
    const long double allowed = kRoundingUnits * (n + 1)
        * std::numeric_limits<long double>::epsilon() * std::fabs(check.direct);
    check.withinRounding = std::fabs(difference) <= allowed;
    check.text = Filled(wording.computed,
        { head, at, shown(check.direct), shown(check.expansion),
            Agreement(check.direct, check.expansion, wording) });
    if (!check.withinRounding)
        check.text += Filled(wording.beyondRounding, { shown(difference, kDifferenceDigits) });
    return check;
}

}  // namespace derivation
