#pragma once

#include "engine/platform/sdk/store.h"

namespace IAP {

/// An entry of the game's product list.
class IProduct {
public:
    virtual ~IProduct() = default;

    virtual std::string Id() const = 0;
    virtual engine::ProductType ProductType() const = 0;
    /// From the product's id in the stores to the stores that know it by that id.
    virtual engine::StoreIds IDs() const = 0;
};

namespace ProductExtentions {

/// Empty for no product.
inline std::string GetId(const engine::StoreProduct* product) {
    return product ? product->id : "";
}

} // namespace ProductExtentions
} // namespace IAP
