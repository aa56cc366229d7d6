/*
 * Puts together an offer event's data: the shared parameters first, then whatever the subclass
 * returns from GetAddData.
 */
#include "services/analytics/offer_events.h"

#include "foundation/timing/time_utils.h"

// The base is initialised before _offer, so TypeId and Sku are read before the offer is moved
// away.
OfferEvent::OfferEvent(std::string name, OffersManager::Offer offer, std::string price)
    : AnalyticsEvent(std::move(name), 1,
                     {{"tId", offer.TypeId}, {"price", std::move(price)}, {"productId", offer.Sku}}),
      _offer(std::move(offer)) {}

Json::Members OfferEvent::GetData() const {
    Json::Members data = AnalyticsEvent::GetData();
    for (Json::Member& added : GetAddData()) data.push_back(std::move(added));
    return data;
}

Json::Members OfferPurchased::GetAddData() const {
    return {{"timePassed", TimeUtils::UnixNowMs() - Offer().Created}};
}
