#pragma once

#include "foundation/prelude.h"
#include "server/records/building.h"
#include "server/records/resource.h"
#include "state/catalogs/buildings.h"

enum class CraftRank { S, A, B, C, D };

/// How each of some buildings compares with the others that make the same resource.
class CraftRanks {
public:
    CraftRanks() = default;
    CraftRanks(const std::vector<Building>& buildings, const Buildings& schemes);

    /// The best rank for a pair that took no part.
    CraftRank Get(int buildingId, int resourceId) const;

    static float ComputeRecipePower(const Craft::Recipe& recipe, int receipeIndex, const Building& building);
    /// Places count from 0.
    static CraftRank ComputeRank(int place, int total);

private:
    struct Entry {
        int buildingId;
        float power;
    };

    /// Equal powers share the best place among them.
    static int ComputePlace(const Entry& entry, const std::vector<Entry>& rivals);

    /// By resource id.
    std::unordered_map<int, std::vector<Entry>> _entries;
};
