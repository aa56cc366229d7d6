/*
 * Follows the offers list and passes the first match to the subclass, or tells it to clear when
 * none matches.
 */
#include "game_ui/offers/offer_pointer.h"

#include "game_ui/offers/offer_window.h"
#include "windows/framework/windows_manager.h"

void OfferPointer::Construct(std::shared_ptr<OffersManager> offers, std::shared_ptr<WindowsManager> windows) {
    // Stored before Follow, because a reaction to the first list may already call Open, which
    // needs it.
    _windows = std::move(windows);
    _sub.Dispose();
    _sub = Follow(offers->Offers(), this, &OfferPointer::OnUpdated);
    if (!offers->Offers().Exists()) ClearOffer();
}

void OfferPointer::OnUpdated(const std::vector<Offer>& offers) {
    const auto own = std::ranges::find_if(offers, [this](const Offer& offer) { return Validate(offer); });
    own != offers.end() ? SetCurrentOffer(*own) : ClearOffer();
}

void OfferPointer::Open(const Offer& offer) {
    _windows->GetOrSpawn<Core::UI::Windows::Market::OfferWindow>()->Init(offer);
}
