// SPDX-License-Identifier: MIT
#include "derivation/wording.h"

namespace derivation {

const Wording kRussianWording {
    .numbers = { ',' },
    .heading = "Вывод формулы %1",
    .headingAlone = "Вывод формулы",
    .nothingToDerive = "Выводить нечего: при нажатии кнопки поле n было пусто. Введите n от 1 "
                       "до 20 и нажмите %1, %2, %3 или %4.",
    .definitions = "По определению %1 / 2 и %2 / 2, поэтому",
    .power = "Возведём обе части в степень %1. Так как %2 и %3, получаем",
    .binomial = "Раскроем %1 по формуле бинома Ньютона. Биномиальные коэффициенты — числа "
                "%2-й строки треугольника Паскаля:",
    .difference = "В разложении %1 те же слагаемые, но нечётные (с нечётной степенью %2) входят "
                  "со знаком «−»:",
    .halfSum = "Полусумма двух разложений — %1: нечётные слагаемые сокращаются, остаются чётные:",
    .halfDifference
    = "Полуразность двух разложений — %1: чётные слагаемые сокращаются, остаются нечётные:",
    .bothHalves = "Полусумма этих разложений — %1, в ней остаются чётные слагаемые; полуразность "
                  "— %2, в ней остаются нечётные:",
    .ratio = "По определению %1 — отношение %2 к %3:",
    .divide = "Разделим числитель и знаменатель на %1. Так как %2 / %3, каждое слагаемое "
              "становится степенью %4 с тем же показателем, что у %5:",
    .result = "Получаем формулу:",
    .nothingToCheck = "Проверять нечего: формулы нет.",
    .blank = "Введите x, чтобы проверить формулу числом.",
    .unreadable = "x не прочитано как число: пишите цифры с десятичной запятой или точкой, "
                  "например %1.",
    .undefined = "%1 при x = %2 не определён: %3 = 0, а делить на нуль нельзя.",
    .tooLarge = "%1 при x = %2 больше наибольшего числа двойной точности (около %3).",
    .expansionFails = "%1 = %2 — по разложению не вычисляется: степени в его слагаемых больше "
                      "наибольшего числа.",
    .computed = "%1 = %2 — по разложению %3, разница %4",
    .beyondRounding = " — больше ошибки округления",
};

const Wording kEnglishWording {
    .numbers = { '.' },
    .heading = "Derivation of %1",
    .headingAlone = "Derivation of the formula",
    .nothingToDerive = "Nothing to derive: the entry n was empty when the button was pressed. "
                       "Type n from 1 to 20 and press %1, %2, %3 or %4.",
    .definitions = "By definition %1 / 2 and %2 / 2, so",
    .power = "Raise both sides to the power %1. Since %2 and %3, we get",
    .binomial = "Expand %1 by Newton's binomial formula. The binomial coefficients are the "
                "numbers of row %2 of Pascal's triangle:",
    .difference = "The expansion of %1 has the same terms, but the odd ones (with an odd power "
                  "of %2) come with the sign “−”:",
    .halfSum = "Half the sum of the two expansions is %1: the odd terms cancel, the even ones "
               "remain:",
    .halfDifference = "Half the difference of the two expansions is %1: the even terms cancel, "
                      "the odd ones remain:",
    .bothHalves = "Half the sum of these expansions is %1, which keeps the even terms; half "
                  "their difference is %2, which keeps the odd ones:",
    .ratio = "By definition %1 is the ratio of %2 to %3:",
    .divide = "Divide the numerator and the denominator by %1. Since %2 / %3, each term "
              "becomes a power of %4 with the same exponent as %5 has:",
    .result = "This gives the formula:",
    .nothingToCheck = "Nothing to check: there is no formula.",
    .blank = "Type x to check the formula with a number.",
    .unreadable = "x is not read as a number: write digits with a decimal point or comma, "
                  "for example %1.",
    .undefined = "%1 at x = %2 is undefined: %3 = 0, and there is no dividing by zero.",
    .tooLarge = "%1 at x = %2 is larger than the largest double-precision number (about %3).",
    .expansionFails = "%1 = %2 — the expansion cannot be summed: the powers in its terms are "
                      "larger than the largest number.",
    .computed = "%1 = %2 — by the expansion %3, difference %4",
    .beyondRounding = " — more than the rounding error",
};

std::string Filled(std::string_view pattern, const std::vector<std::string>& pieces)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t piece = std::size_t(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && piece < pieces.size()) {
            text += pieces[piece];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace derivation
