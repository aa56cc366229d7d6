/*
 * Runs a craft as a coroutine and logs the requested amount next to the amount made, and joins the
 * stored items with the whole resource catalogue into one warehouse view.
 */
#include "windows/craft/crafting.h"

#include "server/resource_groups/resource_groups.h"
#include "server/resource_groups/union_warehouse.h"
#include "services/analytics/events.h"
#include "state/craft/craft_manager.h"

// Both pointers are taken by value, so the coroutine frame keeps the objects alive while the craft
// is awaited. If the craft throws, no event is sent.
Task<> CraftAndReport(std::shared_ptr<CraftManager> craft, std::shared_ptr<GameAnalytics> analytics, int buildingId,
                      int resourceId, float count) {
    const float made = co_await craft->Craft(buildingId, resourceId, count);
    analytics->Send(ResourceCrafted(buildingId, resourceId, count, made));
}

std::shared_ptr<UnionWarehouse> EveryResource(const WarehouseManager& warehouse, const Resources& resources) {
    return UnionWarehouse::Of(std::make_shared<WarehouseResourceGroup>(warehouse.Items()),
                              std::make_shared<CatalogResourceGroup>(resources.Catalog().Current()));
}
