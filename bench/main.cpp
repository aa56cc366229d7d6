#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "launch.h"

int main(int argc, char** argv) {
    // Mesa then accepts every call and draws nothing, which leaves the game's own share of a frame.
    setenv("GALLIUM_NOOP", "1", 0);
    engine::Console::PrintUpTo(engine::LogLevel::Error);
    if (RunProbe(argc, argv)) return 0;

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
