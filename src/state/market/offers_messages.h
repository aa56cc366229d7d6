/*
 * Defines the messages of the offers traffic, which OffersManager only declares. RawOffer mirrors
 * the server's record, and its methods derive the values that Convert copies into an Offer. The
 * request types are filled by position in the purchase methods, so the order of their fields
 * matters.
 */
#pragma once

#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"

struct OffersManager::RawOffer {
    struct Details {
        std::vector<int> buildings;

        const std::vector<int>& GetBuildings() const { return buildings; }
        JSON_FIELDS(Details, buildings)
    };

    struct Reward {
        float resourcesValue = 0;
        std::string resourcesType;
        std::string building;
        std::string bCraftTemp;

        // The kind of a reward shows in which of its strings is filled: one with an empty
        // resourcesType is no resource, whatever its value.
        bool IsResource() const { return !resourcesType.empty(); }
        ResourceAmount AsResource() const { return {resourcesType, resourcesValue}; }
        JSON_FIELDS(Reward, resourcesValue, resourcesType, building, bCraftTemp)
    };

    struct Price {
        std::string SKU;
        std::string appStoreName;
        std::string googlePlayName;
        /// 0 for an offer that is paid through the store.
        float diamond = 0;

        /// The product id in this platform's store; empty for a price in diamonds.
        std::string GetSku() const;
        JSON_FIELDS(Price, SKU, appStoreName, googlePlayName, diamond)
    };

    int offerId = 0;
    int userId = 0;
    int offerTypeId = 0;
    int mainView = 0;
    int storeView = 0;
    int64_t created = 0;
    int64_t expires = 0;
    // Holds ids only; the records they refer to come beside the offers, in Response.
    Details details;
    std::string name;
    std::vector<Reward> reward;
    Price price;
    bool isTimeLimited = false;
    int avatarFrame = 0;

    // A mainView of 0 marks an offer that is not to be shown: Update leaves it out, and a push of
    // it is ignored.
    bool Deprecated() const { return mainView == 0; }
    ResourceAmounts CalculateResourceRewards() const;
    ResourceAmounts CalculateInternalPrice() const;

    JSON_FIELDS(RawOffer, offerId, userId, offerTypeId, mainView, storeView, created, expires, details, name, reward,
                price, isTimeLimited, avatarFrame)
};

struct OffersManager::Response {
    std::vector<RawOffer> offers;
    /// The buildings that the offers name by id.
    std::vector<Building> buildings;
    JSON_FIELDS(Response, offers, buildings)
};

struct OffersManager::PurchaseRequest {
    int offerId = 0;
    JSON_FIELDS(PurchaseRequest, offerId)
};

struct OffersManager::PurchaseExternalRequest {
    int offerId = 0;
    std::string receipt;
    // Stays last and has a default, so that PurchaseExternal can give just the id and the receipt.
    std::string platform = std::string(MarketManager::Platform);
    JSON_FIELDS(PurchaseExternalRequest, offerId, receipt, platform)
};
