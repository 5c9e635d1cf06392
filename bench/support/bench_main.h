#pragma once
// What every benchmark program's main does: Google Benchmark's run, then the figure lines
// scripts/bench gathers.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/figure.h"

namespace benchfig {

// Drawing benchmarks run on the offscreen video driver unless the caller chose another.
inline void UseOffscreenVideoByDefault() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

inline int RunAndPrintFigures(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintAll();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchfig
