/*
 * Takes a payment from the store's receipt through the game server's check to the store's
 * confirmation, and reports the outcome to analytics. Purchase handles what the player asks for;
 * payments that the store delivers unasked arrive through the subscription. Both use
 * VerifyOnGameServer, except for products that have an owner elsewhere, which go to that owner's
 * settlement.
 */
#include "services/purchases/external_purchaser.h"

#include "services/analytics/events.h"
#include "services/analytics/game_analytics.h"
#include "services/purchases/store_purchaser.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"

namespace IAP {

// The pause between two looks at GetStatus while an unasked payment waits for the market and the
// offers.
constexpr int kCheckStatusDelayMs = 500;

// _sub is made from the member _store, as the parameter has been moved from by then, so _store
// must stay declared before it.
ExternalPurchaser::ExternalPurchaser(std::shared_ptr<StorePurchaser> store, std::shared_ptr<MarketManager> market,
                                     std::shared_ptr<OffersManager> offers, std::shared_ptr<GameAnalytics> analytics)
    : _store(std::move(store)),
      _market(std::move(market)),
      _offers(std::move(offers)),
      _analytics(std::move(analytics)),
      _sub(_store->OnNonRequestedPurchase().Subscribe(this, &ExternalPurchaser::VerifyNonRequestedPurchase)) {}

Task<ExternalPurchaseResult> ExternalPurchaser::Purchase(std::string sku, CancellationToken cancellation) {
    _analytics->Send(StartExternalPurhase(sku));
    const std::string receipt = co_await _store->Purchase(sku, cancellation);

    // An empty receipt means no purchase: the server is not asked, and the finishing event goes
    // out with both flags false.
    ExternalPurchaseResult result{.StoreSuccess = !receipt.empty()};
    if (result.StoreSuccess) {
        result.GameServerSuccess = co_await VerifyOnGameServer(sku, receipt) == ReceiptValidationResult::Success;
    }
    _analytics->Send(FinishExternalPurchase(sku, result));
    co_return result;
}

void ExternalPurchaser::Dispose() {
    _sub.Dispose();
    // Ends the wait of unasked payments. A Purchase under way obeys its caller's token instead.
    _disposal.Cancel();
}

Task<ReceiptValidationResult> ExternalPurchaser::VerifyOnGameServer(std::string sku, std::string receipt) {
    const auto offer = _offers->TryGetExternalOffer(sku);
    const Task<ReceiptValidationResult> validation =
        offer ? _offers->PurchaseExternal(*offer, receipt) : _market->ValidateExternalPurchase(sku, receipt);
    const ReceiptValidationResult result = co_await validation;
    // A failed check leaves the payment pending, so it can be tried again. Any other result
    // confirms it, even one that Purchase does not count as a success.
    if (result != ReceiptValidationResult::Failed) _store->CompletePendingPurchase(sku, receipt);
    co_return result;
}

Task<> ExternalPurchaser::VerifyNonRequestedPurchase(std::string sku, std::string receipt) {
    // The list is read as the payment arrives, so LeaveToTheirOwner has to be called before that.
    const bool owned = std::ranges::any_of(
        _ownedElsewhere, [&](const std::string& product) { return engine::EqualIgnoringCase(product, sku); });
    // With no settlement to call, the payment stays pending and nothing is reported.
    if (owned && !_settleElsewhere) co_return;
    ReceiptValidationResult result{};
    if (owned) {
        result = co_await _settleElsewhere(sku, receipt);
        // Disposal during the settlement suppresses the report, not the settlement itself.
        if (_disposal.IsCancelled()) co_return;
    } else {
        while (!GetStatus()) co_await Delay(kCheckStatusDelayMs, _disposal.Token());
        result = co_await VerifyOnGameServer(sku, receipt);
    }
    _analytics->Send(FinishNonRequestedExternalPurchase(sku, result));
}

// An empty market list counts as not loaded yet, whereas the offers need only exist.
bool ExternalPurchaser::GetStatus() const {
    return _store->Inited() && !_market->Goods().Collection().empty() && _offers->Offers().Exists();
}

} // namespace IAP
