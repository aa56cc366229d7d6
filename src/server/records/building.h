#pragma once

#include "server/records/building_upgrade.h"
#include "server/records/resource.h"

namespace Core::Network::Data {

struct CatalogBuilding;

/// A building in the region or in its owner's pocket. Times are Unix milliseconds.
struct Building {
    /// In percent, for each recipe.
    struct Bonus {
        std::vector<int> amount;
        std::vector<int> speed;
        JSON_FIELDS(Bonus, amount, speed)
    };

    int buildingId = 0;
    int schemeId = 0;
    int level = 0;
    bool isNFT = false;
    int type = 0;
    /// The resources it can make now, up to the first empty entry.
    std::vector<std::optional<int>> recipes;
    Bonus bonus;
    int64_t penalty = 0;
    std::vector<int> nextUpgChoice;
    engine::Json details;
    int ownerId = 0;
    int cellId = 0;
    std::optional<int> x;
    std::optional<int> y;
    int chunkId = 0;
    std::optional<int> cx;
    std::optional<int> cy;
    int rot = 0;
    int childrenCount = 0;
    std::string created;
    int energy = 0;
    int64_t energyTime = 0;
    /// Its looks in base 36: two digits for the platform, a separator, then two for each inner building.
    std::string code;
    JSON_FIELDS(Building, buildingId, schemeId, level, isNFT, type, recipes, bonus, penalty, nextUpgChoice, details,
                ownerId, cellId, x, y, chunkId, cx, cy, rot, childrenCount, created, energy, energyTime, code)

    int GetOwnerId() const { return ownerId; }
    engine::Vec2i GetAbsolutePosition(int chunkSize) const;
    engine::Vec2i GetRelativePosition() const { return {x.value_or(0), y.value_or(0)}; }
    engine::Vec2i GetChunkPosition() const { return {cx.value_or(0), cy.value_or(0)}; }
    bool IsPlaced() const;
    bool IsEmpty() const { return buildingId == 0; }
    bool Exists() const { return buildingId > 0; }

    int RecipesCount() const;
    int GetRecipe(int index) const { return recipes.at(index).value_or(0); }
    int GetSpeedBonus(int recipeIndex) const;
    int GetAmountBonus(int recipeIndex) const;
    int MinTownhallLevel() const;
    void SetMinTownhallLevel(int level) { _minTownhallLevelCashed = level; }
    /// Whether it has recipes of its own, which take precedence over its scheme's.
    bool HaveCraft() const { return details.Contains("craft"); }
    std::vector<Craft::Recipe> GetCraft() const;
    std::optional<Craft> TryGetCraft(const std::vector<CatalogBuilding>& schemes) const;
    /// Throws for a choice that names no recipe of `craft`.
    std::vector<BuildingUpgrade> GetUpgrades(const Craft& craft) const;
    /// The choice at this place of `nextUpgChoice`, or none when its code names no recipe of `craft`.
    std::optional<BuildingUpgrade> TryGetUpgrade(size_t position, const Craft& craft) const;

    int64_t GetRemainingPenalty(int64_t now) const { return penalty > now ? penalty - now : 0; }
    int GetCurrentEnergy(int64_t now, float energyPerSecond, int maxEnergy) const;
    /// Seconds since the energy was counted.
    float GetAddedEnergy(int64_t now) const;
    /// From 0 to 1, towards the next point of energy.
    float GetEnegryProgress(int64_t now, float energyPerSecond) const;

    int ComputePlatformIndex() const;
    std::vector<int> ComputeInnerBuildingsIndexes() const;

    /// The record together with its derived values, for a developer to read.
    engine::Json ToDebugJson() const;
    bool operator==(const Building& other) const { return buildingId == other.buildingId; }
    size_t Hash() const { return buildingId; }

    mutable std::optional<int> _minTownhallLevelCashed;
};

} // namespace Core::Network::Data

using Core::Network::Data::Building;
