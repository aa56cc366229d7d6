#include "services/purchases/iap_price.h"

#include "engine/core/assets.h"
#include "engine/platform/sdk/store.h"
#include "engine/prelude.h"

namespace IAP {
namespace {

struct Currencies {
    using Table = std::map<std::string, std::string>;
    Table symbols = engine::Assets::Load<Table>("config/currency_symbols.json");
};

std::string SymbolOf(const std::string& code) {
    const auto& symbols = Global<Currencies>().symbols;
    return symbols.contains(code) ? symbols.at(code) : code;
}

} // namespace

IAPPrice::IAPPrice(const engine::StoreProduct& product)
    : Price(static_cast<float>(product.localizedPrice)),
      IsoCurrencyCode(product.isoCurrencyCode),
      CurrencySymbol(SymbolOf(IsoCurrencyCode)),
      Avalable(product.availableToPurchase) {}

std::string IAPPrice::ToString() const {
    return ToText(Price, "0.00") + CurrencySymbol;
}

} // namespace IAP
