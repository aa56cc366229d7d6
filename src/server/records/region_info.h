#pragma once

#include "engine/core/json_mapping.h"

namespace Core::Network::Data {

/// A region is a grid of square chunks. A cell's absolute position is its chunk's position times `chunkSize`, plus its
/// relative position inside the chunk.
struct RegionInfo {
    int regionId = 0;
    std::string name;
    int size = 0;
    int chunkSize = 0;
    int privateZone = 0;
    int commonZone = 0;
    int population = 0;
    int maxPlayers = 0;
    int64_t created = 0;
    JSON_FIELDS(RegionInfo, regionId, name, size, chunkSize, privateZone, commonZone, population, maxPlayers, created)

    int GetPrivateZoneDiametr() const { return privateZone * 2 + 1; }
    bool HaveFreePlace() const { return population < maxPlayers; }
    /// Rounds down, so that cell -1 lies in chunk -1.
    engine::Vec2i ChunkPosition(engine::Vec2i absolute) const {
        if (chunkSize == 0) return {};
        const auto chunkOf = [&](int cell) { return engine::FloorToInt(static_cast<double>(cell) / chunkSize); };
        return {chunkOf(absolute.x), chunkOf(absolute.y)};
    }
    bool operator==(const RegionInfo& other) const { return regionId == other.regionId; }
    size_t Hash() const { return regionId; }
};

/// Anything that is placed on a cell.
template <class T>
concept IRegionObject = requires(const T& object) {
    { object.GetOwnerId() } -> std::same_as<int>;
    { object.GetAbsolutePosition(1) } -> std::same_as<engine::Vec2i>;
    { object.GetRelativePosition() } -> std::same_as<engine::Vec2i>;
    { object.GetChunkPosition() } -> std::same_as<engine::Vec2i>;
};

} // namespace Core::Network::Data

using Core::Network::Data::IRegionObject, Core::Network::Data::RegionInfo;
