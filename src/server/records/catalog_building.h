#pragma once

#include "server/records/resource.h"

namespace Core::Network::Data {

struct Limit {
    int levelTownhall = 0;
    int buildingsLimit = 0;
    JSON_FIELDS(Limit, levelTownhall, buildingsLimit)
};

struct BaseUpgadePrice {
    int levelFrom = 0;
    ResourceAmounts resources;
    JSON_FIELDS(BaseUpgadePrice, levelFrom, resources)
};

struct Orders {
    int maxOrdersNumber = 0;
    int completeTimePenalty = 0;
    int refusalTimePenalty = 0;
    std::string parkingRuleCategory;
    ResourceAmounts multRewards;
    JSON_FIELDS(Orders, maxOrdersNumber, completeTimePenalty, refusalTimePenalty, parkingRuleCategory, multRewards)
};

struct Capacity {
    struct Level {
        struct Capacity {
            std::string limGroup;
            int value = 0;
            JSON_FIELDS(Capacity, limGroup, value)
        };

        int level = 0;
        std::vector<Capacity> capacity;
        JSON_FIELDS(Level, level, capacity)
    };

    std::vector<Level> levels;
    JSON_FIELDS(Capacity, levels)
};

/// A building scheme: what buildings of one kind cost and can do.
struct CatalogBuilding {
    struct BuildPrice : ResourceAmounts {
        /// Every amount times the multiplier, once for each building that the player already has.
        ResourceAmounts ComputeBuildPrice(int buildingsCount, float multiplier) const;
    };

    BuildPrice buildPrice;
    BuildPrice placePrice;
    float buildMultiplier = 0;
    float placeMultiplier = 0;
    int id = 0;
    std::string tId;
    /// A translation key.
    std::string name;
    std::optional<Craft> craft;
    std::vector<Limit> limit;
    std::optional<Capacity> capacity;
    std::optional<Orders> orders;
    int energyMax = 0;
    int maxLevel = 0;
    std::vector<BaseUpgadePrice> baseUpgPrice;
    JSON_FIELDS(CatalogBuilding, buildPrice, placePrice, buildMultiplier, placeMultiplier, id, tId, name, craft, limit,
                capacity, orders, energyMax, maxLevel, baseUpgPrice)

    int GetLimit(int townhallLevel) const;
    /// A building that `exists` comes from the pocket, and costs the price of placing.
    ResourceAmounts ComputeBuildPrice(int buildingsCount, bool exists) const;
    std::optional<Craft> TryGetCraft() const { return craft; }
    bool operator==(const CatalogBuilding& other) const { return id == other.id; }
};

namespace CatalogBuildingExtentions {
/// In the player's language.
std::string GetName(const CatalogBuilding& scheme);
} // namespace CatalogBuildingExtentions

/// How the upgrade price in one resource grows with a building's level.
struct MultiPrice {
    std::string resource;
    std::vector<float> multPerLevel;
    JSON_FIELDS(MultiPrice, resource, multPerLevel)
};

struct MultiPriceList : std::vector<MultiPrice> {
    int GetMaxBuildingLevel() const;
};

} // namespace Core::Network::Data

using Core::Network::Data::CatalogBuilding, Core::Network::Data::MultiPrice, Core::Network::Data::MultiPriceList;
namespace CatalogBuildingExtentions = Core::Network::Data::CatalogBuildingExtentions;
