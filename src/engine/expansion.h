// SPDX-License-Identifier: MIT
#pragma once

#include "engine/function.h"

#include <string>

// Expansions of the hyperbolic functions of a multiple argument by the
// addition theorems, written as plain texts: decimal coefficients, the
// functions' names as the naming given writes them ("ch" or "cosh"), powers
// with "^" ("ch^3x", or "ch x" for exponent 1), factors joined by "*" and
// terms by "+".
//
// Every builder is a pure function of n and takes each coefficient from
// Binomial. For 0 <= n <= 20 the texts are exact. For n < 0 and for n > 20
// every builder gives the empty text: the program offers n from 1 to 20 and
// nothing is written for a range whose coefficients it does not promise.
namespace engine {

// C(n, k) for 0 <= k <= n <= 20, computed in 64-bit arithmetic.
// Outside that range the result is defined, never a wrong coefficient:
//   - 0 when k < 0 or k > n (no such term; this is also the result for n < 0);
//   - -1 when n > 20 and 0 <= k <= n (not supported: the product would leave
//     the range this routine is exact in).
int Binomial(int n, int k);

// ch(nx) = sum over even k of C(n, k) * ch^(n-k)x * sh^k x
std::string ChExpansion(int n, const Naming& naming);
// sh(nx) = sum over odd k of C(n, k) * ch^(n-k)x * sh^k x
std::string ShExpansion(int n, const Naming& naming);
// th(nx) = ThNumerator / ThDenominator, in increasing powers of th x
std::string ThNumerator(int n, const Naming& naming);
std::string ThDenominator(int n, const Naming& naming);
// cth(nx) = CthNumerator / CthDenominator, in decreasing powers of cth x
std::string CthNumerator(int n, const Naming& naming);
std::string CthDenominator(int n, const Naming& naming);

}  // namespace engine
