#include "frames.h"
#include "support/emberfold_test.h"

namespace {

/// The last castle is the largest.
class LastCastle : public Running<EmberfoldTest> {
public:
    LastCastle() {
        log.Allow("Game already disabled");
        StartEmberfold();
        GoToCastle(10);
    }
};

void EmberfoldFrame(benchmark::State& state) {
    LastCastle game;
    MeasureFrames(state, game);
}

void EmberfoldCatchUp(benchmark::State& state) {
    LastCastle game;
    for (auto _ : state) {
        game.wallClock.Shift(30 * 24 * 3600);
        game.StepAlone();
    }
}

BENCHMARK(EmberfoldFrame)->Iterations(300);
BENCHMARK(EmberfoldCatchUp)->Iterations(5);

} // namespace
