#pragma once

#include "minigame/model/eggs/egg_layer.h"
#include "minigame/model/save/level_data.h"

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

    /// Puts a won piece by the nest, behind those that already wait for a cell. Without a cell it waits in the
    /// level's save.
    static void Deliver(WaitingPiece piece);
    /// Places what waits, first won first, for as long as cells are free.
    void PlaceWaiting() const;
    /// Cells for that many more pieces and for those that wait.
    int CellsNeededFor(int count) const;
    /// Free cells by the nest, counted up to `upTo`.
    int FreeCells(int upTo) const { return static_cast<int>(GetSpawnPoints(upTo).size()); }
    bool HasRoomFor(int count) const { return FreeCells(CellsNeededFor(count)) == CellsNeededFor(count); }

    std::string_view GetType() const override { return "EggSpawner"; }
    Json GetJData() const override { return ToJson(Data{_spawnsCount}); }
    void SetData(const Json& data) override { _spawnsCount = std::max(FromJson<Data>(data).SpawnsCount, 0); }

private:
    void OnUpdate() override { PlaceWaiting(); }

    int _spawnsCount = 0;
};

} // namespace Emberfold
