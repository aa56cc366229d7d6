#pragma once

#include "foundation/reactive/updatable_collection.h"
#include "server/records/building.h"
#include "state/manager_base.h"

/// The buildings that the player owns but has not placed.
class PocketManager : public ManagerBase {
public:
    struct UpdateResponse;
    struct BuildingAddedResponse;
    struct BuildingRemovedResponse;
    struct CreateRequest;

    PocketManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    const IUpdatableCollection<Building>& Catalog() const { return _catalog; }
    /// The id of a building that has gained a child. No message of the server leads to it so far.
    const IEvent<int>& BuildingChildAdded() const { return _buildingChildAdded; }

    Task<> Update();
    /// For the debug menu.
    Task<> CreateRandomBuilding();

private:
    void OnAdded(const BuildingAddedResponse& notice);
    void OnRemoved(const BuildingRemovedResponse& notice);

    UpdatableCollection<Building> _catalog;
    Event<int> _buildingChildAdded;
};
