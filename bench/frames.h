#pragma once

#include <benchmark/benchmark.h>

#include "support/journey_test.h"
#include "support/running.h"

/// Steps and draws one frame, leaving the server aside.
void PlayFrame(JourneyTest& game);
/// Times idle frames, and counts their draws, triangles and allocations.
void MeasureFrames(benchmark::State& state, JourneyTest& game);
