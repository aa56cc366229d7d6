/*
 * Turns each offer that the manager announces into an analytics event, with the store's price for
 * it as text.
 */
#include "services/metrics/offer_metrics.h"

#include "services/analytics/game_analytics.h"
#include "services/analytics/offer_events.h"
#include "services/purchases/store_purchaser.h"

namespace Core::Analytics {

void OfferMetrics::Construct(std::shared_ptr<GameAnalytics> analytics, std::shared_ptr<OffersManager> offers,
                             std::shared_ptr<StorePurchaser> store) {
    _analytics = std::move(analytics);
    _store = std::move(store);
    // The old subscription goes first, so a second injection does not report offers twice. The new
    // one comes last because OnCreated uses both pointers.
    _sub.Dispose();
    _sub = offers->Created().Subscribe(this, &OfferMetrics::OnCreated);
}

void OfferMetrics::OnCreated(const OffersManager::Offer& offer) {
    _analytics->Send(OfferCreated(offer, _store->GetLocalizedPrice(offer.Sku).ToString()));
}

} // namespace Core::Analytics
