#include "state/products/product_catalog_manager.h"

ProductCatalogManager::ProductCatalogManager(std::shared_ptr<ITypedExchanger> exchanger,
                                             std::shared_ptr<ITypedRequester> requester,
                                             std::shared_ptr<ClientProductCatalog> products)
    : ManagerBase(std::move(exchanger), std::move(requester)), _products(std::move(products)) {}

Task<> ProductCatalogManager::Update() {
    co_await NextFrame();
    // For comparing the two lists when a product goes missing.
    DebugJson::Log(engine::Sdk<engine::Store>().DefaultCatalog());
    _catalog.Update(_products->Items());
}
