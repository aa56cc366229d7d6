#include "state/products/product_catalog_manager.h"

namespace {

/// For comparing the store's own list with the game's when a product goes missing: each product with the id that
/// each of the two stores knows it by.
std::string DescribeForBothStores(const std::vector<engine::ProductDefinition>& catalog) {
    Json::Array entries;
    for (const auto& product : catalog) {
        entries.push_back(Json::MakeObject({{"id", product.id},
                                            {"type", engine::ToJson(product.type)},
                                            {std::string(engine::kMacAppStore), product.IdIn(engine::kMacAppStore)},
                                            {std::string(engine::kGooglePlay), product.IdIn(engine::kGooglePlay)}}));
    }
    return Json::MakeArray(std::move(entries)).Dump();
}

} // namespace

ProductCatalogManager::ProductCatalogManager(std::shared_ptr<ITypedExchanger> exchanger,
                                             std::shared_ptr<ITypedRequester> requester,
                                             std::shared_ptr<ClientProductCatalog> products)
    : ManagerBase(std::move(exchanger), std::move(requester)), _products(std::move(products)) {}

Task<> ProductCatalogManager::Update() {
    co_await NextFrame();
    Log<DebugJson>::Info(DescribeForBothStores(engine::Sdk<engine::Store>().DefaultCatalog()));
    _catalog.Update(_products->Items());
}
