/*
 * Carries out the player's building and clearing actions on the server and brings the local
 * buildings and cells up to date with the results. When a reply is lost, each action reads the
 * server's state back and judges from it whether the change took place. Building, placing and
 * levelling up throw when they fail, while taking off and clearing give false for a refusal.
 */
#include "engine/core/scope_exit.h"
#include "state/region/region_manager.h"
#include "state/region/region_messages.h"

namespace {

using Action = ManagerBase::Action;

constexpr auto kCreateBuilding = Action::Once("createBuilding");
constexpr auto kPlaceBuilding = Action::Once("placeBuilding");
constexpr auto kLevelUp = Action::Once("levelupBuilding");
constexpr auto kTakeOff = Action::Once("takeOffBuilding");
constexpr auto kClearCell = Action::Once("clearCell");
constexpr auto kSkipClearingByAd = Action::Once("skipClearingTimeByAd");
constexpr auto kSkipClearing = Action::Once("skipClearingTime");
// The lookups are Repeatable while the changes are Once: a change with an unknown outcome is
// settled here by a lookup or a chunk update, not by sending it again.
constexpr auto kGetBuildingById = Action::Repeatable("getBuildingById");
constexpr auto kGetBuildingByCoords = Action::Repeatable("getBuildingByCoords");

// An empty building counts as none, so callers have a single case to test.
std::optional<Building> ValidateBuilding(const std::optional<Building>& building) {
    return building && !building->IsEmpty() ? building : std::nullopt;
}

/// Throws for a refusal, and for a request that never went; gives none when the outcome is unknown.
template <class Reply>
std::optional<Building> BuildingOf(const Response<Reply>& reply) {
    // A request that went out but lost its reply passes through, so callers must follow this with
    // their own read when the outcome is unknown.
    if (!reply.Success && (reply.NotSent() || !reply.OutcomeUnknown())) throw std::runtime_error(reply.ErrorText());
    return ValidateBuilding(reply.Result.building);
}

void RequireFound(const std::optional<Building>& building, int buildingId) {
    if (!building) throw std::runtime_error(Format("Cannot find building with id {0}", buildingId));
}

std::string PositionText(Vec2i position) {
    return Format("({0}, {1})", position.x, position.y);
}

} // namespace

Task<Building> RegionManager::Build(int schemeId, Vec2i absolute, int rotation) {
    co_return co_await Build(schemeId, ServerPosition::FromAbsolute(absolute, _info.Current().chunkSize), rotation);
}

Task<Building> RegionManager::Build(int schemeId, ServerPosition position, int rotation) {
    // The request names its chunk by id, which is worked out from the chunks held locally.
    const int chunkId = ExtendedServerPosition::Generate(_chunks.Collection(), position).ChunkId;
    co_return co_await Build(schemeId, chunkId, position.Cell.x, position.Cell.y, rotation);
}

Task<Building> RegionManager::Build(int schemeId, int chunkId, int x, int y, int rotation) {
    const BuildRequest request{chunkId, x, y, schemeId, rotation};
    const auto reply = co_await Send<BuildingCreatedResponse>(kCreateBuilding, request);
    auto building = BuildingOf(reply);
    // A lost reply brings no building id, so the cell is the key to look up by.
    if (reply.OutcomeUnknown()) building = co_await GetBuilding(chunkId, x, y);
    if (!building) throw std::runtime_error(Format("Cannot find building in {0} {1} {2}", chunkId, x, y));
    co_return co_await OnPlayerBuilded(*building);
}

Task<Building> RegionManager::BuildFromPocket(int buildingId, Vec2i absolute, int rotation) {
    // Unlike Build, this request takes the chunk's coordinates, so no chunk id is needed.
    const auto [chunk, cell] = ServerPosition::FromAbsolute(absolute, _info.Current().chunkSize);
    const BuildFromPocketRequest request{buildingId, chunk.x, chunk.y, cell.x, cell.y, rotation};
    const auto reply = co_await Send<BuildingCreatedResponse>(kPlaceBuilding, request);
    auto building = BuildingOf(reply);
    if (reply.OutcomeUnknown()) building = co_await GetBuilding(buildingId);
    RequireFound(building, buildingId);
    // A building still in the pocket is also found by its id, so finding it does not prove that it
    // was placed.
    if (!building->IsPlaced()) throw std::runtime_error(Format("Building not placed {0}", buildingId));
    co_return co_await OnPlayerBuilded(*building);
}

// The event comes last, after the building is registered and the exploring is done. If either step
// throws, it is not emitted.
Task<Building> RegionManager::OnPlayerBuilded(Building building) {
    co_await OnBuildingCreated(building);
    co_await TryExplore(building.chunkId, building.ownerId, building.cellId);
    _playerBuilded.Emit();
    co_return building;
}

Task<Building> RegionManager::LevelUp(int buildingId, BonusUpgradeIndex bonus) {
    // Without an earlier level to compare with, a lost level-up takes the re-read building as it stands.
    const auto known = FindBuilding(buildingId);
    // The level is copied before the request, since the local building may change by the time the
    // reply is judged.
    const std::optional<int> levelBefore = known ? std::optional(known->Current().level) : std::nullopt;

    const auto reply = co_await Send<BuildingLevelUpResponse>(kLevelUp, BuildingLevelUpRequest{buildingId, bonus});
    auto building = BuildingOf(reply);
    if (reply.OutcomeUnknown()) building = co_await GetBuilding(buildingId);
    RequireFound(building, buildingId);
    _buildings.UpdateUnit(*building);
    // With level 3 before, a re-read level of 3 throws and 4 passes. The local building is updated
    // first, so it matches the server's answer even when this throws.
    if (reply.OutcomeUnknown() && levelBefore && building->level <= *levelBefore) {
        throw std::runtime_error(Format("Building not upgraded {0}", buildingId));
    }
    _upgraded.Emit();
    co_return *building;
}

Task<bool> RegionManager::TakeOff(int buildingId) {
    const auto reply = co_await Send(kTakeOff, BuildingIdRequest{buildingId});
    bool gone = reply.Success;
    if (reply.OutcomeUnknown()) {
        const auto reread = co_await Send<std::optional<Building>>(kGetBuildingById, BuildingIdRequest{buildingId});
        // A building taken off waits in the pocket, where its id still finds it.
        const auto building = ValidateBuilding(reread.Result);
        // A failed re-read proves nothing, so the building then stays in the local state.
        gone = reread.Success && (!building || !building->IsPlaced());
    }
    if (gone) RemoveBuilding(buildingId);
    co_return gone;
}

Task<bool> RegionManager::ClearBuildPoint(Vec2i chunk, Vec2i relative) {
    Console::Info(Format("{0} {1}", PositionText(chunk), PositionText(relative)));
    const int chunkId = ExtendedServerPosition::Generate(_chunks.Collection(), {chunk, relative}).ChunkId;
    // Must be taken before the request: it later tells whether a cell found after a lost reply is
    // new.
    const bool knownBefore = FindCell(chunk, relative) != nullptr;
    // Marks the cell as being cleared for as long as this call runs. Erasing by iterator removes
    // this call's entry alone, and the scope exit does so on a throw as well.
    const auto inFlight = _clearingCells.insert({chunkId, relative.x, relative.y});
    const engine::ScopeExit release([&] { _clearingCells.erase(inFlight); });

    const auto reply = co_await Send<RawCell>(kClearCell, ClearCellRequest{chunkId, relative.x, relative.y});
    if (reply.Success) {
        const RawCell& cell = reply.Result;
        co_await TryExplore(cell.chunkId, cell.userId, cell.cellId);
        _buildPoints.UpdateUnit(BuildCell::From(cell, chunk));
    }
    if (!reply.OutcomeUnknown()) co_return reply.Success;
    co_await UpdateChunks();
    // Only a cell that was unknown before and is there after the update counts as cleared. One
    // known beforehand gives false, because its presence is no evidence.
    co_return !knownBefore && FindCell(chunk, relative);
}

Task<bool> RegionManager::SkipClear(BuildCell cell) {
    return HurryClearing(kSkipClearingByAd, cell);
}

Task<bool> RegionManager::FinishClear(BuildCell cell) {
    return HurryClearing(kSkipClearing, cell);
}

// Both ways to shorten a clearing differ only in the action sent. The reply's cell has no chunk
// coordinates of its own in use here, so they come from the caller's cell.
Task<bool> RegionManager::HurryClearing(Action action, BuildCell cell) {
    const auto reply = co_await Send<RawCell>(action, SkipClearRequest{cell.cellId});
    if (reply.Success) _buildPoints.UpdateUnit(BuildCell::From(reply.Result, cell.chunk));
    if (!reply.OutcomeUnknown()) co_return reply.Success;
    co_await UpdateChunks();
    const auto reread = FindCell(cell.chunk, cell.relative);
    // An earlier time than in the caller's copy shows that the request worked: from 900, a re-read
    // 400 gives true, while 900 or a missing cell gives false.
    co_return reread && reread->Current().availableTime < cell.availableTime;
}

Task<std::optional<Building>> RegionManager::GetBuilding(int buildingId) {
    return LookUp(kGetBuildingById, ToJson(BuildingIdRequest{buildingId}));
}

Task<std::optional<Building>> RegionManager::GetBuilding(int cx, int cy, int x, int y) {
    return LookUp(kGetBuildingByCoords, ToJson(BuildingByCoordsRequest{cx, cy, x, y}));
}

Task<std::optional<Building>> RegionManager::GetBuilding(int chunkId, int x, int y) {
    // Uses the same action as the lookup by chunk coordinates; only the request's fields differ.
    return LookUp(kGetBuildingByCoords, ToJson(BuildingByChunkRequest{chunkId, x, y}));
}

// Takes ready JSON so that one method serves all three request shapes.
Task<std::optional<Building>> RegionManager::LookUp(Action action, Json request) {
    co_return ValidateBuilding((co_await Send<std::optional<Building>>(action, request)).Result);
}
