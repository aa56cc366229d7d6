/*
 * Shows one good's price in the form its type calls for, and connects the purchase button to the
 * caller's handler.
 */
#include "game_ui/market/market_price_display.h"

#include "services/purchases/store_purchaser.h"

void MarketPriceDisplay::Init(MarketGoodPtr good, OnGoodClicked onClicked) {
    const MarketPrice& price = good->Price;
    const bool locked = price.PriceType == MarketPrice::Type::Locked;

    // The listener keeps its own pointer to the good, so the good lives as long as the button may
    // report it.
    _purchase->SetListener(this, [good, onClicked = std::move(onClicked)] { onClicked(good); });
    _purchase->SetInteractable(!locked);
    for (const auto& [type, root] : _roots._values) root->SetActive(type == price.PriceType);
    if (_canvasGroup) _canvasGroup->SetGroupAlpha(locked ? _purchasedAlpha : 1);
    // Both price forms are filled whatever the type; the roots above decide which is seen.
    _external->SetText(_store->GetLocalizedPrice(price.ExternalId).ToString());
    _internal->Init(price.InternalPrice);
}
