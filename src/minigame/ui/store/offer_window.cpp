/*
 * Shows the price of one product and starts its purchase. The first Init marks the window as set
 * up, so OnEnable calls it again only on later enablings.
 */
#include "minigame/ui/store/offer_window.h"

namespace Emberfold {

void UI::Windows::OfferWindow::Init() {
    _initialized = true;
    _buy->SetListener(this, [this] { Purchaser::Buy(_IAPID).Detach(); });
    const auto offered = Purchaser::GetProduct(_IAPID);
    _buy->SetInteractable(offered && offered->Avalable);
    _price->SetText(offered ? offered->ToString() : "Loading...");
}

void UI::Windows::OfferWindow::OnEnable() {
    Purchaser::Initialized().Add(this, &OfferWindow::Init);
    Purchaser::Purchased().Add(this, [this](const IAPProduct& product) {
        // Purchases of other products leave the window open.
        if (product._IAPID == _IAPID) Close();
    });
    // Coming back after a while away, it shows what the store names now.
    if (_initialized) Init();
}

void UI::Windows::OfferWindow::OnDisable() {
    Purchaser::Initialized().Remove(this);
    Purchaser::Purchased().Remove(this);
}

} // namespace Emberfold
