/*
 * Declares the component that listens for new offers and passes them to analytics.
 */
#pragma once

#include "foundation/prelude.h"
#include "state/market/offers_manager.h"

class GameAnalytics;
namespace IAP {
class StorePurchaser;
}

namespace Core::Analytics {

/// Reports every offer that the server makes.
class OfferMetrics : public Component {
private:
    void Construct(std::shared_ptr<GameAnalytics> analytics, std::shared_ptr<OffersManager> offers,
                   std::shared_ptr<IAP::StorePurchaser> store);
    INJECT(Construct);

    // The subscription calls back into this component, so it must not outlive it.
    void OnDestroy() override { _sub.Dispose(); }
    void OnCreated(const OffersManager::Offer& offer);

    std::shared_ptr<GameAnalytics> _analytics;
    // Kept after injection because the price is looked up anew for each offer.
    std::shared_ptr<IAP::StorePurchaser> _store;
    Subscription _sub;
};

} // namespace Core::Analytics
