#pragma once

#include <benchmark/benchmark.h>

#include "support/journey_test.h"

/// A journey's fixture, used outside a test.
template <class Fixture>
class Running : public Fixture {
    void TestBody() override {}
};

/// Steps and draws one frame, leaving the server aside.
void PlayFrame(JourneyTest& game);
/// Times idle frames, and counts their draws, triangles and allocations.
void MeasureFrames(benchmark::State& state, JourneyTest& game);
