#pragma once

#include "server/records/resource.h"
#include "state/manager_base.h"

/// Buys missing resources for diamonds. The server sets the price and fills the warehouse.
class ResourcesMarketManager : public ManagerBase {
public:
    struct InstantPurchaseRequest {
        struct Unit {
            int resourceId = 0;
            float amount = 0;
            JSON_FIELDS(Unit, resourceId, amount)
        };

        std::vector<Unit> resources;
        JSON_FIELDS(InstantPurchaseRequest, resources)
    };

    /// How a purchase ended. One that went unanswered may still have happened.
    enum class Outcome { Bought, Refused, Lost };

    using ManagerBase::ManagerBase;

    /// A purchase went unanswered, and may have happened.
    const IEvent<>& PurchaseLost() const { return _purchaseLost; }

    // True when the server confirmed the purchase.
    Task<bool> InstantPurchase(int resourceId, float amount);
    Task<bool> InstantPurchase(ResourcePairs deficit);
    /// Tells the caller whether its own purchase was the one that went unanswered.
    Task<Outcome> TryInstantPurchase(ResourcePairs deficit);

private:
    Event<> _purchaseLost;
};
