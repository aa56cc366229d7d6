/*
 * Describes the JSON bodies for settling a region and for passing region settings, plus the reply
 * that carries the settled chunk; JSON_FIELDS lists the members that take part.
 */
#pragma once

#include "state/region/region_catalog_manager.h"

struct RegionCatalogManager::SettleRegionRequest {
    int regionId = 0;
    JSON_FIELDS(SettleRegionRequest, regionId)
};

struct RegionCatalogManager::RegionSettingsRequest {
    int size = 0;
    int chunkSize = 0;
    int privateZone = 0;
    int commonZone = 0;
    JSON_FIELDS(RegionSettingsRequest, size, chunkSize, privateZone, commonZone)
};

struct RegionCatalogManager::SettleRegionResponse {
    struct Chunk {
        /// Arrives as a number or as text.
        std::string chunkId;
        int regionId = 0;
        int cx = 0;
        int cy = 0;
        int ownerId = 0;

        // Built from cx and cy on each call, so it cannot disagree with them.
        Vec2i GetCoords() const { return {cx, cy}; }
        JSON_FIELDS(Chunk, chunkId, regionId, cx, cy, ownerId)
    };

    Chunk chunk;
    JSON_FIELDS(SettleRegionResponse, chunk)
};
