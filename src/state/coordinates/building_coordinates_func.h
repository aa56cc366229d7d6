/*
 * Offers one Get for each kind of starting point, all of them measured from two cached offsets
 * that Refresh takes from the player's region and chunk.
 */
#pragma once

#include "foundation/prelude.h"
#include "server/records/region_info.h"
#include "state/coordinates/building_coordinate.h"

class PlayerDataManager;

namespace Core::Managers {

/// Converts between world positions, absolute cells and region objects, around the player's own chunk.
class BuildingCoordinatesFunc final : public Object, public IDisposable {
public:
    explicit BuildingCoordinatesFunc(std::shared_ptr<PlayerDataManager> playerData);

    /// 0 until the player's region is known.
    int ChunkSize() const;

    BuildingCoordinate Get(Vec2i absolute) const;
    BuildingCoordinate Get(Vec3 worldPosition) const;
    template <IRegionObject T>
    BuildingCoordinate Get(const T& object) const {
        // The object supplies its own relative cell and chunk; only its absolute cell depends on
        // the chunk size.
        return Centre(object.GetRelativePosition(), object.GetChunkPosition(), object.GetAbsolutePosition(ChunkSize()));
    }
    // With the player's chunk at (5, 5), chunk (7, 4) gives (2, -1).
    Vec2i ChunkToChunkCentered(Vec2i chunk) const { return chunk - _chunkOffset; }

    // Afterwards the offsets keep their last values, since Refresh no longer hears of changes.
    void Dispose() override { _subs.TryDispose(); }

private:
    void Refresh();
    BuildingCoordinate Centre(Vec2i relative, Vec2i chunk, Vec2i absolute) const;

    std::shared_ptr<PlayerDataManager> _playerData;
    Subscriptions _subs;
    Vec2i _absoluteOffset;
    Vec2i _chunkOffset;
};

} // namespace Core::Managers

using Core::Managers::BuildingCoordinatesFunc;
