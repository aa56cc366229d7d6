#pragma once

#include "minigame/model/eggs/egg_layer.h"

namespace Emberfold {

/// The egg shop. Each egg costs four times the one before, and every eighth raises their level.
class EggSpawner final : public EggLayer, public IDatable {
public:
    struct Data {
        int SpawnsCount = 0;
        JSON_FIELDS(Data, SpawnsCount)
    };

    /// The opening tutorial switches buying off and on.
    bool SpawnEnabled = true;

    int SpawnsCount() const { return _spawnsCount; }
    BigInteger GetSpawnPrice() const;
    /// Of the egg that was bought last.
    int GetDragonLevel() const { return 1 + std::max(0, (_spawnsCount - 1) / 8); }
    bool CanSpawn() const;
    /// Buys an egg, if that is possible and a cell is free.
    void Spawn();

    std::string_view GetType() const override { return "EggSpawner"; }
    Json GetJData() const override { return ToJson(Data{_spawnsCount}); }
    void SetData(const Json& data) override { _spawnsCount = std::max(FromJson<Data>(data).SpawnsCount, 0); }

private:
    int _spawnsCount = 0;
};

} // namespace Emberfold
