// SPDX-License-Identifier: MIT
// How the canvas keeps its hot code out of line, in each compiler's own words:
// GCC and Clang (clang-cl too) take the gnu:: attributes; MSVC knows neither
// attribute namespace nor function alignment, and warns about attributes it does
// not know, which /W4 /WX makes an error.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define KESTRIN_NOINLINE [[gnu::noinline]]
// A loop that every press runs starts on a cache line of its own, so that its
// speed does not swing with how the code around it happens to fall.
#define KESTRIN_HOT_LOOP [[gnu::noinline, gnu::aligned(64)]]
#elif defined(_MSC_VER)
#define KESTRIN_NOINLINE __declspec(noinline)
#define KESTRIN_HOT_LOOP __declspec(noinline)
#else
#define KESTRIN_NOINLINE
#define KESTRIN_HOT_LOOP
#endif
