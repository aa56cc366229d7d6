/*
 * Shows a store price and works back from it to the price before the sale.
 */
#include "game_ui/offers/iap_button.h"

#include "services/purchases/store_purchaser.h"

void IAPButton::Init(std::string_view sku) {
    _root->SetActive(!sku.empty());
    if (sku.empty()) return;

    const IAPPrice price = _purchaser->GetLocalizedPrice(sku);
    _price->SetText(price.ToString());
    if (!_oldPrice) return;
    // A price of 4.99 at 50 percent gives 9.98.
    _oldPrice->SetText(Format("{0:0.00}{1}", price.Price * 100 / (100 - _salePercent), price.CurrencySymbol));
    if (_sale) _sale->SetText(Format("-{0}%", RoundToInt(_salePercent)));
}
