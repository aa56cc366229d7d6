/*
 * Declares the object that is given the managers and holds its links between them as
 * subscriptions, which last until Dispose. The managers are only forward-declared, so including
 * this header pulls in none of theirs.
 */
#pragma once

#include "foundation/prelude.h"

class ContestRoomManager;
class CraftManager;
class LoginManager;
class MarketManager;
class OffersManager;
class OrdersManager;
class PocketManager;
class RegionCatalogManager;
class RegionManager;
class ResourcesMarketManager;
class WarehouseManager;

/// The managers do not know each other. This carries one's news to another, and reads again whatever an unanswered
/// action may have changed.
class Bindings : public Object, public IDisposable {
public:
    Bindings(std::shared_ptr<PocketManager> pocket, std::shared_ptr<RegionManager> region,
             std::shared_ptr<LoginManager> login, std::shared_ptr<RegionCatalogManager> regions,
             std::shared_ptr<MarketManager> market, std::shared_ptr<CraftManager> craft,
             std::shared_ptr<OrdersManager> orders, std::shared_ptr<ContestRoomManager> contest,
             std::shared_ptr<WarehouseManager> warehouse, std::shared_ptr<OffersManager> offers,
             std::shared_ptr<ResourcesMarketManager> resourcesMarket);

    void Dispose() override { _subscriptions.TryDispose(); }

private:
    Task<> ResyncAfterPurchase();
    Task<> ResyncAfterCraft(int buildingId);

    // Four of the eleven managers passed to the constructor have a field here. The other seven
    // have none, so the member functions cannot reach them through this object.
    std::shared_ptr<PocketManager> _pocket;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<WarehouseManager> _warehouse;
    Subscriptions _subscriptions;
};
