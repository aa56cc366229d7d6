#pragma once

#include "server/records/building.h"
#include "server/records/catalog_building.h"
#include "state/catalogs/catalog_base.h"

namespace Core::Managers {

class Buildings final : public CatalogBase<std::vector<CatalogBuilding>> {
public:
    std::string GetCatalogName() const override { return "getBuildingsData"; }

    struct FoundRecipe {
        Craft::Recipe recipe;
        int receipeIndex = 0;
    };

    /// The empty scheme when none has this id.
    const CatalogBuilding& Get(int schemeId) const;
    int GetMaxEnergy(int schemeId) const;
    /// The building's own recipes, or else its scheme's.
    std::optional<Craft> TryGetCraft(const Building& building) const;
    std::optional<Craft> TryGetCraft(const IUpdatable<Building>& building) const;
    std::optional<FoundRecipe> TryGetRecipe(const Building& building, int resourceId) const;

private:
    /// Assumed until the table has loaded.
    static constexpr int _defaultEnergy = 2000;
};

} // namespace Core::Managers

using Core::Managers::Buildings;
