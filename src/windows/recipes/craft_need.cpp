/*
 * Works out how often a recipe can be crafted right now from the stored ingredients and the
 * building's energy. The constructor adds up the requirements per resource once and keeps the live
 * items, whose amounts are then read at each call. The recipe must have had its first Update,
 * because an energy cost of 0 counts as no limit.
 */
#include "windows/recipes/craft_need.h"

#include "foundation/timing/time_utils.h"

namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();

int HowManyFit(float held, float cost) {
    // With 7 held and a cost of 2 this gives 3. A cost of 0 sets no limit and must not reach the
    // division.
    return cost > 0 ? FloorToInt(held / cost) : kUnlimited;
}

} // namespace

CraftNeed::CraftNeed(UnitPtr<Building> building, int maxEnergy, float energyPerSec, ReceiptPtr receipt,
                     const LiveItems& warehouse, const std::vector<Resource>& resources)
    : _building(std::move(building)), _maxEnergy(maxEnergy), _energyPerSec(energyPerSec), _receipt(std::move(receipt)) {
    for (const ResourceAmount& requirement : _receipt->Requirements()) {
        const auto [id, count] = requirement.Format(resources);
        Ingredient& ingredient = _warehouse[id];
        ingredient.item = RequireItem(warehouse, id);
        ingredient.count += count;
    }
}

int CraftNeed::GetNeededEnergy(int craftsCount) const {
    // Rounds the total, not each craft: 3 crafts at 1.5 take 4.5, so 5 and not 6.
    return CeilToInt(_receipt->EnergyCost() * static_cast<float>(craftsCount));
}

int CraftNeed::GetCurrentEnergy() const {
    return _building->Current().GetCurrentEnergy(TimeUtils::UnixNowMs(), _energyPerSec, _maxEnergy);
}

int CraftNeed::GetMaxCraftCount() const {
    return std::min(GetMaxCraftCountByResources(), GetMaxCraftCountByEnergy());
}

int CraftNeed::GetMaxCraftCountByResources() const {
    int most = kUnlimited;
    for (const auto& [id, ingredient] : _warehouse)
        most = std::min(most, HowManyFit(ingredient.item->Current().amount, ingredient.count));
    return most;
}

int CraftNeed::GetMaxCraftCountByEnergy() const {
    return HowManyFit(static_cast<float>(GetCurrentEnergy()), _receipt->EnergyCost());
}
