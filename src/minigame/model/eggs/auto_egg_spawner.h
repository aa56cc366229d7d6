#pragma once

#include "minigame/model/clock/executor.h"
#include "minigame/model/eggs/egg_spawner.h"

namespace Emberfold {

/// Lays a free egg each time its delay has run out, in the later castles.
class AutoEggSpawner final : public EggLayer, public IExecutable, public IDatable {
public:
    struct Data {
        BigInteger Progress;
        JSON_FIELDS(Data, Progress)
    };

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
    Json GetJData() const override { return ToJson(Data{_spawnProgress}); }
    void SetData(const Json& data) override { _spawnProgress = FromJson<Data>(data).Progress; }

private:
    void OnEnable() override { Executor::Add(this); }
    void OnDisable() override { Executor::Remove(this); }

    BigInteger _spawnProgress;
};

} // namespace Emberfold
