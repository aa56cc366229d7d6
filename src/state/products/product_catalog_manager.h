#pragma once

#include "engine/platform/sdk/store.h"
#include "state/manager_base.h"

struct ClientProductCatalog;

/// Publishes the list of what the game sells for real money.
class ProductCatalogManager : public ManagerBase {
public:
    struct ProductItem {
        /// The id that the game uses; the other two are the stores' own.
        std::string id;
        engine::ProductType productType = engine::ProductType::Consumable;
        std::string appStoreName;
        std::string googlePlayName;
        JSON_FIELDS(ProductItem, id, productType, appStoreName, googlePlayName)
    };

    ProductCatalogManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester,
                          std::shared_ptr<ClientProductCatalog> products);

    const IUpdatable<std::vector<ProductItem>>& Catalog() const { return _catalog; }
    Task<> Update();

private:
    std::shared_ptr<ClientProductCatalog> _products;
    Updatable<std::vector<ProductItem>> _catalog;
};

/// The authored product list.
struct ClientProductCatalog {
    std::vector<ProductCatalogManager::ProductItem> _items;

    const std::vector<ProductCatalogManager::ProductItem>& Items() const { return _items; }

    JSON_FIELDS(ClientProductCatalog, _items)
    static std::string_view JsonKey(std::string_view member) { return member.substr(1); }
};
