#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json_mapping.h"

namespace Core::Network::Data {

struct Resource;

/// A resource's numeric id and an amount of it.
using ResourcePair = std::pair<int, float>;
using ResourcePairs = std::vector<ResourcePair>;

/// An amount of the resource with this text id.
struct ResourceAmount {
    std::string resource;
    float count = 0;
    JSON_FIELDS(ResourceAmount, resource, count)

    /// The id is 0 for a resource that the catalog lacks.
    ResourcePair Format(const std::vector<Resource>& resources) const;
    /// The count is not compared.
    bool operator==(const ResourceAmount& other) const { return resource == other.resource; }
};
using ResourceAmounts = std::vector<ResourceAmount>;

enum class CraftCategoryEnum { Mechanics = 0, Provision = 1, Chemistry = 2 };
BOOST_DESCRIBE_ENUM(CraftCategoryEnum, Mechanics, Provision, Chemistry)
std::span<const engine::EnumMember<CraftCategoryEnum>> WireNames(CraftCategoryEnum);

/// One entry of the resource catalog: a good or a currency.
struct Resource {
    struct Craft {
        float resultCount = 0;
        float time = 0;
        ResourceAmounts reqs;
        JSON_FIELDS(Craft, resultCount, time, reqs)
    };

    int id = 0;
    std::string tId;
    bool inStorage = false;
    std::string limGroup;
    std::optional<float> premPrice;
    std::string premPriceType;
    std::string shortagePopup;
    /// A translation key.
    std::string name;
    std::string descr;
    std::string icon;
    std::optional<CraftCategoryEnum> craftCategory;
    std::optional<Craft> craft;
    ResourceAmounts price;
    ResourceAmounts orderReward;
    JSON_FIELDS(Resource, id, tId, inStorage, limGroup, premPrice, premPriceType, shortagePopup, name, descr, icon,
                craftCategory, craft, price, orderReward)

    static const Resource& Default();
};

/// The recipes of a building. A recipe is addressed by its index.
struct Craft {
    struct Recipe {
        int resourceId = 0;
        std::string recipe;
        int reqBuildLevel = 0;
        float speed = 0;
        float bonus = 0;
        JSON_FIELDS(Recipe, resourceId, recipe, reqBuildLevel, speed, bonus)
    };

    std::vector<Recipe> recipes;
    JSON_FIELDS(Craft, recipes)
};

namespace ResourceAmountListExtentions {
ResourcePairs Format(const ResourceAmounts& amounts, const std::vector<Resource>& resources);
}

/// Names in the player's language.
namespace ResourceExtentions {
std::string GetName(const Resource& resource);
std::string GetName(const Craft::Recipe& recipe);
} // namespace ResourceExtentions

namespace CraftCategoryEnumExtensions {
/// The category's text on the wire.
std::string GetString(CraftCategoryEnum category);
} // namespace CraftCategoryEnumExtensions

} // namespace Core::Network::Data

using Core::Network::Data::Craft, Core::Network::Data::CraftCategoryEnum, Core::Network::Data::Resource;
using Core::Network::Data::ResourceAmount, Core::Network::Data::ResourceAmounts;
using Core::Network::Data::ResourcePair, Core::Network::Data::ResourcePairs;
namespace CraftCategoryEnumExtensions = Core::Network::Data::CraftCategoryEnumExtensions;
namespace ResourceAmountListExtentions = Core::Network::Data::ResourceAmountListExtentions;
namespace ResourceExtentions = Core::Network::Data::ResourceExtentions;
