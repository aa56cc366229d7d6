/*
 * Looks up resources by either kind of id, and builds on that to scale ingredients, price amounts
 * in gems and convert lists between the two kinds of id.
 */
#include "state/catalogs/resources.h"

#include "engine/core/lookup.h"
#include "state/prices/price_rules.h"

namespace Core::Managers {

const Resource& Resources::Get(int id) const {
    const Resource* resource = engine::FindBy(Catalog().Current(), &Resource::id, id);
    return resource ? *resource : Resource::Default();
}

const Resource& Resources::Get(std::string_view textId) const {
    const Resource* resource = engine::FindBy(Catalog().Current(), &Resource::tId, textId);
    return resource ? *resource : Resource::Default();
}

ResourcePairs Resources::GetCraftReqs(int resourceId, float counter) const {
    // A resource without a craft yields an empty list. Amounts are scaled without rounding: 3
    // needed at a counter of 1.5 gives 4.5.
    ResourcePairs needs = Format(Get(resourceId).craft.value_or(Resource::Craft()).reqs);
    for (auto& [id, amount] : needs) amount *= counter;
    return needs;
}

float Resources::CalculateGemsAmount(int resourceId, float amount, bool ceil) const {
    const float gems = PriceRules::Total(Get(resourceId).price) * amount;
    // Rounding comes after the multiplication: a price of 2.5 for 3 units is 7.5 and becomes 8,
    // where rounding the price first would give 9.
    return ceil ? std::ceil(gems) : gems;
}

float Resources::CalculateGemsAmount(const ResourcePairs& deficit) const {
    return PriceRules::InGems(deficit, Catalog().Current());
}

ResourceAmounts Resources::Format(const ResourcePairs& pairs) const {
    ResourceAmounts amounts;
    // An unknown id keeps its entry and amount, under the default resource's text id.
    for (const auto& [id, amount] : pairs) amounts.push_back({Get(id).tId, amount});
    return amounts;
}

ResourcePairs Resources::Format(const ResourceAmounts& amounts) const {
    return ResourceAmountListExtentions::Format(amounts, Catalog().Current());
}

} // namespace Core::Managers
