#include "windows/produced/resource_units.h"

#include "foundation/di/container.h"
#include "foundation/di/game_root.h"
#include "state/catalogs/catalogs.h"

namespace {

std::vector<Craft::Recipe> RecipesOf(const Building& building, const Buildings& schemes) {
    return schemes.TryGetCraft(building).value_or(Craft()).recipes;
}

void Fill(AbstractResourceUnit& unit, const Building& building, size_t index, const Craft::Recipe& recipe,
          const Resources& resources) {
    // A building that is only an entry of the menu has no recipe slots of its own yet.
    const int resourceId =
        index < building.recipes.size() ? building.GetRecipe(static_cast<int>(index)) : recipe.resourceId;
    unit.Init(resources.Get(resourceId), recipe.bonus, recipe.speed);
}

} // namespace

void ResourceUnits::Construct(std::shared_ptr<Resources> resources, std::shared_ptr<Buildings> buildings) {
    _resources = std::move(resources);
    _buildings = std::move(buildings);
}

void ResourceUnits::Init(const Building& building) {
    const auto recipes = RecipesOf(building, *_buildings);
    SetLength(recipes.size());
    for (size_t i = 0; i < recipes.size(); ++i) {
        if (const auto unit = Get(i)) Fill(*unit, building, i, recipes[i], *_resources);
    }
}

void ResourcesUnitsPool::SetLength(size_t count) {
    for (size_t i = 0; i < _units.size(); ++i) _units[i]->SetActive(i < count);
}

void ResourceUnitsList::Init(const Building& building) {
    const auto catalogs = GameRoot::Instance().Get<Catalogs>();
    const auto recipes = RecipesOf(building, *catalogs->Get<Buildings>());
    SetLength(recipes.size());
    for (size_t i = 0; i < recipes.size(); ++i) Fill(*Get(i), building, i, recipes[i], *catalogs->Get<Resources>());
}
