/*
 * Events for the stages of a shop offer, from its issue to its purchase. They share one set of
 * parameters, which the base class fills in, and differ in their names; the purchase also adds a
 * parameter of its own through GetAddData.
 */
#pragma once

#include "services/analytics/analytics_event.h"
#include "state/market/offers_manager.h"

/// `price` is the text of the store's localised price for the offer.
class OfferEvent : public AnalyticsEvent {
public:
    const OffersManager::Offer& Offer() const { return _offer; }
    // Final, so a subclass can add to the shared parameters but cannot replace them.
    Json::Members GetData() const final;

protected:
    OfferEvent(std::string name, OffersManager::Offer offer, std::string price);

    /// What follows the offer's own parameters.
    virtual Json::Members GetAddData() const { return {}; }

private:
    // Held by value, because GetAddData may need the offer after the caller's own has gone.
    OffersManager::Offer _offer;
};

struct OfferCreated : OfferEvent {
    OfferCreated(const OffersManager::Offer& offer, const std::string& price)
        : OfferEvent("offerShopIssued", offer, price) {}
};

struct OfferOpened : OfferEvent {
    OfferOpened(const OffersManager::Offer& offer, const std::string& price)
        : OfferEvent("offerShopViewed", offer, price) {}
};

struct OfferStartPurchasing : OfferEvent {
    OfferStartPurchasing(const OffersManager::Offer& offer, const std::string& price)
        : OfferEvent("offerShopTriedToBuy", offer, price) {}
};

struct OfferPurchased : OfferEvent {
    OfferPurchased(const OffersManager::Offer& offer, const std::string& price)
        : OfferEvent("offerShopBought", offer, price) {}

private:
    Json::Members GetAddData() const override;
};
