#pragma once

#include "state/region/region_manager.h"

/// Null when the region has no record of this user.
inline UnitPtr<User> FindPlayer(const RegionManager& region, int userId) {
    return region.Players().Find([userId](const User& user) { return user.userId == userId; });
}
