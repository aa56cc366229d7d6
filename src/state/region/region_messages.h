#pragma once

#include "state/region/region_manager.h"

struct RegionManager::RegionCompressedRequest {
    int compressed = 1;
    JSON_FIELDS(RegionCompressedRequest, compressed)
};

struct RegionManager::SpecificChunksRequest {
    int regionId = 0;
    std::vector<int> chunkIds;
    JSON_FIELDS(SpecificChunksRequest, regionId, chunkIds)
};

struct RegionManager::GetUsersRequest {
    std::vector<int> ids;
    JSON_FIELDS(GetUsersRequest, ids)
};

struct RegionManager::BuildRequest {
    int chunkId = 0;
    int x = 0;
    int y = 0;
    int schemeId = 0;
    int rot = 0;
    JSON_FIELDS(BuildRequest, chunkId, x, y, schemeId, rot)
};

struct RegionManager::BuildFromPocketRequest {
    int buildingId = 0;
    int cx = 0;
    int cy = 0;
    int x = 0;
    int y = 0;
    int rot = 0;
    JSON_FIELDS(BuildFromPocketRequest, buildingId, cx, cy, x, y, rot)
};

struct RegionManager::BuildingLevelUpRequest {
    int buildingId = 0;
    BonusUpgradeIndex bonus = BonusUpgradeIndex::First;
    JSON_FIELDS(BuildingLevelUpRequest, buildingId, bonus)
};

struct RegionManager::BuildingIdRequest {
    int buildingId = 0;
    JSON_FIELDS(BuildingIdRequest, buildingId)
};

struct RegionManager::BuildingByCoordsRequest {
    int cx = 0;
    int cy = 0;
    int x = 0;
    int y = 0;
    JSON_FIELDS(BuildingByCoordsRequest, cx, cy, x, y)
};

struct RegionManager::BuildingByChunkRequest {
    int chunkId = 0;
    int x = 0;
    int y = 0;
    JSON_FIELDS(BuildingByChunkRequest, chunkId, x, y)
};

struct RegionManager::ClearCellRequest {
    int chunkId = 0;
    int x = 0;
    int y = 0;
    JSON_FIELDS(ClearCellRequest, chunkId, x, y)
};

struct RegionManager::SkipClearRequest {
    int cellId = 0;
    JSON_FIELDS(SkipClearRequest, cellId)
};

struct RegionManager::BuildingCreatedResponse {
    Building building;
    JSON_FIELDS(BuildingCreatedResponse, building)
};

struct RegionManager::BuildingLevelUpResponse {
    Building building;
    JSON_FIELDS(BuildingLevelUpResponse, building)
};

struct RegionManager::BuildingRemovedResponse {
    int buildingId = 0;
    JSON_FIELDS(BuildingRemovedResponse, buildingId)
};

/// What both forms of a region reply hold.
struct RegionManager::Region {
    RegionInfo region;
    std::vector<Chunk> chunks;
    /// Eight numbers a cell: id, chunk id, owner, x, y, kind, building id and the time from which it is clear.
    std::vector<std::vector<int64_t>> cells;

    /// Throws for a cell of another length, or in a chunk that the reply lacks.
    std::vector<BuildCell> ComputeBuildPoints() const;

    JSON_FIELDS(Region, region, chunks, cells)
};

struct RegionManager::RegionResponse : Region {
    std::vector<Building> buildings;
    JSON_FIELDS_EXTENDING(RegionResponse, Region, buildings)
};

struct RegionManager::RegionCompressedResponse : Region {
    /// A table of two elements: the field names, then one row of values for each building.
    std::vector<Json> buildings;

    /// Empty for a table of another shape; throws for a row that does not fit the names.
    std::vector<Building> Buildings() const;

    JSON_FIELDS_EXTENDING(RegionCompressedResponse, Region, buildings)
};
