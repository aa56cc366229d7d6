#include "minigame/model/eggs/egg_layer.h"

#include "minigame/model/board/board.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/eggs/egg.h"

namespace Emberfold {

std::optional<Vec2i> EggLayer::GetSpawnPoint() const {
    constexpr int kSearchRadius = 5;
    const Board& board = *Board::Instance();
    for (const Vec2i& offset : _spawnZone) {
        if (board.PositionIsFree(BoardOrigin() + offset)) return BoardOrigin() + offset;
    }
    return board.GetClosestFreePoint(BoardOrigin(), kSearchRadius);
}

int EggLayer::RoomForDragons() {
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
