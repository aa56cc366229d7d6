/*
 * Keeps the player's current offers and buys them. Update turns the server's raw offers into Offer
 * values and stores them in _offers, from which lookups are answered. Both ways of paying go
 * through SendPurchase, which reads the offers again after a success. A pushed offer also leads to
 * an Update, and is announced only if it is found in the result.
 */
#include "state/market/offers_manager.h"

#include "state/market/offers_messages.h"

namespace {

using Offer = OffersManager::Offer;

Offer Convert(const OffersManager::RawOffer& raw, const std::vector<Building>& buildings) {
    Offer offer{
        .Id = raw.offerId,
        .TypeId = raw.offerTypeId,
        .MainView = raw.mainView,
        .Frame = raw.avatarFrame,
        .Temporaly = raw.isTimeLimited,
        .Sku = raw.price.GetSku(),
        .Created = raw.created,
        .Expires = raw.expires,
        .Resources = raw.CalculateResourceRewards(),
        .InternalPrice = raw.CalculateInternalPrice(),
    };
    // The raw offer names its buildings by id only. An id that is not in the list still gets a
    // default Building, so the entries keep the number and order of the ids: ids 3 and 9 with only
    // 3 listed give building 3 and then an empty one.
    for (const int id : raw.details.GetBuildings()) {
        const auto building = std::ranges::find(buildings, id, &Building::buildingId);
        offer.Buildings.push_back(building != buildings.end() ? *building : Building{});
    }
    return offer;
}

} // namespace

OffersManager::OffersManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    AddSub(Exchanger().AddListener<RawOffer>("noticeOfferCreated", this, &OffersManager::OnCreated));
}

Task<std::vector<Offer>> OffersManager::Update() {
    const auto reply = co_await Send<Response>(Action::Repeatable("getOffers"));
    // A failed read leaves the earlier offers in place, and these are then returned, so the result
    // alone does not tell whether the read worked.
    if (reply.Success) {
        std::vector<Offer> offers;
        for (const RawOffer& raw : reply.Result.offers) {
            if (!raw.Deprecated()) offers.push_back(Convert(raw, reply.Result.buildings));
        }
        _offers.Update(std::move(offers));
    }
    co_return _offers.Current();
}

Task<bool> OffersManager::Purchase(Offer offer) {
    co_return co_await SendPurchase(ToJson(PurchaseRequest{offer.Id})) == ReceiptValidationResult::Success;
}

Task<ReceiptValidationResult> OffersManager::PurchaseExternal(Offer offer, std::string receipt) {
    return SendPurchase(ToJson(PurchaseExternalRequest{offer.Id, std::move(receipt)}));
}

std::optional<Offer> OffersManager::TryGetExternalOffer(std::string_view sku) const {
    // The first match is taken if several offers share a product id. The result is a copy, so it
    // stays valid when the offers are replaced.
    const auto offer = std::ranges::find(_offers.Current(), sku, &Offer::Sku);
    return offer != _offers.Current().end() ? std::optional(*offer) : std::nullopt;
}

Task<ReceiptValidationResult> OffersManager::SendPurchase(Json request) {
    using enum ReceiptValidationResult;
    const auto reply = co_await Send(Action::Once("purchaseOffer"), request);
    if (reply.Success) {
        // The purchase counts as a success even if this read fails; Offers then still holds the
        // earlier list.
        co_await Update();
        co_return Success;
    }
    if (reply.OutcomeUnknown()) _purchaseLost.Emit();
    const std::string& code = reply.Error->code;
    // Both codes say that the receipt was already used, so the caller may still confirm the
    // store's purchase. Any other error gives Failed.
    co_return code == "ERR_OFFER_USED_RECEIPT" || code == "ERR_MARKET_USED_RECEIPT" ? AlreadyPurchased : Failed;
}

Task<> OffersManager::OnCreated(RawOffer raw) {
    if (raw.Deprecated()) co_return;
    // The push does not carry the offer's buildings.
    const std::vector<Offer> offers = co_await Update();
    const auto offer = std::ranges::find(offers, raw.offerId, &Offer::Id);
    if (offer != offers.end()) _created.Update(*offer);
}
