#include "minigame/ui/store/offer_window.h"

namespace Emberfold {

void BindPurchase(IAPID product, ui::Button& button, ui::Text& price) {
    const auto offered = Purchaser::GetProduct(product);
    const bool available = offered && offered->Avalable;
    price.SetText(available ? offered->ToString() : "Loading...");
    button.SetInteractable(available);
    button.SetListener(&button, [product] { Purchaser::Buy(product).Detach(); });
}

void UI::Windows::OfferWindow::OnEnable() {
    Purchaser::Initialized().Add(this, &OfferWindow::Init);
    Purchaser::Purchased().Add(this, [this](const IAPProduct& product) {
        if (product._IAPID == _IAPID) Close();
    });
}

} // namespace Emberfold
