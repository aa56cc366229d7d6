/*
 * Sorts the untagged entries of a good's items and price by kind, and reads amounts from those
 * that fit.
 */
#include "state/market/raw_market_good.h"

#include "foundation/reflection/json_object_extensions.h"
#include "server/records/deserialization_extentions.h"

namespace {

using DeserializationExtentions::As;
using JsonObjectExtensions::CanCast, JsonObjectExtensions::Is;

// Keeps the order of the entries, and converts only those that passed the test.
ResourceAmounts AmountsAmong(const std::vector<Json>& entries, bool (*wanted)(const Json&)) {
    ResourceAmounts amounts;
    for (const Json& entry : entries) {
        if (wanted(entry)) amounts.push_back(As<ResourceAmount>(entry));
    }
    return amounts;
}

} // namespace

std::string RawMarketGood::ExternalPrice::AsExternal() const {
    // Divided as a float, since a division of integers would drop the hundredths: 1250 and "EUR"
    // give "12.50EUR".
    return ToText(static_cast<float>(count) / 100, "0.00") + currency;
}

bool RawMarketGood::External() const {
    // The size is tested first, so that front() is never called on the empty price of a free good.
    return price.size() == 1 && Is<ExternalPrice>(price.front()) && As<ExternalPrice>(price.front()).IsExternal();
}

bool RawMarketGood::ContainsResources() const {
    return std::ranges::any_of(items, Is<ResourceItem>);
}

bool RawMarketGood::ContainsNft() const {
    return std::ranges::any_of(items, Is<NftItem>);
}

ResourceAmount RawMarketGood::GetSingleResource() const {
    // Reads the first item although a resource may stand anywhere, so check ContainsSingleResource
    // before calling.
    return ContainsResources() ? As<ResourceAmount>(items.front()) : ResourceAmount{};
}

ResourceAmounts RawMarketGood::GetResources() const {
    return AmountsAmong(items, Is<ResourceItem>);
}

ResourceAmounts RawMarketGood::GetInternalPrice() const {
    return AmountsAmong(price, CanCast<ResourceAmount>);
}
