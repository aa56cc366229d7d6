/*
 * Links resources to their catalog ids, their translated names and the wire text of their
 * categories.
 */
#include "server/records/resource.h"

#include "engine/core/lookup.h"
#include "engine/platform/localization.h"

namespace Core::Network::Data {

ResourcePair ResourceAmount::Format(const std::vector<Resource>& resources) const {
    const Resource* found = engine::FindBy(resources, &Resource::tId, resource);
    return {found ? found->id : 0, count};
}

std::span<const engine::EnumMember<CraftCategoryEnum>> WireNames(CraftCategoryEnum) {
    // The wire text differs from the enumerators, in case and in the plural "provisions". The
    // array is static because the returned span only points into it.
    static constexpr engine::EnumMember<CraftCategoryEnum> kNames[] = {{CraftCategoryEnum::Mechanics, "mechanics"},
                                                                       {CraftCategoryEnum::Provision, "provisions"},
                                                                       {CraftCategoryEnum::Chemistry, "chemistry"}};
    return kNames;
}

const Resource& Resource::Default() {
    // One shared instance, built on first use, so the returned reference stays valid after the
    // call.
    static const Resource empty;
    return empty;
}

ResourcePairs ResourceAmountListExtentions::Format(const ResourceAmounts& amounts,
                                                   const std::vector<Resource>& resources) {
    ResourcePairs pairs;
    // Gives one pair for each amount, in the same order; repeated resources are not merged, and
    // unknown ones stay in with id 0.
    for (const ResourceAmount& amount : amounts) pairs.push_back(amount.Format(resources));
    return pairs;
}

std::string ResourceExtentions::GetName(const Resource& resource) {
    return engine::Localization::Translate(resource.name);
}

std::string ResourceExtentions::GetName(const Craft::Recipe& recipe) {
    // The key comes from the recipe's text, not its resourceId: "wood" looks up "res_wood_name".
    return engine::Localization::Translate("res_" + recipe.recipe + "_name");
}

std::string CraftCategoryEnumExtensions::GetString(CraftCategoryEnum category) {
    return engine::ToJson(category).AsString();
}

} // namespace Core::Network::Data
