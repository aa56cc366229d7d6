#pragma once

#include "foundation/prelude.h"
#include "services/purchases/iap_price.h"
#include "services/purchases/product.h"

namespace IAP {

/// The game's side of the app store. Every purchase stays pending until it is confirmed, and the store delivers an
/// unconfirmed one again at a later start. Skus are matched ignoring case.
class StorePurchaser : public Object, public engine::IStoreListener {
public:
    /// Takes a list of IProduct values, or of pointers to them. Throws once the store has answered.
    template <std::ranges::range Products>
    void Init(const Products& products) {
        std::vector<engine::ProductDefinition> definitions;
        for (const auto& product : products) {
            if constexpr (std::derived_from<std::remove_cvref_t<decltype(product)>, IProduct>) {
                definitions.push_back(DefinitionOf(product));
            } else {
                definitions.push_back(DefinitionOf(*product));
            }
        }
        Init(definitions);
    }
    void Init(const std::vector<engine::ProductDefinition>& definitions);

    bool Inited() const { return _inited; }
    /// Empty until the store has answered.
    const std::vector<engine::StoreProduct>& Products() const { return _products; }
    bool IsAvalable(std::string_view sku) const { return TryGetProduct(sku) != nullptr; }
    IAPPrice GetLocalizedPrice(std::string_view sku) const;

    /// The receipt; empty when the purchase failed or the wait was cancelled.
    Task<std::string> Purchase(std::string sku, CancellationToken cancellation = {});
    /// Confirms the pending purchase that holds this receipt or, without one, the product's first.
    void CompletePendingPurchase(std::string_view sku, std::string_view receipt = {});
    /// Delivered by the store and not yet confirmed, with their receipts.
    const std::vector<engine::StoreProduct>& PendingPurchases() const { return _pendingProducts; }

    /// Every purchase that the store delivers.
    const IEvent<engine::StoreProduct>& OnProcessPurchase() const { return _onProcessPurchase; }
    /// The product id and receipt of one that no request was waiting for.
    const IEvent<std::string, std::string>& OnNonRequestedPurchase() const { return _onNonRequestedPurchase; }

    void OnInitialized(std::vector<engine::StoreProduct> products) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) override;
    Processing ProcessPurchase(const engine::StoreProduct& purchase) override;
    void OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) override;

private:
    /// The store's answer to one order. A waiter that gives up leaves it open.
    class ProductRequest {
    public:
        void Set(std::string receipt) const { _receipt.Set(std::move(receipt)); }
        Task<std::string> Wait(CancellationToken cancellation) const;

    private:
        Promise<std::string> _receipt;
    };

    static engine::ProductDefinition DefinitionOf(const IProduct& product);
    const engine::StoreProduct* TryGetProduct(std::string_view sku) const;
    /// False when no request was open for the product.
    bool ApplyRequest(const engine::StoreProduct& product, bool result);

    bool _inited = false;
    std::vector<engine::StoreProduct> _products;
    std::map<std::string, ProductRequest> _requests;
    std::vector<engine::StoreProduct> _pendingProducts;
    Event<engine::StoreProduct> _onProcessPurchase;
    Event<std::string, std::string> _onNonRequestedPurchase;
};

} // namespace IAP

using IAP::StorePurchaser;
