#pragma once

#include "server/records/building.h"
#include "state/manager_base.h"
#include "state/market/receipt_validation_result.h"

/// The bundles that the server offers to this one player, for diamonds or through the platform's store.
class OffersManager : public ManagerBase {
public:
    struct RawOffer;
    struct Response;
    struct PurchaseRequest;
    struct PurchaseExternalRequest;

    struct Offer {
        int Id = 0;
        int TypeId = 0;
        int MainView = 0;
        int Frame = 0;
        /// Shown with a countdown to `Expires`.
        bool Temporaly = false;
        /// The store's product id; empty for an offer that costs diamonds.
        std::string Sku;
        int64_t Created = 0;
        int64_t Expires = 0;
        std::vector<Building> Buildings;
        ResourceAmounts Resources;
        ResourceAmounts InternalPrice;

        bool External() const { return !Sku.empty(); }
    };

    OffersManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    const IUpdatable<std::vector<Offer>>& Offers() const { return _offers; }
    /// A pushed offer, once it is among Offers.
    const IEvent<Offer>& Created() const { return _created; }
    /// A purchase went unanswered, and may have happened.
    const IEvent<>& PurchaseLost() const { return _purchaseLost; }

    /// Gives what Offers holds afterwards.
    Task<std::vector<Offer>> Update();
    // After a success, Offers has been read again by the time the caller resumes.
    Task<bool> Purchase(Offer offer);
    Task<ReceiptValidationResult> PurchaseExternal(Offer offer, std::string receipt);
    std::optional<Offer> TryGetExternalOffer(std::string_view sku) const;

private:
    Task<ReceiptValidationResult> SendPurchase(Json request);
    Task<> OnCreated(RawOffer raw);

    Updatable<std::vector<Offer>> _offers;
    Event<Offer> _created;
    Event<> _purchaseLost;
};
