#pragma once

#include <array>

#include "engine/prelude.h"

/// The measures that everything in the region's view shares.
namespace RegionGrid {

constexpr float kCellSize = 30;
/// The height of the grass. Cell positions have y = 0, so whatever stands on a cell is raised by this much.
constexpr float kGroundLevel = 11;

/// The cell under a world position, counted from the player's own chunk.
inline Vec2i CellOf(Vec3 position) {
    return {FloorToInt(position.x / kCellSize), FloorToInt(position.z / kCellSize)};
}

/// The corner of a cell where x and z are least.
inline Vec3 CornerOf(Vec2i cell, float height = 0) {
    return {static_cast<float>(cell.x) * kCellSize, height, static_cast<float>(cell.y) * kCellSize};
}

/// Up, right, down, left: clockwise seen from above.
inline const std::array<Vec2i, 4> kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

/// "(3, -1)", for messages.
inline std::string TextOf(Vec2i cell) {
    return Format("({0}, {1})", cell.x, cell.y);
}

/// Every offset within this many cells on both axes, column by column.
inline std::vector<Vec2i> Square(int radius) {
    std::vector<Vec2i> offsets;
    for (int x = -radius; x <= radius; ++x) {
        for (int y = -radius; y <= radius; ++y) offsets.emplace_back(x, y);
    }
    return offsets;
}

} // namespace RegionGrid
