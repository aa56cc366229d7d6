/*
 * Looks up schemes in the loaded table and resolves what a building can craft. Misses come back as
 * an empty scheme or an empty optional, not as an error.
 */
#include "state/catalogs/buildings.h"

#include "engine/core/lookup.h"

namespace Core::Managers {

const CatalogBuilding& Buildings::Get(int schemeId) const {
    // It is static so that the returned reference outlives the call.
    static const CatalogBuilding empty;
    const CatalogBuilding* scheme = engine::FindBy(Catalog().Current(), &CatalogBuilding::id, schemeId);
    return scheme ? *scheme : empty;
}

int Buildings::GetMaxEnergy(int schemeId) const {
    // The default covers only a table not yet loaded; an unknown id in a loaded one gives the
    // empty scheme's value.
    return Catalog().Exists() ? Get(schemeId).energyMax : _defaultEnergy;
}

std::optional<Craft> Buildings::TryGetCraft(const Building& building) const {
    return building.TryGetCraft(Catalog().Current());
}

std::optional<Craft> Buildings::TryGetCraft(const IUpdatable<Building>& building) const {
    return TryGetCraft(building.Current());
}

std::optional<Buildings::FoundRecipe> Buildings::TryGetRecipe(const Building& building, int resourceId) const {
    const Craft craft = TryGetCraft(building).value_or(Craft());
    const Craft::Recipe* recipe = engine::FindBy(craft.recipes, &Craft::Recipe::resourceId, resourceId);
    if (!recipe) return std::nullopt;
    // The recipe is copied because craft is local. The index is its offset from the first recipe,
    // so the third gives 2.
    return FoundRecipe{*recipe, static_cast<int>(recipe - craft.recipes.data())};
}

} // namespace Core::Managers
