/*
 * Shows an offer and carries its purchase through. Init picks a view by the offer's MainView and
 * hands it callbacks; its buy button starts Purchase, which checks the balance for internal prices
 * and then runs Pay under the waiting window. Analytics events mark the opening, the start of a
 * purchase and its success. A payment that gives false leaves the offer on screen.
 */
#include "game_ui/offers/offer_window.h"

#include "foundation/objects/object_extentions.h"
#include "services/analytics/game_analytics.h"
#include "services/analytics/offer_events.h"
#include "services/purchases/external_purchaser.h"
#include "services/purchases/store_purchaser.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_gems_window.h"

namespace Core::UI::Windows::Market {

void OfferWindow::Construct(std::shared_ptr<OffersManager> offers, std::shared_ptr<ExternalPurchaser> purchaser,
                            std::shared_ptr<WindowsManager> windows, std::shared_ptr<OfferDisplay::Fabric> fabric,
                            std::shared_ptr<EnoughChecker> checker, std::shared_ptr<GameAnalytics> analytics,
                            std::shared_ptr<StorePurchaser> store) {
    _offers = std::move(offers);
    _purchaser = std::move(purchaser);
    _windows = std::move(windows);
    _fabric = std::move(fabric);
    _checker = std::move(checker);
    _analytics = std::move(analytics);
    _store = std::move(store);
}

void OfferWindow::Init(const Offer& offer) {
    _analytics->Send(OfferOpened(offer, PriceText(offer)));
    // Checked before the current view is destroyed and before the lookup, so an unknown view
    // number ends here with only a log entry and a closed window.
    if (!_displays.AsDictionary().contains(offer.MainView)) {
        Log<OfferWindow>::Error(Format("Cannot display offer typeof {0}", offer.MainView));
        return Close();
    }

    ObjectExtentions::TryDestroySceneObject(_current);
    _current = _fabric->Instantiate(_displays[offer.MainView], _displayRoot);
    _current->Init(offer, [this](Offer chosen) { Purchase(std::move(chosen)).Detach(); }, [this] { Close(); });
}

std::string OfferWindow::PriceText(const Offer& offer) const {
    return _store->GetLocalizedPrice(offer.Sku).ToString();
}

// Takes the offer by value: the coroutine can outlive the press that started it, and a reference
// could dangle across co_await.
Task<> OfferWindow::Purchase(Offer offer) {
    _analytics->Send(OfferStartPurchasing(offer, PriceText(offer)));
    // Only internal prices are checked against what the player holds; external offers go straight
    // on to payment.
    if (ResourcePairs deficit; !offer.External() && !_checker->Check(offer.InternalPrice, deficit)) {
        _windows->Spawn<NotEnoughGemsWindow>();
        co_return;
    }

    const auto payment = _windows->GetOrSpawn<WaitingWindow>()->Init([this, offer] { return Pay(offer); });
    const bool paid = co_await payment;
    if (!paid) co_return;
    _analytics->Send(OfferPurchased(offer, PriceText(offer)));
    if (Exists()) Close();
}

Task<bool> OfferWindow::Pay(Offer offer) {
    if (!offer.External()) co_return co_await _offers->Purchase(offer);
    const auto result = co_await _purchaser->Purchase(offer.Sku, Lifetime());
    co_return result.Success();
}

} // namespace Core::UI::Windows::Market
