/*
 * Reads the regions and settles or unsettles the player, announcing each confirmed change by an
 * event. Creating a region only sends a message and gives no result.
 */
#include "state/region/region_catalog_manager.h"

#include "state/region/region_catalog_messages.h"

Task<> RegionCatalogManager::Update() {
    const auto reply = co_await Send<std::vector<RegionInfo>>(Action::Once("getRegions"));
    // A failed read keeps the old list.
    if (reply.Success) _regions.UpdateAndDestroyUnused(reply.Result);
}

Task<int> RegionCatalogManager::Settle(int regionId) {
    const auto reply = co_await Send<SettleRegionResponse>(Action::Once("settleRegion"), SettleRegionRequest{regionId});
    if (!reply.Success) throw std::runtime_error(Format("Fail sette region, {0}", reply.ErrorText()));
    // The region comes from the chunk in the reply, not from the argument.
    _settled.Update(reply.Result.chunk.regionId);
    co_return reply.Result.chunk.regionId;
}

Task<> RegionCatalogManager::Unsettle() {
    const auto reply = co_await Send(Action::Once("_cheatClearSettlement"));
    if (reply.Success) _unsettled.Emit();
}

void RegionCatalogManager::CreateRegion(int regionSize, int privateZone, int commonZone) {
    // Both zones count twice around one middle cell, so the size is odd: zones of 2 and 3 give 11.
    const int chunkSize = (privateZone + commonZone) * 2 + 1;
    const RegionSettingsRequest request{regionSize, chunkSize, privateZone, commonZone};
    Exchanger().Send("createRegion", request, IConnection::kOrdinaryPriority);
}
