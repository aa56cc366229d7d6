#pragma once

#include "minigame/model/board/cell_object.h"

namespace Emberfold {

/// What the three sources of eggs share: where their eggs come from, and where they land.
class EggLayer : public CellObjectComponent {
public:
    /// Offsets from the piece's cell, best first.
    GridPoints _spawnZone;
    Ref<SceneObject> _spawnPoint;

    /// A free cell of the zone, or else the nearest one within a few cells.
    std::optional<Vec2i> GetSpawnPoint() const;
    /// Up to `count` cells, where that many pieces laid one after another would land.
    GridPoints GetSpawnPoints(int count) const;

protected:
    /// How many more dragons and eggs the limit allows; negative above it.
    static int RoomForDragons();
    /// Does nothing without a free cell.
    void LayEgg(int level) const;
};

} // namespace Emberfold
