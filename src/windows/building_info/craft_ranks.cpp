/*
 * Ranks a building's output of a resource among the given buildings that make it too. The
 * constructor files the power of each recipe under its resource; Get counts the stronger entries
 * and turns that place into a rank.
 */
#include "windows/building_info/craft_ranks.h"

#include "state/building/extended_pocket.h"

CraftRanks::CraftRanks(const std::vector<Building>& buildings, const Buildings& schemes) {
    for (const Building& building : buildings) {
        const auto craft = schemes.TryGetCraft(building);
        if (!craft || building.buildingId == ExtendedPocket::kVirtualBuildingId) continue;
        for (int index = 0; const Craft::Recipe& recipe : craft->recipes)
            _entries[recipe.resourceId].push_back({building.buildingId, ComputeRecipePower(recipe, index++, building)});
    }
}

CraftRank CraftRanks::Get(int buildingId, int resourceId) const {
    // A resource nobody makes, or a building without an entry for it, gets S. Testing first also
    // matters because at() throws on a missing key.
    if (!_entries.contains(resourceId)) return CraftRank::S;
    const std::vector<Entry>& rivals = _entries.at(resourceId);
    const auto own = std::ranges::find(rivals, buildingId, &Entry::buildingId);
    return own == rivals.end() ? CraftRank::S
                               : ComputeRank(ComputePlace(*own, rivals), static_cast<int>(rivals.size()));
}

// Adds speed and yield in percent: speed 1.2 and bonus 0.1 with building bonuses of 5 and 0 give
// 125 + 10 = 135.
float CraftRanks::ComputeRecipePower(const Craft::Recipe& recipe, int receipeIndex, const Building& building) {
    const float speed = recipe.speed * 100 + static_cast<float>(building.GetSpeedBonus(receipeIndex));
    const float amount = recipe.bonus * 100 + static_cast<float>(building.GetAmountBonus(receipeIndex));
    return speed + amount;
}

int CraftRanks::ComputePlace(const Entry& entry, const std::vector<Entry>& rivals) {
    // Strictly greater, so an entry never counts itself and equals share a place: 135, 120, 120
    // take places 0, 1, 1.
    return static_cast<int>(
        std::ranges::count_if(rivals, [&](const Entry& rival) { return rival.power > entry.power; }));
}

CraftRank CraftRanks::ComputeRank(int place, int total) {
    // Relies on the enum's order, best first. Past B the field is halved: of ten entries, place 5
    // is C and place 6 is D.
    if (place <= static_cast<int>(CraftRank::B)) return static_cast<CraftRank>(place);
    return place > total / 2 ? CraftRank::D : CraftRank::C;
}
