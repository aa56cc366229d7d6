#pragma once

#include "services/purchases/store_purchaser.h"
#include "state/products/product_catalog_manager.h"

/// Hands each published product list to the store, until the store has been initialised.
class ProductUpdate : public Object, public IDisposable {
public:
    ProductUpdate(std::shared_ptr<IAP::StorePurchaser> store, std::shared_ptr<ProductCatalogManager> products);

    void Dispose() override { _subscription.Dispose(); }

private:
    class ProductDefinition;

    void OnCatalog(const std::vector<ProductCatalogManager::ProductItem>& items);

    std::shared_ptr<IAP::StorePurchaser> _store;
    Subscription _subscription;
};
