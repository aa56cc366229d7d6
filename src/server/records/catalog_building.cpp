/*
 * Works out what a scheme costs and permits: prices that compound with the number of buildings
 * owned, the cap for a townhall level, and the longest run of upgrade multipliers.
 */
#include "server/records/catalog_building.h"

#include "engine/platform/localization.h"
#include "server/records/steps.h"

namespace Core::Network::Data {

ResourceAmounts CatalogBuilding::BuildPrice::ComputeBuildPrice(int buildingsCount, float multiplier) const {
    // With an amount of 100, a multiplier of 1.5 and two buildings, the price is 100 * 2.25 = 225.
    // With none the factor is 1, and a negative count is treated as none.
    const float factor = std::pow(multiplier, static_cast<float>(std::max(buildingsCount, 0)));
    ResourceAmounts price = *this;
    for (ResourceAmount& amount : price) amount.count *= factor;
    return price;
}

int CatalogBuilding::GetLimit(int townhallLevel) const {
    // Needs `limit` to ascend by levelTownhall; below its first row nothing may be built.
    const Limit* reached = LastReached(limit, &Limit::levelTownhall, townhallLevel);
    return reached ? reached->buildingsLimit : 0;
}

ResourceAmounts CatalogBuilding::ComputeBuildPrice(int buildingsCount, bool exists) const {
    return exists ? placePrice.ComputeBuildPrice(buildingsCount, placeMultiplier)
                  : buildPrice.ComputeBuildPrice(buildingsCount, buildMultiplier);
}

std::string CatalogBuildingExtentions::GetName(const CatalogBuilding& scheme) {
    return scheme.name.empty() ? "" : engine::Localization::Translate(scheme.name);
}

int MultiPriceList::GetMaxBuildingLevel() const {
    size_t longest = 0;
    for (const MultiPrice& price : *this) longest = std::max(longest, price.multPerLevel.size());
    return static_cast<int>(longest);
}

} // namespace Core::Network::Data
