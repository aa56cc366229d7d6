/*
 * Lays free eggs on the game's clock once the required castle is reached. Execute adds the passed
 * time to the saved progress and tries to lay an egg when the delay is over. The delay and the
 * egg's level are worked out anew on each call, so a changed bonus counts at once.
 */
#include "minigame/model/eggs/auto_egg_spawner.h"

#include "minigame/model/cards/player_stats.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/game.h"

namespace Emberfold {

bool AutoEggSpawner::AutoSpawnAvalable() const {
    return Game::CurrentLevelHumanIndex() >= _minCastleHumanIndex;
}

BigInteger AutoEggSpawner::GetSpawnDelay() const {
    // 2400 s less a bonus of 600,000 ms leaves 1,800,000 ms; a larger bonus stops at one second.
    return std::max<BigInteger>(BigInteger(_spawnDelaySec) * 1000 - PlayerStats::Instance()->AutoSpawnDelayBonusMs(),
                                1000);
}

float AutoEggSpawner::GetNormalizedProgress() const {
    return BigIntegerExtentions::Normalize(Progress(), GetSpawnDelay());
}

int AutoEggSpawner::GetDragonLevel() const {
    return std::max(_eggSpawner->GetDragonLevel() - 1, 1) + PlayerStats::Instance()->DragonIdleSpawnAddLevel();
}

std::optional<BigInteger> AutoEggSpawner::GetAllSpawnsTimeLeft() const {
    if (!AutoSpawnAvalable()) return std::nullopt;
    return GetSpawnDelay() * std::max(RoomForDragons(), 0) - Progress();
}

BigInteger AutoEggSpawner::GetTimeLeft() const {
    // A card or a gate can shorten the delay to less than what has already passed.
    return AutoSpawnAvalable() ? std::max<BigInteger>(GetSpawnDelay() - Progress(), 0) : kNever;
}

void AutoEggSpawner::Execute(const BigInteger& time) {
    // The order matters: time does not count before the castle, and a full board still uses up the
    // finished wait.
    if (AutoSpawnAvalable() && Advance(time, GetSpawnDelay()) && CanSpawn()) LayEgg(GetDragonLevel());
}

} // namespace Emberfold
