#pragma once

#include "engine/core/format.h"
#include "foundation/reactive/updatable.h"
#include "server/records/chunk.h"

namespace Core::Network::Data {

/// A chunk's position and a cell's position inside it.
struct ServerPosition {
    engine::Vec2i Chunk;
    engine::Vec2i Cell;

    /// Divides towards zero, unlike RegionInfo::ChunkPosition: cell -1 lies in chunk 0.
    static ServerPosition FromAbsolute(engine::Vec2i absolute, int chunkSize) {
        const engine::Vec2i chunk = chunkSize > 0 ? absolute / chunkSize : engine::Vec2i();
        return {chunk, absolute - chunk * chunkSize};
    }
    bool operator==(const ServerPosition&) const = default;
};

struct ExtendedServerPosition {
    int ChunkId = 0;
    ServerPosition Position;

    /// Throws when the position's chunk is not loaded.
    static ExtendedServerPosition Generate(const std::vector<UnitPtr<Chunk>>& chunks, ServerPosition position) {
        for (const auto& chunk : chunks) {
            if (chunk->Current().GetPosition() == position.Chunk) return {chunk->Current().chunkId, position};
        }
        throw engine::InvalidOperationError(
            engine::Format("There is no chunk with coords ({0}, {1})", position.Chunk.x, position.Chunk.y));
    }
};

} // namespace Core::Network::Data

using Core::Network::Data::ExtendedServerPosition, Core::Network::Data::ServerPosition;
