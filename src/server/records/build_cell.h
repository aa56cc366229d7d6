#pragma once

#include "server/records/chunk.h"

namespace Core::Network::Data {

/// A cell as the server reports a change of it.
struct RawCell {
    int cellId = 0;
    int regionId = 0;
    int chunkId = 0;
    int userId = 0;
    int x = 0;
    int y = 0;
    int type = 0;
    int buildingId = 0;
    int64_t readyFrom = 0;
    JSON_FIELDS(RawCell, cellId, regionId, chunkId, userId, x, y, type, buildingId, readyFrom)

    engine::Vec2i Relative() const { return {x, y}; }
};

/// A cell that a player has cleared, or is clearing, to build on. It is identified by where it is.
struct BuildCell {
    int cellId = 0;
    int chunkId = 0;
    int ownerId = 0;
    engine::Vec2i relative;
    engine::Vec2i chunk;
    int buildingId = 0;
    int64_t availableTime = 0;
    JSON_FIELDS(BuildCell, cellId, chunkId, ownerId, relative, chunk, buildingId, availableTime)

    static BuildCell From(const RawCell& cell, engine::Vec2i chunk);
    /// These two throw when the cell's chunk is not among `chunks`.
    static BuildCell From(const RawCell& cell, const std::vector<Chunk>& chunks);
    /// The compact form: id, chunk id, owner, x, y, kind, building id and the time from which it is clear.
    static BuildCell From(const std::vector<int64_t>& rawCell, const std::vector<Chunk>& chunks);

    int GetOwnerId() const { return ownerId; }
    engine::Vec2i GetAbsolutePosition(int chunkSize) const { return chunk * chunkSize + relative; }
    engine::Vec2i GetRelativePosition() const { return relative; }
    engine::Vec2i GetChunkPosition() const { return chunk; }
    bool Busy() const { return buildingId != 0; }
    bool Free() const { return buildingId == 0; }
    bool Garbage(int64_t now) const { return now < availableTime; }
    bool Clear(int64_t now) const { return now >= availableTime; }
    bool operator==(const BuildCell& other) const { return chunk == other.chunk && relative == other.relative; }
    size_t Hash() const {
        size_t hash = 0;
        for (const int part : {chunk.x, chunk.y, relative.x, relative.y}) hash = hash * 65599 + part;
        return hash;
    }
};

} // namespace Core::Network::Data

using Core::Network::Data::BuildCell, Core::Network::Data::RawCell;
