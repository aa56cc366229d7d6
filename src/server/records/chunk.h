/*
 * Describes a chunk of the region's grid together with its cells, and the arithmetic from chunk
 * positions to absolute ones. The static functions take any chunk position, and the member
 * overloads pass them the chunk's own. The chunk size is not stored here, so each caller supplies
 * it.
 */
#pragma once

#include "engine/core/json_mapping.h"

namespace Core::Network::Data {

enum class CellType { ProxyNode = 0, Private = 1, Common = 2 };
BOOST_DESCRIBE_ENUM(CellType, ProxyNode, Private, Common)

struct Cell {
    int chunkId = 0;
    int cellId = 0;
    int x = 0;
    int y = 0;
    CellType type = CellType::ProxyNode;
    int buildingId = 0;
    JSON_FIELDS(Cell, chunkId, cellId, x, y, type, buildingId)

    bool operator==(const Cell& other) const { return cellId == other.cellId; }
};

struct Chunk {
    int chunkId = 0;
    int cx = 0;
    int cy = 0;
    int ownerId = 0;
    std::vector<Cell> cells;
    JSON_FIELDS(Chunk, chunkId, cx, cy, ownerId, cells)

    static engine::Vec2i GetAbsoluteOrigin(engine::Vec2i position, int chunkSize) { return position * chunkSize; }
    static engine::Vec2i GetAbsoluteCenter(engine::Vec2i position, int chunkSize);
    /// The square around the centre, column by column.
    static std::vector<engine::Vec2i> GetAbsolutePointsInRadius(engine::Vec2i center, int radius);

    engine::Vec2i GetPosition() const { return {cx, cy}; }
    // With a chunk size of 10, the chunk at (2, -1) starts at (20, -10).
    engine::Vec2i GetAbsoluteOrigin(int chunkSize) const { return GetAbsoluteOrigin(GetPosition(), chunkSize); }
    engine::Vec2i GetAbsoluteCenter(int chunkSize) const { return GetAbsoluteCenter(GetPosition(), chunkSize); }
    std::vector<engine::Vec2i> GetAbsolutePointsInRadiusCenter(int radius, int chunkSize) const;
    // Compares ids alone, in step with Hash, so two states of one chunk are equal even when their
    // cells or owner differ.
    bool operator==(const Chunk& other) const { return chunkId == other.chunkId; }
    size_t Hash() const { return chunkId; }
};

} // namespace Core::Network::Data

using Core::Network::Data::CellType, Core::Network::Data::Chunk;
