#pragma once

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_mapping.h"
#include "engine/core/ordered_map.h"
#include "engine/platform/sdk/sdk.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

/// The names of the two stores, by which a product's store ids are listed.
inline constexpr std::string_view kGooglePlay = "GooglePlay", kMacAppStore = "MacAppStore";

/// From a product's id in the stores to the names of the stores that know it by that id. Several stores may share
/// one id.
using StoreIds = OrderedMap<std::string, std::vector<std::string>>;

/// A product as the game asks for it.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    StoreIds storeIds;

    /// The id that the named store knows the product by; its own id when no entry names that store.
    std::string IdIn(std::string_view store) const {
        for (const auto& [storeId, stores] : storeIds) {
            if (std::ranges::find(stores, store) != stores.end()) return storeId;
        }
        return id;
    }

    JSON_FIELDS(ProductDefinition, id, type, storeIds)
};

/// A product as the store offers it, or one purchase of it.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    /// Only of a purchase. It is proof of payment, so it is left out of the JSON form that gets logged.
    std::string receipt;
    JSON_FIELDS(StoreProduct, id, storeSpecificId, localizedPrice, isoCurrencyCode, availableToPurchase)
};

/// Called on the main thread.
class IStoreListener {
public:
    enum class Processing { Complete, Pending };

    virtual ~IStoreListener() = default;
    virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// A purchase that is left pending and never confirmed comes again after the next initialisation.
    virtual Processing ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

/// In-app purchases. By itself it never answers, like a store out of reach.
class Store : public Object {
public:
    /// The products that the service itself was set up with.
    virtual std::vector<ProductDefinition> DefaultCatalog() const { return {}; }
    virtual void Initialize(const std::vector<ProductDefinition>&, Ref<IStoreListener>) {}
    virtual void InitiatePurchase(const StoreProduct&) {}
    virtual void ConfirmPendingPurchase(const StoreProduct& /*purchase*/) {}
};

} // namespace engine
