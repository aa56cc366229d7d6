#pragma once

#include "engine/prelude.h"
#include "server/records/building.h"

/// A good as the server lists it. The entries of `items` and `price` carry no usable tag: their keys tell their kind.
struct RawMarketGood {
    struct ResourceItem {
        std::string type;
        std::string resource;
        float count = 0;
        JSON_FIELDS(ResourceItem, type, resource, count)
    };

    struct NftItem {
        std::string type;
        int schemeId = 0;
        int count = 0;
        JSON_FIELDS(NftItem, type, schemeId, count)
    };

    struct ExternalPrice {
        std::string type;
        std::string currency;
        /// In hundredths of the currency.
        int count = 0;

        bool IsExternal() const { return type == "external"; }
        /// "4.99USD".
        std::string AsExternal() const;
        JSON_FIELDS(ExternalPrice, type, currency, count)
    };

    struct Details {
        std::vector<Building> list;
        JSON_FIELDS(Details, list)
    };

    /// Also the product id, for a good that is paid through the store.
    std::string name;
    std::string descr;
    std::string store;
    /// No limit unless above 0.
    int maxPurchases = 0;
    int purchasesLeft = 0;
    std::vector<Json> items;
    std::vector<Json> price;
    Details details;

    bool Locked() const { return maxPurchases > 0 && purchasesLeft <= 0; }
    bool Free() const { return price.empty(); }
    bool External() const;
    bool ContainsResources() const;
    bool ContainsSingleResource() const { return items.size() == 1 && ContainsResources(); }
    bool ContainsNft() const;

    ResourceAmount GetSingleResource() const;
    ResourceAmounts GetResources() const;
    const std::vector<Building>& GetBuildings() const { return details.list; }
    ResourceAmounts GetInternalPrice() const;

    bool operator==(const RawMarketGood& other) const { return name == other.name && store == other.store; }
    JSON_FIELDS(RawMarketGood, name, descr, store, maxPurchases, purchasesLeft, items, price, details)
};
