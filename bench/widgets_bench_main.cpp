// SPDX-License-Identifier: MIT
// Benchmark entry for programs that make windows: an offscreen widget
// application with a device pixel ratio of 1, in the classic look.
#include "offscreen_widgets.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    const auto application = StartOffscreenWidgets("widgets_bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
