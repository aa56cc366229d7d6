/*
 * Sends the missing resources as one purchase and sorts the reply into an Outcome; both forms of
 * InstantPurchase end in TryInstantPurchase.
 */
#include "state/market/resources_market_manager.h"

Task<bool> ResourcesMarketManager::InstantPurchase(int resourceId, float amount) {
    return InstantPurchase({ResourcePair(resourceId, amount)});
}

Task<bool> ResourcesMarketManager::InstantPurchase(ResourcePairs deficit) {
    // False covers Lost as well as Refused, so it does not prove that nothing was bought.
    co_return co_await TryInstantPurchase(std::move(deficit)) == Outcome::Bought;
}

Task<ResourcesMarketManager::Outcome> ResourcesMarketManager::TryInstantPurchase(ResourcePairs deficit) {
    InstantPurchaseRequest request;
    for (const auto& [resourceId, amount] : deficit) request.resources.push_back({resourceId, amount});
    const auto reply = co_await Send(Action::Once("instantPurchase"), request);
    // One that never went was not made, so it must not count as bought.
    if (reply.NotSent()) co_return Outcome::Refused;
    // Listeners of PurchaseLost are told as well as the caller, who gets Lost.
    if (reply.OutcomeUnknown()) {
        _purchaseLost.Emit();
        co_return Outcome::Lost;
    }
    co_return reply.Success ? Outcome::Bought : Outcome::Refused;
}
