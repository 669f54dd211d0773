// SPDX-License-Identifier: MIT
#include "derivation/numeric_check.h"

#include "derivation/decimal_text.h"
#include "engine/expansion.h"
#include "render/shown_formula.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace derivation {
namespace {

constexpr int kLowestN = 1;
constexpr int kHighestN = 20;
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
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Σ over k of the parity `odd` of C(n, k)·a^(n−k)·b^k.
long double Terms(int n, bool odd, long double a, long double b)
{
    CompensatedSum sum;
    for (int k = odd ? 1 : 0; k <= n; k += 2)
        sum.Add(engine::Binomial(n, k) * Power(a, n - k) * Power(b, k));
    return sum.Value();
}

long double Direct(std::string_view function, long double nx)
{
    if (function == "ch")
        return std::cosh(nx);
    if (function == "sh")
        return std::sinh(nx);
    if (function == "th")
        return std::tanh(nx);
    return 1 / std::tanh(nx);
}

long double FromExpansion(std::string_view function, int n, long double x)
{
    if (function == "ch")
        return Terms(n, false, std::cosh(x), std::sinh(x));
    if (function == "sh")
        return Terms(n, true, std::cosh(x), std::sinh(x));
    if (function == "th")
        return Terms(n, true, 1, std::tanh(x)) / Terms(n, false, 1, std::tanh(x));
    const long double c = 1 / std::tanh(x);
    return Terms(n, false, c, 1) / Terms(n, true, c, 1);
}

bool FitsDouble(long double value)
{
    return std::isfinite(value) && std::fabs(value) <= static_cast<long double>(DBL_MAX);
}

std::string Shown(long double value)
{
    return WriteDecimal(static_cast<double>(value), kShownDigits);
}

Check Said(CheckOutcome outcome, std::string text) { return Check { outcome, std::move(text) }; }

}  // namespace

Check CheckAt(std::string_view function, int n, std::string_view xText)
{
    const bool known
        = function == "ch" || function == "sh" || function == "th" || function == "cth";
    if (!known || n < kLowestN || n > kHighestN)
        return Said(CheckOutcome::NothingToCheck, "Проверять нечего: формулы нет.");

    bool blank = false;
    const std::optional<double> read = ReadDecimal(xText, &blank);
    if (blank)
        return Said(CheckOutcome::Blank, "Введите x, чтобы проверить формулу числом.");
    if (!read)
        return Said(CheckOutcome::Unreadable,
            "x не прочитано как число: пишите цифры с десятичной запятой или точкой, например "
            "0,5.");

    const std::string head = render::LeftSide(std::string(function), n);
    const std::string at = " при x = " + WriteDecimal(*read, kShownDigits);
    const long double x = *read;
    if (function == "cth" && x == 0)
        return Said(CheckOutcome::Undefined,
            head + at + " не определён: " + render::LeftSide("sh", n)
                + " = 0, а делить на нуль нельзя.");

    Check check;
    check.direct = Direct(function, n * x);
    if (!FitsDouble(check.direct))
        return Said(CheckOutcome::TooLarge,
            head + at + " больше наибольшего числа двойной точности (около 1,8·10³⁰⁸).");
    check.expansion = FromExpansion(function, n, x);
    if (!FitsDouble(check.expansion))
        return Said(CheckOutcome::ExpansionFails,
            head + " = " + Shown(check.direct)
                + " — по разложению не вычисляется: степени в его слагаемых больше наибольшего "
                  "числа.");

    check.outcome = CheckOutcome::Computed;
    const long double difference = check.direct - check.expansion;
    const long double allowed = kRoundingUnits * (n + 1)
        * std::numeric_limits<long double>::epsilon() * std::fabs(check.direct);
    check.withinRounding = std::fabs(difference) <= allowed;
    check.text = head + " = " + Shown(check.direct) + " — по разложению " + Shown(check.expansion)
        + ", разница " + WriteDecimal(static_cast<double>(difference), kDifferenceDigits);
    if (!check.withinRounding)
        check.text += " — больше ошибки округления";
    return check;
}

}  // namespace derivation
