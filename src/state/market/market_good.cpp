/*
 * Derives a price from a raw good and makes altered copies of NFT goods.
 */
#include "state/market/market_good.h"

namespace {

MarketPrice::Type TypeOf(const RawMarketGood& raw) {
    using enum MarketPrice::Type;
    // The order matters: a locked good counts as Locked even if it is also external or free.
    if (raw.Locked()) return Locked;
    if (raw.External()) return External;
    return raw.Free() ? Free : Internal;
}

} // namespace

MarketPrice::MarketPrice(const RawMarketGood& raw)
    : PriceType(TypeOf(raw)), ExternalId(raw.name), InternalPrice(raw.GetInternalPrice()) {}

std::shared_ptr<const NftGood> NftGood::Mutate(std::vector<Building> buildings) const {
    // Holders of the old good keep it unchanged.
    const auto mutated = std::make_shared<NftGood>(*this);
    mutated->Buildings = std::move(buildings);
    return mutated;
}
