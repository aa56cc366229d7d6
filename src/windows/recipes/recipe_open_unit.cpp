/*
 * Fills the unit's name, icon and background from one recipe, in a single pass without
 * subscriptions.
 */
#include "windows/recipes/recipe_open_unit.h"

#include "foundation/di/game_root.h"
#include "state/catalogs/catalogs.h"
#include "state/catalogs/resources.h"
#include "state/client_catalogs/craft_category_catalog.h"
#include "state/client_catalogs/resource_icons.h"

void RecipeOpenUnit::Init(const Craft::Recipe& recipe) {
    // The background depends on the product's category, which is taken from the resource catalog
    // by the recipe's resource id.
    const Resource& product = GameRoot::Instance().Get<Catalogs>()->Get<Resources>()->Get(recipe.resourceId);
    _name->SetText(ResourceExtentions::GetName(recipe));
    _icon->SetSprite(Global<ResourceIcons>()[recipe.resourceId]);
    _background->SetSprite(Global<CraftCategoryCatalog>()[product.craftCategory].Background());
}
