// SPDX-License-Identifier: MIT
#include "engine/expansion.h"

#include <benchmark/benchmark.h>

// All six texts for the largest n: what the buttons of one session of use ask for.
static void BM_AllSixTextsForTwenty(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ChExpansion(20, engine::kRussianNaming));
        benchmark::DoNotOptimize(engine::ShExpansion(20, engine::kRussianNaming));
        benchmark::DoNotOptimize(engine::ThNumerator(20, engine::kRussianNaming));
        benchmark::DoNotOptimize(engine::ThDenominator(20, engine::kRussianNaming));
        benchmark::DoNotOptimize(engine::CthNumerator(20, engine::kRussianNaming));
        benchmark::DoNotOptimize(engine::CthDenominator(20, engine::kRussianNaming));
    }
}
BENCHMARK(BM_AllSixTextsForTwenty);
