#include "minigame/model/eggs/egg_spawner.h"

#include "minigame/model/cards/player_stats.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/money/currency.h"

namespace Emberfold {

BigInteger EggSpawner::GetSpawnPrice() const {
    constexpr int kDefaultPrice = 8;
    return BigIntegerExtentions::Power(4, _spawnsCount) * kDefaultPrice * PlayerStats::Instance()->EggPricePercent() /
           100;
}

bool EggSpawner::CanSpawn() const {
    const auto gold = Currency::Get(CurrencyType::Gold);
    return SpawnEnabled && gold && RoomForDragons() > 0 && gold->CanRemove(GetSpawnPrice());
}

void EggSpawner::Spawn() {
    if (!CanSpawn() || !GetSpawnPoint()) return;
    Currency::Get(CurrencyType::Gold)->Remove(GetSpawnPrice());
    ++_spawnsCount;
    LayEgg(GetDragonLevel());
}

} // namespace Emberfold
