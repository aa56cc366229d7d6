/*
 * Computes prices from the tables that the caller passes in and keeps no state of its own. An
 * upgrade price starts from the base price for the level, is scaled by each resource's multiplier
 * and is then rounded to a readable step.
 */
#include "state/prices/price_rules.h"

#include "engine/core/lookup.h"

namespace PriceRules {
namespace {

constexpr float kDefaultMult = 1;

float StepOf(float sum) {
    if (sum < 10) return 1;
    if (sum < 1'000) return 5;
    if (sum < 10'000) return 100;
    if (sum < 1'000'000) return 1'000;
    return sum < 10'000'000 ? 100'000 : 1'000'000;
}

float Multiplier(const MultiPriceList& multipliers, const std::string& resource, int level) {
    const MultiPrice* price = engine::FindBy(multipliers, &MultiPrice::resource, resource);
    if (!price || price->multPerLevel.empty()) return kDefaultMult;
    // Levels outside the table use its nearest end: with 3 entries, level 7 reads index 2.
    return price->multPerLevel[std::clamp<int64_t>(level, 0, std::ssize(price->multPerLevel) - 1)];
}

} // namespace

float Total(const ResourceAmounts& price) {
    float total = 0;
    for (const ResourceAmount& amount : price) total += amount.count;
    return total;
}

float InGems(const ResourcePairs& goods, const std::vector<Resource>& resources) {
    float gems = 0;
    for (const auto& [id, amount] : goods) {
        if (const auto* resource = engine::FindBy(resources, &Resource::id, id))
            gems += Total(resource->price) * amount;
    }
    return std::ceil(gems);
}

// 1'234 has a step of 100 and becomes 1'200. Halves go to the even multiple, so 12.5 with a step
// of 5 becomes 10.
float Round(float sum) {
    const float step = StepOf(sum);
    return static_cast<float>(static_cast<double>(engine::RoundHalfEven(sum / step)) * step);
}

ResourceAmounts Upgrade(const CatalogBuilding& scheme, int buildingLevel, const MultiPriceList& multipliers) {
    ResourceAmounts price;
    // The last match in list order wins, so the steps must be sorted by levelFrom: with steps from
    // 1, 5 and 10, level 7 takes the one from 5.
    for (const auto& step : scheme.baseUpgPrice) {
        if (step.levelFrom <= buildingLevel) price = step.resources;
    }
    for (auto& [resource, count] : price) {
        count = Round(Multiplier(multipliers, resource, buildingLevel) * count);
    }
    return price;
}

} // namespace PriceRules
