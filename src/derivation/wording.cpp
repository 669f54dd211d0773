// SPDX-License-Identifier: MIT
#include "derivation/wording.h"

namespace derivation {

// Holds the sentences of the derivation and the check in two languages, and the function that puts
// formulas and numbers into them. A caller picks a wording, takes a template from it and passes
// Filled the pieces in one fixed order; the numbered placeholders let each language place them
// where its grammar wants. The initializers must keep the order in which Wording declares its
// fields, as C++ requires of designated initializers. The fields are views of string literals,
// which live as long as the program, so nothing here owns or frees text.
const Wording kRussianWording {
    .numbers = { ',' },
    .heading = "Вывод формулы %1",
    .headingAlone = "Вывод формулы",
    .nothingToDerive = "Выводить нечего: при нажатии кнопки поле n было пусто. Введите n от 1 "
                       "до 20 и нажмите %1, %2, %3 или %4.",
    .definitions = "По определению %1 / 2 и %2 / 2, поэтому",
    .power = "Возведём обе части каждого равенства в степень %1. Так как %2 и %3, получаем",
    .binomial = "Раскроем %1 по формуле бинома Ньютона. Биномиальные коэффициенты — числа "
                "%2-й строки треугольника Паскаля (строки считаются с нулевой):",
    .difference = "В разложении %1 те же слагаемые, но нечётные (с нечётной степенью %2) входят "
                  "со знаком «−»:",
    .halfSum = "Сложив два разложения и взяв половину суммы, получим %1 — нечётные слагаемые "
               "сокращаются, остаются чётные:",
    .halfDifference = "Вычтя второе разложение из первого и взяв половину разности, получим %1 — "
                      "чётные слагаемые сокращаются, остаются нечётные:",
    .bothHalves = "Сложив и вычтя эти разложения и взяв половины, получим %1, где остаются чётные "
                  "слагаемые, и %2, где остаются нечётные:",
    .ratio = "По определению %1 — отношение %2 к %3:",
    .divide = "Разделим числитель и знаменатель на %1. Так как %2 / %3, каждое слагаемое "
              "становится степенью %4 с тем же показателем, что у %5:",
    .result = "Получаем формулу:",
    .nothingToCheck = "Проверять нечего: формулы нет.",
    .blank = "Введите x, чтобы проверить формулу численно.",
    .unreadable = "Значение x не распознано: пишите цифры с десятичной запятой или точкой, "
                  "например %1.",
    .xTooLarge = "Значение x = %1 по модулю больше наибольшего числа двойной точности (около %2).",
    .xTooSmall = "Значение x = %1 ближе к нулю, чем наименьшее положительное число двойной "
                 "точности (около %2).",
    .undefined = "%1 при x = %2 не определён: %3 = 0, а делить на нуль нельзя.",
    .tooLarge = "%1 при x = %2 больше наибольшего числа двойной точности (около %3).",
    .tooSmall = "%1 при x = %2 меньше наименьшего числа двойной точности (около %3).",
    .expansionFails = "Проверка при x = %2: %1 = %3, а по разложению не вычисляется — степени "
                      "в его слагаемых больше наибольшего числа.",
    .computed = "Проверка при x = %2: %1 = %3, по разложению — %4; %5",
    .agreeAll = "значения совпадают во всех %1 значащих цифрах.",
    .agreeSome = "значения совпадают в первых %1 значащих цифрах.",
    .agreeOne = "значения совпадают только в первой значащей цифре.",
    .agreeNone = "значения расходятся уже в первой значащей цифре.",
    .beyondRounding = " Разность %1 больше ошибки округления.",
};

// Each placeholder number must mean the same here as in the Russian table, since callers pass the
// same pieces for both. The agree sentences start in lower case because they become %5 at the end
// of computed, and beyondRounding starts with a space because it is appended after that full stop.
// blank, nothingToCheck, agreeOne and agreeNone are used without Filled, so a placeholder in them
// would be shown as it stands.
const Wording kEnglishWording {
    .numbers = { '.' },
    .heading = "Derivation of %1",
    .headingAlone = "Derivation of the formula",
    .nothingToDerive = "Nothing to derive: the entry n was empty when the button was pressed. "
                       "Type n from 1 to 20 and press %1, %2, %3 or %4.",
    .definitions = "By definition %1 / 2 and %2 / 2, so",
    .power = "Raise both sides of each equation to the power %1. Since %2 and %3, we get",
    .binomial = "Expand %1 by Newton's binomial formula. The binomial coefficients are the "
                "numbers of row %2 of Pascal's triangle (its rows counted from zero):",
    .difference = "The expansion of %1 has the same terms, but the odd ones (with an odd power "
                  "of %2) come with the sign “−”:",
    .halfSum = "Adding the two expansions and halving the sum gives %1 — the odd terms cancel, "
               "the even ones remain:",
    .halfDifference = "Subtracting the second expansion from the first and halving the "
                      "difference gives %1 — the even terms cancel, the odd ones remain:",
    .bothHalves = "Adding and subtracting these expansions and halving gives %1, which keeps the "
                  "even terms, and %2, which keeps the odd ones:",
    .ratio = "By definition %1 is the ratio of %2 to %3:",
    .divide = "Divide the numerator and the denominator by %1. Since %2 / %3, each term "
              "becomes a power of %4 with the same exponent as %5 has:",
    .result = "This gives the formula:",
    .nothingToCheck = "Nothing to check: there is no formula.",
    .blank = "Type x to check the formula numerically.",
    .unreadable = "The value of x is not recognised: write digits with a decimal point or "
                  "comma, for example %1.",
    .xTooLarge = "The value x = %1 is larger in magnitude than the largest double-precision "
                 "number (about %2).",
    .xTooSmall = "The value x = %1 is closer to zero than the smallest positive double-precision "
                 "number (about %2).",
    .undefined = "%1 at x = %2 is undefined: %3 = 0, and there is no dividing by zero.",
    .tooLarge = "%1 at x = %2 is larger than the largest double-precision number (about %3).",
    .tooSmall = "%1 at x = %2 is smaller than the smallest double-precision number (about %3).",
    .expansionFails = "Check at x = %2: %1 = %3, but the expansion cannot be summed — the powers "
                      "in its terms are larger than the largest number.",
    .computed = "Check at x = %2: %1 = %3, by the expansion %4; %5",
    .agreeAll = "the values agree in all %1 significant digits.",
    .agreeSome = "the values agree in the first %1 significant digits.",
    .agreeOne = "the values agree in the first significant digit only.",
    .agreeNone = "the values differ already in the first significant digit.",
    .beyondRounding = " The difference %1 is more than the rounding error.",
};

// Makes one pass over the pattern, copying bytes and swapping in pieces. Inserted text is not
// scanned again, so a piece that itself contains "%1" comes out unchanged. Working byte by byte is
// sound for the UTF-8 sentences, because '%' and the digits never occur inside a multibyte
// character. With the pieces "tanh(7x)" and "0.5", "Check at x = %2: %1" becomes "Check at x =
// 0.5: tanh(7x)".
std::string Filled(std::string_view pattern, const std::vector<std::string>& pieces)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The '\0' stands in past the end, so a '%' that closes the pattern is copied as an
        // ordinary character.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // For a character below '1' the subtraction is negative and wraps to a huge index; the
        // digit test in the condition below keeps it from being used.
        const std::size_t piece = std::size_t(next - '1');
        // Only one digit is read, so "%10" means piece 1 followed by a "0". A number with no
        // matching piece fails the size test and stays in the text as written, rather than reading
        // past the vector.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && piece < pieces.size()) {
            text += pieces[piece];
            // Steps over the digit; the loop's own increment steps over the '%'.
            ++i;
        } else {
            // Also taken by a '%' with no valid digit after it, so a percent sign needs no
            // escaping unless a digit follows.
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace derivation
