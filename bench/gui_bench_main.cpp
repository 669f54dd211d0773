// SPDX-License-Identifier: MIT
// Benchmark entry for programs that draw with Qt fonts: an offscreen
// application with a device pixel ratio of 1.
#include "offscreen_qt.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const auto application = StartOffscreen<QGuiApplication>("gui_bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
