/*
 * Defines the message bodies that CraftManager only declares, with JSON_FIELDS naming the fields
 * that go over the wire.
 */
#pragma once

#include "state/craft/craft_manager.h"

struct CraftManager::CraftRequest {
    int buildingId = 0;
    int resourceId = 0;
    float amount = 0;
    JSON_FIELDS(CraftRequest, buildingId, resourceId, amount)
};

struct CraftManager::Response {
    /// What the building has left.
    float energy = 0;
    // Craft both announces and returns this amount.
    float count = 0;
    JSON_FIELDS(Response, energy, count)
};

struct CraftManager::RestoreRequest {
    int buildingId = 0;
    JSON_FIELDS(RestoreRequest, buildingId)
};

struct CraftManager::RestoreResponse {
    // Replaces the start time in the held Restore, whose price and max stay.
    int64_t buildingEnergyRestoreTime = 0;
    JSON_FIELDS(RestoreResponse, buildingEnergyRestoreTime)
};
