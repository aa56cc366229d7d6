/*
 * Replaces the global allocation functions with ones that keep a count per thread, and uses that
 * count to report how few allocations a drawn frame can get by with.
 */
#include "frames.h"

#include <cstdlib>

#include "engine/render/frame.h"

namespace {

thread_local int64_t allocations = 0;

} // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void PlayFrame(JourneyTest& game) {
    game.StepAlone();
    engine::Frame::Draw();
}

void MeasureFrames(benchmark::State& state, JourneyTest& game) {
    game.OpenDisplay();
    for (int warmUp = 0; warmUp < 300; ++warmUp) PlayFrame(game);

    int64_t fewest = INT64_MAX;
    for (auto _ : state) {
        const int64_t before = allocations;
        PlayFrame(game);
        // The minimum leaves out one-off allocations, such as a container that grows in one frame:
        // counts of 12, 40 and 12 give 12.
        fewest = std::min(fewest, allocations - before);
    }
    state.counters["allocations"] = static_cast<double>(fewest);
    state.counters["draws"] = engine::Frame::Counters().draws;
    state.counters["triangles"] = engine::Frame::Counters().triangles;
}
