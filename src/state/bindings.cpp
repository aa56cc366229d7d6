/*
 * Connects the managers by subscribing the methods of one to the events of another, all in the
 * constructor. Some reactions patch local state directly, while those to lost purchases and crafts
 * refresh whatever may have changed. Managers needed by later reactions are kept as members; the
 * rest serve only to subscribe.
 */
#include "state/bindings.h"

#include "state/account/login_manager.h"
#include "state/building/pocket_manager.h"
#include "state/contests/contest_room_manager.h"
#include "state/craft/craft_manager.h"
#include "state/market/market_manager.h"
#include "state/market/offers_manager.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/region/region_catalog_manager.h"
#include "state/region/region_manager.h"
#include "state/warehouse/warehouse_manager.h"

namespace {

/// More than any building holds; readers cap it at the scheme's own maximum.
constexpr int kMaxEnergy = 10000;

} // namespace

Bindings::Bindings(std::shared_ptr<PocketManager> pocket, std::shared_ptr<RegionManager> region,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<RegionCatalogManager> regions,
                   std::shared_ptr<MarketManager> market, std::shared_ptr<CraftManager> craft,
                   std::shared_ptr<OrdersManager> orders, std::shared_ptr<ContestRoomManager> contest,
                   std::shared_ptr<WarehouseManager> warehouse, std::shared_ptr<OffersManager> offers,
                   std::shared_ptr<ResourcesMarketManager> resourcesMarket)
    : _pocket(std::move(pocket)),
      _region(std::move(region)),
      _login(std::move(login)),
      _warehouse(std::move(warehouse)) {
    // The reaction may be a lambda or a member function of the receiver. Each subscription is kept
    // in _subscriptions.
    const auto bind = [this](const auto& event, auto* receiver, auto reaction) {
        _subscriptions.push_back(event.Subscribe(receiver, reaction));
    };
    // Runs on each update of the player, not just at sign-in: a changed name or avatar reaches the
    // region this way, and so does the empty player, with id 0, after a failed sign-in.
    bind(_login->Login(), this,
         [this](const LoginData& player) { _region->ForceUserChange({player.UserId, player.Name, player.Person}); });
    // ForceRegionSettle publishes the player again, so this event also sets off the binding above.
    bind(regions->Settled(), _login.get(), &LoginManager::ForceRegionSettle);
    bind(market->BuildingPurchased(), _pocket.get(), &PocketManager::Update);
    bind(_pocket->BuildingChildAdded(), _region.get(), &RegionManager::ForceIncrementChildCount);
    bind(craft->BuildingEnergyChanged(), _region.get(), &RegionManager::ForceEnergySet);
    bind(orders->ContestOrderShipped(), contest.get(), &ContestRoomManager::UpdatePoints);
    bind(market->InternalPurchaseLost(), this, &Bindings::ResyncAfterPurchase);
    bind(offers->PurchaseLost(), this, &Bindings::ResyncAfterPurchase);
    bind(resourcesMarket->PurchaseLost(), _warehouse.get(), &WarehouseManager::Update);
    // The second number is not needed. Detach lets the refresh run on after the handler has
    // returned.
    bind(craft->CraftLost(), this, [this](int buildingId, int) { ResyncAfterCraft(buildingId).Detach(); });
    bind(craft->EnergyRestored(), this, [this](int buildingId) { _region->ForceEnergySet(buildingId, kMaxEnergy); });
}

Task<> Bindings::ResyncAfterPurchase() {
    co_await _pocket->Update();
    // Reads the wallet again too, not just the player.
    co_await _login->UpdateInfo();
    co_await _warehouse->Update();
}

// The steps run one after another, each starting when the one before has finished.
Task<> Bindings::ResyncAfterCraft(int buildingId) {
    co_await _warehouse->Update();
    co_await _login->UpdateInfo();
    // The energy that the craft may have spent.
    co_await _region->UpdateBuilding(buildingId);
}
