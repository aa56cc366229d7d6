/*
 * Keeps the collection in step with the server in two ways: Update reads the full list, while two
 * push listeners apply single additions and removals as notices arrive.
 */
#include "state/building/pocket_manager.h"

#include "state/building/pocket_messages.h"

PocketManager::PocketManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    ITypedExchanger& pushes = Exchanger();
    AddSub(pushes.AddListener<BuildingRemovedResponse>("noticePocketBuildingRemoved", this, &PocketManager::OnRemoved));
    AddSub(pushes.AddListener<BuildingAddedResponse>("noticePocketBuildingNew", this, &PocketManager::OnAdded));
}

Task<> PocketManager::Update() {
    const auto reply = co_await Send<UpdateResponse>(Action::Repeatable("getBuildingsFromPocket"));
    // A failed request leaves the collection as it was, not empty.
    if (reply.Success) _catalog.UpdateAndDestroyUnused(reply.Result.buildings);
}

Task<> PocketManager::CreateRandomBuilding() {
    co_await Send(Action::Once("_cheatGeneratePocketBuilding"), CreateRequest{.schemeId = 1001, .isNFT = true});
    // The reply to the creation request is not looked at; reading the whole pocket again shows
    // what came of it.
    co_await Update();
}

void PocketManager::OnAdded(const BuildingAddedResponse& notice) {
    if (notice.building.Exists()) _catalog.UpdateUnit(notice.building);
}

void PocketManager::OnRemoved(const BuildingRemovedResponse& notice) {
    _catalog.DestroyUnit([&](const Building& building) { return building.buildingId == notice.buildingId; });
}
