/*
 * Defines the bodies that PocketManager sends and receives. Its own header only declares them, so
 * code that merely uses the manager does not depend on their fields.
 */
#pragma once

#include "state/building/pocket_manager.h"

struct PocketManager::UpdateResponse {
    std::vector<Building> buildings;
    JSON_FIELDS(UpdateResponse, buildings)
};

struct PocketManager::BuildingAddedResponse {
    std::string source;
    Building building;
    JSON_FIELDS(BuildingAddedResponse, source, building)
};

struct PocketManager::BuildingRemovedResponse {
    int buildingId = 0;
    JSON_FIELDS(BuildingRemovedResponse, buildingId)
};

struct PocketManager::CreateRequest {
    int schemeId = 0;
    bool isNFT = false;
    JSON_FIELDS(CreateRequest, schemeId, isNFT)
};
