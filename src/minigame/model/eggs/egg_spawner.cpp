/*
 * Sells eggs for gold and brings won pieces onto the board. Both need cells near the nest, and won
 * pieces are served first. They wait in the level's save, which is rewritten after each attempt to
 * place them.
 */
#include "minigame/model/eggs/egg_spawner.h"

#include "minigame/model/board/board.h"
#include "minigame/model/board/piece_interfaces.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/save/level.h"

namespace Emberfold {

BigInteger EggSpawner::GetSpawnPrice() const {
    constexpr int kDefaultPrice = 8;
    // After two purchases the next egg costs 4 * 4 * 8 = 128 at 100 percent.
    return BigIntegerExtentions::Power(4, _spawnsCount) * kDefaultPrice * PlayerStats::Instance()->EggPricePercent() /
           100;
}

bool EggSpawner::CanSpawn() const {
    const auto gold = Currency::Get(CurrencyType::Gold);
    return SpawnEnabled && gold && RoomForDragons() > 0 && gold->CanRemove(GetSpawnPrice());
}

void EggSpawner::Spawn() {
    // What was won comes first.
    PlaceWaiting();
    // Tested only now because the waiting pieces may just have taken the last cell. Gold must not
    // be taken without a cell for the egg.
    if (!CanSpawn() || !GetSpawnPoint()) return;
    Currency::Get(CurrencyType::Gold)->Remove(GetSpawnPrice());
    // Price and level both follow from this count, so it rises between them. The ninth egg is
    // charged at count 8 and laid at count 9, which gives level 2.
    ++_spawnsCount;
    LayEgg(GetDragonLevel());
}

void EggSpawner::Deliver(WaitingPiece piece) {
    const auto level = SaveLoadData::Level::Instance();
    if (!level) return;
    auto waiting = level->Waiting();
    waiting.push_back(piece);
    level->SetWaiting(std::move(waiting));
    // The piece is already in the save, so it is kept if no nest is found.
    if (const auto nest = CellObject::Find<EggSpawner>()) nest->PlaceWaiting();
}

void EggSpawner::PlaceWaiting() const {
    const auto level = SaveLoadData::Level::Instance();
    if (!level || !level->Inited() || level->Waiting().empty()) return;
    auto waiting = level->Waiting();
    const GridPoints cells = GetSpawnPoints(static_cast<int>(waiting.size()));
    for (const Vec2i& cell : cells) {
        const WaitingPiece piece = waiting.front();
        if (!Board::Instance()->SpawnObject<ILevelable>(cell, Angle::Forward, piece.ContentType,
                                                        [&](ILevelable& made) { made.SetLevel(piece.Level); }))
            break;
        // Removed only once it stands on the board; a failed spawn keeps it and those behind it
        // waiting.
        waiting.erase(waiting.begin());
    }
    level->SetWaiting(std::move(waiting));
}

int EggSpawner::CellsNeededFor(int count) const {
    const auto level = SaveLoadData::Level::Instance();
    return count + (level ? static_cast<int>(level->Waiting().size()) : 0);
}

} // namespace Emberfold
