#pragma once

#include "engine/core/math.h"

namespace Core::Managers {

/// One cell, in every system of coordinates.
struct BuildingCoordinate {
    /// In world units.
    static constexpr float kCellSize = 30;

    engine::Vec2i Relative;
    engine::Vec2i Chunk;
    engine::Vec2i Absolute;
    /// From the centre cell of the player's own chunk, whose corner is the world's origin.
    engine::Vec2i AbsoluteCentred;
    engine::Vec2i ChunkCentered;

    /// The middle of the cell.
    engine::Vec3 GetWorldBuildingPosition() const {
        const engine::Vec2 middle = (engine::Vec2(AbsoluteCentred) + 0.5f) * kCellSize;
        return {middle.x, 0, middle.y};
    }
    bool operator==(const BuildingCoordinate&) const = default;
};

} // namespace Core::Managers

using Core::Managers::BuildingCoordinate;
