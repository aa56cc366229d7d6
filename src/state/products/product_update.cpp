/*
 * Passes the published product catalog to the store purchaser, wrapping each item in an adapter
 * for the IProduct interface. A list that exists at construction is used at once and later ones
 * arrive through the subscription; both go through OnCatalog, which does nothing once the store
 * reports that it is initialised.
 */
#include "state/products/product_update.h"

// Owns a copy of its item, so it doesn't depend on the catalog's list after that has been
// replaced.
class ProductUpdate::ProductDefinition : public IAP::IProduct {
public:
    explicit ProductDefinition(ProductCatalogManager::ProductItem item) : _item(std::move(item)) {}

    std::string Id() const override { return _item.id; }
    engine::ProductType ProductType() const override { return _item.productType; }
    /// One id that both stores share is one entry naming both.
    engine::StoreIds IDs() const override {
        engine::StoreIds ids;
        ids[_item.googlePlayName].emplace_back(engine::kGooglePlay);
        ids[_item.appStoreName].emplace_back(engine::kMacAppStore);
        return ids;
    }

private:
    ProductCatalogManager::ProductItem _item;
};

ProductUpdate::ProductUpdate(std::shared_ptr<IAP::StorePurchaser> store,
                             std::shared_ptr<ProductCatalogManager> products)
    : _store(std::move(store)), _subscription(products->Catalog().Subscribe(this, &ProductUpdate::OnCatalog)) {
    if (products->Catalog().Exists()) OnCatalog(products->Catalog().Current());
}

void ProductUpdate::OnCatalog(const std::vector<ProductCatalogManager::ProductItem>& items) {
    if (!_store->Inited()) _store->Init(std::vector<ProductDefinition>(items.begin(), items.end()));
}
