/*
 * Works out what an offer costs and which resources it gives; a price in diamonds rules out a
 * product id.
 */
#include "state/market/offers_messages.h"

#include "engine/platform/device.h"

std::string OffersManager::RawOffer::Price::GetSku() const {
    if (diamond != 0) return "";
    return engine::Device::CurrentPlatform() == engine::Platform::Android ? googlePlayName : appStoreName;
}

ResourceAmounts OffersManager::RawOffer::CalculateResourceRewards() const {
    ResourceAmounts amounts;
    for (const Reward& entry : reward) {
        // Rewards that name no resource are left out here.
        if (entry.IsResource()) amounts.push_back(entry.AsResource());
    }
    return amounts;
}

ResourceAmounts OffersManager::RawOffer::CalculateInternalPrice() const {
    // A price of 50 diamonds gives one amount of 50; a store offer gives an empty list.
    if (price.diamond == 0) return {};
    return {ResourceAmount{"diamond", price.diamond}};
}
