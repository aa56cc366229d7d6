/*
 * Mirrors the server's view of nearby land in observable collections and keeps it current in two
 * ways. A full reload goes through UpdateChunks, which converts the reply, reads the owners and
 * then replaces chunks, cells and buildings in turn. Between reloads, pushes registered in the
 * constructor patch single units, and those about buildings count only while _active is set. A
 * created building or a started clearing first waits for its user through TryUpdateUser, which
 * joins a read already listed in _updatingUsers.
 */
#include "state/region/region_manager.h"

#include "foundation/timing/time_utils.h"
#include "state/region/region_messages.h"

namespace {

using Action = ManagerBase::Action;

constexpr auto kGetNeighbourChunks = Action::Repeatable("getNeighbourChunks");
constexpr auto kGetChunksByIds = Action::Repeatable("getChunksByIds");
constexpr auto kGetUsersByIds = Action::Repeatable("getUsersByIds");

auto HasId(int buildingId) {
    return [buildingId](const Building& building) { return building.buildingId == buildingId; };
}

// Gives each owner once, in order of first appearance: cells owned by 7, 3 and 7 give 7, 3. The
// set filters while the vector keeps the order.
std::vector<int> DistinctOwners(const std::vector<BuildCell>& cells) {
    std::vector<int> owners;
    std::unordered_set<int> seen;
    for (const BuildCell& cell : cells) {
        if (seen.insert(cell.ownerId).second) owners.push_back(cell.ownerId);
    }
    return owners;
}

} // namespace

RegionManager::RegionManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester)
    : ManagerBase(std::move(exchanger), std::move(requester)) {
    const auto onLevelUp = [this](const BuildingLevelUpResponse& notice) {
        if (_active && notice.building.Exists()) _buildings.UpdateUnit(notice.building);
    };
    ITypedExchanger& pushes = Exchanger();
    AddSub(pushes.AddListener<BuildingLevelUpResponse>("levelupBuilding", this, onLevelUp));
    AddSub(pushes.AddListener<BuildingCreatedResponse>("noticeBuildingCreated", this, &RegionManager::OnCreatedNotice));
    AddSub(pushes.AddListener<BuildingRemovedResponse>("noticeBuildingRemovedFromMap", this,
                                                       &RegionManager::OnBuildingRemoved));
    AddSub(pushes.AddListener<RawCell>("noticeCellClearStarted", this, &RegionManager::OnCellClearStarted));
}

Task<> RegionManager::Update() {
    Clear();
    co_await UpdateChunks();
    // Set only after the load, as Clear has switched it off: building pushes that arrive meanwhile
    // are dropped.
    _active = true;
}

Task<> RegionManager::Refresh() {
    co_await UpdateChunks();
    _active = true;
}

Task<> RegionManager::UpdateBuilding(int buildingId) {
    const auto building = co_await GetBuilding(buildingId);
    // Looked up after the await, since the building may have been removed while the server
    // answered, and UpdateUnit would add it again.
    if (building && FindBuilding(buildingId)) _buildings.UpdateUnit(*building);
}

void RegionManager::Clear() {
    _active = false;
    _info.Update({});
    _buildings.DestroyAll();
    _chunks.DestroyAll();
    _players.DestroyAll();
}

Task<std::pair<std::vector<Chunk>, std::vector<Building>>> RegionManager::GetSpecificChunks(int regionId,
                                                                                            std::vector<int> chunkIds) {
    const auto reply = co_await Send<RegionResponse>(kGetChunksByIds, SpecificChunksRequest{regionId, chunkIds});
    if (!reply.Success) throw std::runtime_error(reply.ErrorText());
    co_return {reply.Result.chunks, reply.Result.buildings};
}

void RegionManager::ForceUserChange(const User& user) {
    _players.UpdateUnit(user);
}

void RegionManager::ForceIncrementChildCount(int buildingId) {
    _buildings.ChangeExistingUnit(HasId(buildingId), [](Building building) {
        ++building.childrenCount;
        return building;
    });
}

void RegionManager::ForceEnergySet(int buildingId, int energy) {
    int difference = 0;
    _buildings.ChangeExistingUnit(HasId(buildingId), [&](Building building) {
        // The exchange stores the new energy and hands back the old, so going from 30 to 50 gives
        // 20 and from 50 to 30 gives -20.
        difference = energy - std::exchange(building.energy, energy);
        building.energyTime = TimeUtils::UnixNowMs();
        return building;
    });
    _energyChanged.Update(difference);
}

Task<> RegionManager::UpdateChunks() {
    const auto reply = co_await Send<RegionCompressedResponse>(kGetNeighbourChunks, RegionCompressedRequest{});
    if (!reply.Success) co_return;
    // Converted before anything is published, so that a bad reply changes nothing.
    const std::vector<BuildCell> cells = reply.Result.ComputeBuildPoints();
    const std::vector<Building> buildings = reply.Result.Buildings();

    _info.Update(reply.Result.region);
    // Without cells there is nobody to ask about, and the players held stay. A failed read of
    // users does not stop the reload, because ReadUsers then just returns.
    if (!cells.empty()) co_await UpdateUsers(/*destroyOld=*/true, DistinctOwners(cells));
    _chunks.UpdateAndDestroyUnused(reply.Result.chunks);
    _buildPoints.UpdateAndDestroyUnused(cells);
    _buildings.UpdateAndDestroyUnused(buildings);
    _updated.Emit();
}

Task<> RegionManager::TryExplore(int chunkId, int userId, int cellId) {
    if (IsFirstPlayerObjectInChunk(chunkId, userId, cellId)) co_await UpdateChunks();
}

// True when the chunk is unknown or the user holds no other cell there. The cell asked about is
// left out because it may already be held: if user 7 has only cell 40 in chunk 3, the answer is
// true for cell 40 and false for cell 41.
bool RegionManager::IsFirstPlayerObjectInChunk(int chunkId, int userId, int cellId) const {
    return !FindChunk(chunkId) || !_buildPoints.Find([=](const BuildCell& cell) {
        return cell.chunkId == chunkId && cell.ownerId == userId && cell.cellId != cellId;
    });
}

UnitPtr<Chunk> RegionManager::FindChunk(int chunkId) const {
    return _chunks.Find([=](const Chunk& chunk) { return chunk.chunkId == chunkId; });
}

UnitPtr<Building> RegionManager::FindBuilding(int buildingId) const {
    return _buildings.Find(HasId(buildingId));
}

UnitPtr<BuildCell> RegionManager::FindCell(Vec2i chunk, Vec2i relative) const {
    return _buildPoints.Find([=](const BuildCell& cell) { return cell.chunk == chunk && cell.relative == relative; });
}

Task<> RegionManager::TryUpdateUser(int userId) {
    if (_players.Find([=](const User& user) { return user.userId == userId; })) co_return;
    const auto shared = _updatingUsers.find(userId);
    // Held as a copy, because the map entry may be erased once the read is done, while this
    // coroutine still uses it.
    const Task<> read = shared != _updatingUsers.end() ? shared->second : UpdateUsers(/*destroyOld=*/false, {userId});
    co_await read;
}

// Not a coroutine itself: it lists the read under every id before returning, so that a later
// TryUpdateUser for one of them joins it instead of sending another.
Task<> RegionManager::UpdateUsers(bool destroyOld, std::vector<int> ids) {
    const Task<> read = ReadUsers(destroyOld, ids);
    for (const int id : ids) _updatingUsers.insert_or_assign(id, read);
    // Drops finished reads rather than these ids, since a newer read may have taken over an id
    // meanwhile.
    read.WhenDone(engine::Weakly(
        this, [this] { std::erase_if(_updatingUsers, [](const auto& entry) { return entry.second.IsDone(); }); }));
    return read;
}

Task<> RegionManager::ReadUsers(bool destroyOld, std::vector<int> ids) {
    const auto reply = co_await Send<std::vector<User>>(kGetUsersByIds, GetUsersRequest{ids});
    if (!reply.Success) co_return;
    if (destroyOld) {
        _players.UpdateAndDestroyUnused(reply.Result);
    } else {
        _players.UpdateUnits(reply.Result);
    }
}

// Takes the building by value, since OnCreatedNotice detaches this coroutine and the notice may be
// gone before the user read ends.
Task<> RegionManager::OnBuildingCreated(Building building) {
    if (!FindChunk(building.chunkId)) {
        Log<RegionManager>::Warn(
            Format("Unfamiliar building, buildingId: {0}, chunkId: {1}", building.buildingId, building.chunkId));
        co_return;
    }
    co_await TryUpdateUser(building.ownerId);
    const auto claim = [&](BuildCell cell) {
        cell.buildingId = building.buildingId;
        return cell;
    };
    _buildPoints.ChangeExistingUnit([&](const BuildCell& cell) { return cell.cellId == building.cellId; }, claim);
    _buildings.UpdateUnit(building);
}

void RegionManager::OnBuildingRemoved(const BuildingRemovedResponse& notice) {
    if (_active) RemoveBuilding(notice.buildingId);
}

void RegionManager::RemoveBuilding(int buildingId) {
    _buildings.DestroyUnit(HasId(buildingId));
}

void RegionManager::OnCreatedNotice(const BuildingCreatedResponse& notice) {
    const Building& building = notice.building;
    if (_active && FindChunk(building.chunkId) && !FindBuilding(building.buildingId))
        OnBuildingCreated(building).Detach();
}

Task<> RegionManager::OnCellClearStarted(RawCell cell) {
    const auto chunk = FindChunk(cell.chunkId);
    if (!chunk) {
        Log<RegionManager>::Warn(Format("Unfamiliar cell: {0}, chunkId: {1}", cell.cellId, cell.chunkId));
        co_return;
    }
    if (_clearingCells.contains({cell.chunkId, cell.x, cell.y})) co_return;
    co_await TryUpdateUser(cell.userId);
    // Goes before the cell is stored, as a reload replaces the build cells with those of its reply
    // and would drop one that the reply lacks.
    co_await TryExplore(cell.chunkId, cell.userId, cell.cellId);
    _buildPoints.UpdateUnit(BuildCell::From(cell, chunk->Current().GetPosition()));
}
