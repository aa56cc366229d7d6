#pragma once

#include <filesystem>

#include "engine/platform/sdk/store.h"
#include "engine/prelude.h"

namespace standins {

/// An app store that charges nothing. It stands for the phone's own store, knowing each product by the id that the
/// game gives for that store, sells whatever the game lists at the prices of assets/standins/store_listings.json, and
/// keeps each purchase on disk until the game confirms it.
class TestStore final : public engine::Store {
public:
    explicit TestStore(std::filesystem::path pendingFile);

    void Initialize(const std::vector<engine::ProductDefinition>& definitions,
                    Ref<engine::IStoreListener> listener) override;
    void InitiatePurchase(const engine::StoreProduct& product) override;
    void ConfirmPendingPurchase(const engine::StoreProduct& purchase) override;

private:
    struct Listing {
        /// A translation key.
        std::string title = "standin_any_product";
        std::string icon = "🎁";
        double price = 0.99;
        JSON_FIELDS(Listing, title, icon, price)
    };

    struct Pending {
        std::string productId;
        std::string receipt;
        JSON_FIELDS(Pending, productId, receipt)
    };

    Task<> Connect(std::vector<engine::ProductDefinition> definitions);
    Task<> Sell(engine::StoreProduct product);
    void Deliver(const Pending& pending);
    /// Listed under the store's own id for the product.
    Listing ListingOf(const std::string& storeId) const;
    engine::StoreProduct Offer(const std::string& productId, const std::string& storeId) const;
    /// One that the game listed, or else one by that id that it no longer lists.
    engine::StoreProduct ProductOf(const std::string& productId) const;
    /// Throws FileError, changing nothing, when the list cannot be stored.
    void SavePending(std::vector<Pending> pending);

    std::filesystem::path _pendingFile;
    std::map<std::string, Listing> _listings;
    /// As the game last listed them.
    std::vector<engine::StoreProduct> _products;
    std::vector<Pending> _pending;
    Ref<engine::IStoreListener> _listener;
};

} // namespace standins
