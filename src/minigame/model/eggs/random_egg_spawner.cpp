/*
 * Waits out a growing delay, lays a surprise egg, and then waits until that egg is gone before the
 * next delay can end.
 */
#include "minigame/model/eggs/random_egg_spawner.h"

#include "minigame/model/board/board.h"
#include "minigame/model/eggs/random_egg.h"
#include "minigame/model/game.h"

namespace Emberfold {

BigInteger RandomEggSpawner::Delay() const {
    if (RandomEgg::Total() > 0 || Game::CurrentLevelIndex() < _minCastleIndex) return kNever;
    // With the defaults the first wait is 30,000 ms and the third 32,000.
    return BigInteger(_startDelaySec + _spawnsCount * _delayIncrementSec) * 1000;
}

void RandomEggSpawner::Execute(const BigInteger& time) {
    if (!Advance(time, Delay())) return;
    // Counted before the search for a cell, so a wait that finds none still lengthens the next.
    ++_spawnsCount;
    const auto cell = GetSpawnPoint();
    if (!cell) return;
    Board::Instance()->SpawnObject<RandomEgg>(*cell, Angle::Forward, ContentType::EggSurprize, [&](RandomEgg& egg) {
        egg.Init();
        egg.Fly(_spawnPoint->Position());
    });
}

void RandomEggSpawner::OnEnable() {
    _spawnsCount = 0;
    TimedEggLayer::OnEnable();
    // Time also adds up while an egg lies there; clearing it makes the next delay start in full.
    RandomEgg::Destroyed().Add(this, &RandomEggSpawner::ClearProgress);
}

void RandomEggSpawner::OnDisable() {
    RandomEgg::Destroyed().Remove(this);
    TimedEggLayer::OnDisable();
}

} // namespace Emberfold
