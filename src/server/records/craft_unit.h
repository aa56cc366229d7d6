/*
 * Holds a craft job's time span and derives its progress from a clock value that the caller passes
 * in, in the same milliseconds.
 */
#pragma once

#include "engine/core/json_mapping.h"

namespace Core::Network::Data {

/// One job of a craft queue. Times are Unix milliseconds.
struct CraftUnit {
    int craftId = 0;
    int buildingId = 0;
    int userId = 0;
    int regionId = 0;
    int resourceId = 0;
    bool collected = false;
    int64_t created = 0;
    double start = 0;
    double finish = 0;
    JSON_FIELDS(CraftUnit, craftId, buildingId, userId, regionId, resourceId, collected, created, start, finish)

    float GetDuration() const {
        // A finish before the start counts as 0, and the upper bound keeps the value within what a
        // float can hold.
        return static_cast<float>(std::clamp<double>(finish - start, 0, std::numeric_limits<float>::max()));
    }
    float GetProgress(int64_t now) const {
        return static_cast<float>(std::clamp<double>(static_cast<double>(now) - start, 0, GetDuration()));
    }
    // The check avoids dividing by zero; a job without duration stays at 0, so IsCraftingNow is
    // false for it.
    float GetNormalizedProgress(int64_t now) const { return GetDuration() > 0 ? GetProgress(now) / GetDuration() : 0; }
    bool IsCraftingNow(int64_t now) const {
        const float progress = GetNormalizedProgress(now);
        // Both ends are excluded: a job from 1000 to 5000 is at 0.25 at 2000, but not running at
        // 1000 or 5000.
        return progress > 0 && progress < 1;
    }
    float GetTimeLeft(int64_t now) const { return GetDuration() - GetProgress(now); }
    bool operator==(const CraftUnit& other) const { return craftId == other.craftId; }
};

} // namespace Core::Network::Data

using Core::Network::Data::CraftUnit;
