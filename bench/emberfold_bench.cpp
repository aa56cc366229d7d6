#include "frames.h"
#include "minigame/model/board/board.h"
#include "support/emberfold_test.h"

namespace {

using Emberfold::ContentType;

/// The last castle, the largest, late in its play: every free cell holds a dragon, an egg, a house or a drop.
class FullCastle : public Running<EmberfoldTest> {
public:
    FullCastle() {
        log.Allow("Game already disabled");
        StartEmberfold();
        GoToCastle(10);
        Fill();
        Run(2);
    }

    int pieces = 0;

private:
    /// Dragons most of all, as a player gathers them, at the levels a late castle has.
    void Fill() {
        struct Piece {
            ContentType kind;
            std::optional<int> level;
        };
        const Piece kMix[] = {
            {ContentType::Dragon, 3},   {ContentType::EggDragon, 2}, {ContentType::Dragon, 5},
            {ContentType::Coin, {}},    {ContentType::Dragon, 7},    {ContentType::House, {}},
            {ContentType::Dragon, 4},   {ContentType::Crystal, {}},  {ContentType::Dragon, 6},
            {ContentType::TimeSkip, 2}, {ContentType::Dragon, 8},    {ContentType::HouseScales, {}},
            {ContentType::Dragon, 2},   {ContentType::Scales, {}},   {ContentType::EggSurprize, {}},
        };
        const auto& board = *Emberfold::Board::Instance();
        for (int y = 0; y < board.Resolution().y; ++y) {
            for (int x = 0; x < board.Resolution().x; ++x) {
                if (!board.PositionIsFree({x, y})) continue;
                const Piece& piece = kMix[static_cast<size_t>(pieces++) % std::size(kMix)];
                Place(piece.kind, {x, y}, piece.level);
            }
        }
    }
};

void EmberfoldFrame(benchmark::State& state) {
    FullCastle game;
    MeasureFrames(state, game);
    state.counters["pieces"] = game.pieces;
}

void EmberfoldCatchUp(benchmark::State& state) {
    FullCastle game;
    for (auto _ : state) {
        game.wallClock.Shift(30 * 24 * 3600);
        game.StepAlone();
    }
}

BENCHMARK(EmberfoldFrame)->Iterations(300);
BENCHMARK(EmberfoldCatchUp)->Iterations(5);

} // namespace
