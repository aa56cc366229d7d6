#pragma once

#include "foundation/reactive/updatable_collection.h"
#include "server/records/region_info.h"
#include "state/manager_base.h"

/// The list of regions, and settling the player in one.
class RegionCatalogManager : public ManagerBase {
public:
    struct SettleRegionRequest;
    struct SettleRegionResponse;
    struct RegionSettingsRequest;

    using ManagerBase::ManagerBase;

    const IUpdatableCollection<RegionInfo>& Regions() const { return _regions; }
    const IEvent<int>& Settled() const { return _settled; }
    const IEvent<>& Unsettled() const { return _unsettled; }

    Task<> Update();
    /// Gives the region that the player now lives in; fails unless the server agrees.
    Task<int> Settle(int regionId);

    // For developers.
    Task<> Unsettle();
    void CreateRegion(int regionSize, int privateZone, int commonZone);

private:
    UpdatableCollection<RegionInfo> _regions;
    Event<int> _settled;
    Event<> _unsettled;
};
