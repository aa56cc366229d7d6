#pragma once

#include <set>

#include "foundation/reactive/updatable_collection.h"
#include "server/records/build_cell.h"
#include "server/records/building.h"
#include "server/records/chunk.h"
#include "server/records/region_info.h"
#include "server/records/server_position.h"
#include "server/records/user.h"
#include "state/manager_base.h"

/// The part of the shared region that the server shows this player, and what the player can do to it.
///
/// Observers hear of owners before their cells and buildings, of chunks before cells, and of cells before buildings.
class RegionManager : public ManagerBase {
public:
    struct Region;
    struct RegionResponse;
    struct RegionCompressedResponse;
    struct RegionCompressedRequest;
    struct SpecificChunksRequest;
    struct GetUsersRequest;
    struct BuildRequest;
    struct BuildFromPocketRequest;
    struct BuildingLevelUpRequest;
    struct BuildingIdRequest;
    struct BuildingByCoordsRequest;
    struct BuildingByChunkRequest;
    struct ClearCellRequest;
    struct SkipClearRequest;
    struct BuildingCreatedResponse;
    struct BuildingLevelUpResponse;
    struct BuildingRemovedResponse;

    RegionManager(std::shared_ptr<ITypedExchanger> exchanger, std::shared_ptr<ITypedRequester> requester);

    const IUpdatable<RegionInfo>& Info() const { return _info; }
    const IUpdatableCollection<Chunk>& Chunks() const { return _chunks; }
    const IUpdatableCollection<BuildCell>& BuildPoints() const { return _buildPoints; }
    const IUpdatableCollection<Building>& Buildings() const { return _buildings; }
    /// Null for a building that is not in the region.
    UnitPtr<Building> FindBuilding(int buildingId) const;
    const IUpdatableCollection<User>& Players() const { return _players; }

    /// A reload has been applied.
    const IEvent<>& Updated() const { return _updated; }
    const IEvent<>& PlayerBuilded() const { return _playerBuilded; }
    const IEvent<>& Upgraded() const { return _upgraded; }
    /// By how much a building's energy was changed.
    const IEvent<int>& EnergyChanged() const { return _energyChanged; }

    /// Empties the region and loads it again.
    Task<> Update();
    /// Loads the region again over what is held, so that what stays is updated in place rather than made anew.
    Task<> Refresh();
    /// Takes in what the server holds of one building, if it is loaded here.
    Task<> UpdateBuilding(int buildingId);
    /// Empties all but the build cells, and ignores building pushes until the next Update.
    void Clear();
    /// Changes no state; fails unless the server answers.
    Task<std::pair<std::vector<Chunk>, std::vector<Building>>> GetSpecificChunks(int regionId,
                                                                                 std::vector<int> chunkIds);

    // What other managers know first.
    void ForceUserChange(const User& user);
    void ForceIncrementChildCount(int buildingId);
    void ForceEnergySet(int buildingId, int energy);
    /// The server's push, which the debug menu can also fake.
    void OnBuildingRemoved(const BuildingRemovedResponse& notice);

    // The player's actions, in region_actions.cpp. None is ever sent twice: after a time-out, or an answer that
    // cannot be read, the manager reads what the server holds. Those that give a building fail when there is none to
    // give; the others tell whether it worked.
    Task<Building> Build(int schemeId, Vec2i absolute, int rotation);
    Task<Building> Build(int schemeId, ServerPosition position, int rotation);
    Task<Building> Build(int schemeId, int chunkId, int x, int y, int rotation);
    Task<Building> BuildFromPocket(int buildingId, Vec2i absolute, int rotation);
    Task<Building> LevelUp(int buildingId, BonusUpgradeIndex bonus);
    Task<bool> TakeOff(int buildingId);
    Task<bool> ClearBuildPoint(Vec2i chunk, Vec2i relative);
    /// Shortens a clearing after a rewarded ad.
    Task<bool> SkipClear(BuildCell cell);
    /// Ends a clearing for a payment.
    Task<bool> FinishClear(BuildCell cell);

    // These ask the server and change no state.
    Task<std::optional<Building>> GetBuilding(int buildingId);
    Task<std::optional<Building>> GetBuilding(int cx, int cy, int x, int y);
    Task<std::optional<Building>> GetBuilding(int chunkId, int x, int y);

private:
    /// Chunk id, x and y.
    using CellKey = std::array<int, 3>;

    Task<> UpdateChunks();
    /// Reloads when a user's first cell in a chunk may have brought new land into view.
    Task<> TryExplore(int chunkId, int userId, int cellId);
    bool IsFirstPlayerObjectInChunk(int chunkId, int userId, int cellId) const;
    UnitPtr<Chunk> FindChunk(int chunkId) const;
    UnitPtr<BuildCell> FindCell(Vec2i chunk, Vec2i relative) const;

    Task<> TryUpdateUser(int userId);
    Task<> UpdateUsers(bool destroyOld, std::vector<int> ids);
    Task<> ReadUsers(bool destroyOld, std::vector<int> ids);

    Task<> OnBuildingCreated(Building building);
    void RemoveBuilding(int buildingId);
    void OnCreatedNotice(const BuildingCreatedResponse& notice);
    Task<> OnCellClearStarted(RawCell cell);

    Task<Building> OnPlayerBuilded(Building building);
    Task<bool> HurryClearing(Action action, BuildCell cell);
    Task<std::optional<Building>> LookUp(Action action, Json request);

    Updatable<RegionInfo> _info;
    UpdatableCollection<Chunk> _chunks;
    UpdatableCollection<BuildCell> _buildPoints;
    UpdatableCollection<Building> _buildings;
    UpdatableCollection<User> _players;
    Event<> _updated;
    Event<> _playerBuilded;
    Event<> _upgraded;
    Event<int> _energyChanged;

    bool _active = false;
    /// The read under way for each user, which everybody who needs that user shares.
    std::unordered_map<int, Task<>> _updatingUsers;
    /// Cells whose clearing this client has asked for and will apply itself.
    std::multiset<CellKey> _clearingCells;
};
