#pragma once

#include <string>

namespace engine {
struct StoreProduct;
}

namespace IAP {

/// A product's price in the player's currency; empty when the store does not offer it.
struct IAPPrice {
    float Price = 0;
    std::string IsoCurrencyCode;
    /// The code itself for a currency whose symbol is not known.
    std::string CurrencySymbol;
    bool Avalable = false;

    IAPPrice() = default;
    explicit IAPPrice(const engine::StoreProduct& product);

    /// "4.99€".
    std::string ToString() const;

    bool operator==(const IAPPrice&) const = default;
};

} // namespace IAP

using IAP::IAPPrice;
