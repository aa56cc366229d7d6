#pragma once

#include "server/records/catalog_building.h"

/// Prices as functions of the tables alone, so that what a window shows and what a server charges can be the same code.
namespace PriceRules {

/// The sum of the counts, whatever they count.
float Total(const ResourceAmounts& price);
/// What buying these outright costs, rounded up once.
float InGems(const ResourcePairs& goods, const std::vector<Resource>& resources);
/// To a step that grows with the sum, so that prices are easy to read. A whole number however large the sum, so that a
/// price beyond what an integer holds is neither shown nor charged as that integer's limit.
float Round(float sum);
/// What it costs to leave this level.
ResourceAmounts Upgrade(const CatalogBuilding& scheme, int buildingLevel, const MultiPriceList& multipliers);

} // namespace PriceRules
