#pragma once

#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/eggs/timed_egg_layer.h"

namespace Emberfold {

/// Lays a free egg each time its delay has run out, in the later castles.
class AutoEggSpawner final : public TimedEggLayer {
public:
    int _spawnDelaySec = 2400;
    /// Its purchases set the level of the free eggs.
    Ref<EggSpawner> _eggSpawner;
    int _minCastleHumanIndex = 6;

    bool AutoSpawnAvalable() const;
    BigInteger GetSpawnDelay() const;
    float GetNormalizedProgress() const;
    /// One below the shop's.
    int GetDragonLevel() const;
    bool CanSpawn() const { return RoomForDragons() > 0; }
    /// Until free eggs have filled the dragon limit; empty before its castle.
    std::optional<BigInteger> GetAllSpawnsTimeLeft() const;

    BigInteger GetTimeLeft() const override;
    void Execute(const BigInteger& time) override;

    std::string_view GetType() const override { return "AutoEggSpawner"; }
};

} // namespace Emberfold
