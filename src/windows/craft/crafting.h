#pragma once

#include "foundation/prelude.h"
#include "services/analytics/game_analytics.h"
#include "state/catalogs/resources.h"
#include "state/warehouse/warehouse_manager.h"

class CraftManager;
class UnionWarehouse;

/// Asks for a craft and reports how it went to analytics.
Task<> CraftAndReport(std::shared_ptr<CraftManager> craft, std::shared_ptr<GameAnalytics> analytics, int buildingId,
                      int resourceId, float count);

/// What the player stores, and none of every other resource.
std::shared_ptr<UnionWarehouse> EveryResource(const WarehouseManager& warehouse, const Resources& resources);
