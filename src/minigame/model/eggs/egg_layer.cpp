/*
 * Finds cells for new pieces and lays eggs there. The search tries the zone's offsets in order and
 * falls back to the closest open cell around the piece. LayEgg uses the first cell found, and the
 * egg flies there from the spawn point.
 */
#include "minigame/model/eggs/egg_layer.h"

#include "minigame/model/board/board.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/eggs/egg.h"

namespace Emberfold {

std::optional<Vec2i> EggLayer::GetSpawnPoint() const {
    const GridPoints cells = GetSpawnPoints(1);
    return cells.empty() ? std::nullopt : std::optional(cells.front());
}

GridPoints EggLayer::GetSpawnPoints(int count) const {
    constexpr int kSearchRadius = 5;
    const Board& board = *Board::Instance();
    GridPoints found;
    // The board still shows chosen cells as free, so without this list each round would find the
    // same one again.
    std::vector<const Board::Cell*> taken;
    const Board::CellTest open = [&](const Board::Cell& cell) {
        return cell.Free() && std::ranges::count(taken, &cell) == 0;
    };
    const auto next = [&]() -> std::optional<Vec2i> {
        for (const Vec2i& offset : _spawnZone) {
            if (board.CheckPoint(BoardOrigin() + offset, open)) return BoardOrigin() + offset;
        }
        return board.GetClosestPoint(GridToWorld(BoardOrigin()), kSearchRadius, open);
    };
    while (std::ssize(found) < count) {
        const auto cell = next();
        // Running out of cells ends the search early, so the result can be shorter than asked for.
        if (!cell) break;
        found.push_back(*cell);
        taken.push_back(board.TryGetCell(*cell).Get());
    }
    return found;
}

int EggLayer::RoomForDragons() {
    // A limit of 10 with 6 dragons and 5 eggs gives -1, so callers test for more than 0.
    return PlayerStats::Instance()->DragonsLimit() - Digger::TotalDiggers() - Egg::TotalEggs();
}

void EggLayer::LayEgg(int level) const {
    const auto cell = GetSpawnPoint();
    if (!cell) return;
    Board::Instance()->SpawnObject<Egg>(*cell, Angle::Forward, ContentType::EggDragon, [&](Egg& egg) {
        egg.SetLevel(level);
        egg.Fly(_spawnPoint->Position());
    });
}

} // namespace Emberfold
