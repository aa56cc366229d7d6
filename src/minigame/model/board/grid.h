#pragma once

#include "minigame/model/board/angle.h"

namespace Emberfold {

/// Cells, or offsets from one.
using GridPoints = std::vector<Vec2i>;

/// The board lies in the plane y = 0, with grid y along world z.
namespace GridExtentions {

constexpr float kCellSize = 2;

/// The middle of the cell.
inline Vec3 GridToWorld(Vec2i cell) {
    return {(static_cast<float>(cell.x) + 0.5f) * kCellSize, 0, (static_cast<float>(cell.y) + 0.5f) * kCellSize};
}

inline Vec2i WorldToGrid(Vec3 point) {
    return {FloorToInt(point.x / kCellSize), FloorToInt(point.z / kCellSize)};
}

Vec2i GridPositionFromRelative(Vec2i offset, Vec3 origin, Angle angle);
GridPoints GridPositionsFromRelatives(const GridPoints& offsets, Vec3 origin, Angle angle = Angle::Forward);

} // namespace GridExtentions

using GridExtentions::GridToWorld, GridExtentions::WorldToGrid;

inline float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

inline bool SamePoint(Vec3 a, Vec3 b) {
    return SquaredDistance(a, b) < 1e-10f;
}

} // namespace Emberfold
