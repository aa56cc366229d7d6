/*
 * Turns a building's scheme and present level into the resource pairs that the next level costs.
 * PriceRules::Upgrade does the calculation, and Resources::Format converts its named amounts to
 * pairs.
 */
#pragma once

#include "state/catalogs/buildings.h"
#include "state/catalogs/multi_prices.h"
#include "state/catalogs/resources.h"
#include "state/prices/price_rules.h"

namespace Core::Managers {

/// The price of a building's next level.
class BuildingUpgradePriceFunc final : public Object {
public:
    BuildingUpgradePriceFunc(std::shared_ptr<Buildings> buildings, std::shared_ptr<MultiPrices> prices,
                             std::shared_ptr<Resources> resources)
        : _buildings(std::move(buildings)), _prices(std::move(prices)), _resources(std::move(resources)) {}

    ResourcePairs CalculateUpgradePrice(const Building& building) const {
        return CalculateUpgradePrice(building.schemeId, building.level);
    }
    // buildingLevel is the level being left, so an upgrade from 3 to 4 passes 3. The multipliers
    // are read on each call, so a new multiplier list takes effect without rebuilding this object.
    ResourcePairs CalculateUpgradePrice(int schemeId, int buildingLevel) const {
        return _resources->Format(
            PriceRules::Upgrade(_buildings->Get(schemeId), buildingLevel, _prices->Catalog().Current()));
    }

private:
    std::shared_ptr<Buildings> _buildings;
    std::shared_ptr<MultiPrices> _prices;
    std::shared_ptr<Resources> _resources;
};

} // namespace Core::Managers

using Core::Managers::BuildingUpgradePriceFunc;
