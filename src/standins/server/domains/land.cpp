/*
 * Gives players their land and answers what stands on it: regions are made of square chunks, and
 * chunks of cells. Settling takes a free chunk and lays a starting town on it, and clearing then
 * adds one cell at a time beside those already held. A cell is stored only once somebody holds it,
 * while a chunk is worked out on demand from its id, the cells and the players. Reads gather
 * chunks into one view, and changes to cells are pushed to the players near them. Unsettling takes
 * the town away again and leaves the player free to settle anew.
 */
#include "standins/server/domains/domains.h"
#include "state/region/player_data_messages.h"
#include "state/region/region_catalog_messages.h"
#include "state/region/region_messages.h"

namespace standins {
namespace {

/// A chunk's id spells its region and its position in this base, so chunks need no storing.
constexpr int kMostChunksPerSide = 100;
// Caps both zones in CreateRegion, so a chunk made there is at most (20 + 20) * 2 + 1 = 81 cells a
// side.
constexpr int kMostZone = 20;
// With region ids up to 100, the largest chunk id is (100 * 100 + 99) * 100 + 99 = 1009999, which
// fits an int with ease.
constexpr int kMostRegions = 100;

// Packs region, row and column into one number: region 3 at x 7, y 12 gives (3 * 100 + 12) * 100 +
// 7 = 31207. A position off the region gives 0, which no chunk can have because region ids start
// at 1. Row and column must stay below 100, or they would spill into the digits beside them.
int ChunkId(const RegionInfo& region, Vec2i position) {
    if (std::min(position.x, position.y) < 0 || std::max(position.x, position.y) >= region.size) return 0;
    return (region.regionId * kMostChunksPerSide + position.y) * kMostChunksPerSide + position.x;
}

// Unpacks the id and packs it again for this region. An id from another region unpacks to a
// plausible position but packs to a different number, so it fails here, as does one that lies off
// the region.
bool HasChunk(const RegionInfo& region, int chunkId) {
    return chunkId != 0 && ChunkId(region, ChunkPosition(chunkId)) == chunkId;
}

// Refuses the call for a player without a region, since Unsettle leaves regionId at 0 and no
// region has that id.
const RegionInfo& RegionOf(const Realm& realm, const Player& player) {
    return Found(realm.regions.Find(player.regionId), ERR_NOT_SETTLED);
}

/// In steps that may be diagonal.
int Distance(Vec2i from, Vec2i to) {
    return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

// Puts cells of different chunks on one grid, so that distances and borders can be measured across
// chunk edges.
Vec2i Absolute(const RegionInfo& region, const RawCell& cell) {
    return Chunk::GetAbsoluteOrigin(ChunkPosition(cell.chunkId), region.chunkSize) + cell.Relative();
}

// Rings around the middle cell decide the type. With chunkSize 7 and privateZone 2 the middle is
// (3, 3): (5, 3) is 2 steps away and Private, (6, 3) is 3 steps away and Common.
CellType TypeOf(const RegionInfo& region, Vec2i relative) {
    const int distance = Distance(relative, Vec2i(region.chunkSize / 2));
    return distance == 0 ? CellType::ProxyNode : distance <= region.privateZone ? CellType::Private : CellType::Common;
}

// Gives 0 for a chunk nobody lives in. Don't ask about chunk 0: unsettled players carry that id,
// so one of them would be named as its owner.
int OwnerOfChunk(const Realm& realm, int chunkId) {
    const Player* owner = realm.players.FindIf([&](const Player& player) { return player.chunkId == chunkId; });
    return owner ? owner->userId : 0;
}

/// It lists only the cells that somebody holds.
Chunk ChunkOf(const Realm& realm, int chunkId) {
    Chunk chunk{chunkId, ChunkPosition(chunkId).x, ChunkPosition(chunkId).y, OwnerOfChunk(realm, chunkId)};
    for (const RawCell& cell : realm.cells.All()) {
        if (cell.chunkId != chunkId) continue;
        chunk.cells.push_back(
            {chunkId, cell.cellId, cell.x, cell.y, static_cast<CellType>(cell.type), cell.buildingId});
    }
    return chunk;
}

/// A player sees every chunk in which they hold a cell, and the eight around it.
std::set<int> VisibleChunks(const Realm& realm, const Player& player) {
    std::set<int> held;
    for (const RawCell& cell : realm.cells.All()) {
        if (cell.userId == player.userId) held.insert(cell.chunkId);
    }
    std::set<int> visible;
    // Neighbours past the edge of the region come back as id 0, which is dropped at the end. A
    // player holding cells only in corner chunk (0, 0) therefore sees 4 chunks, not 9.
    for (const int chunkId : held) {
        for (const Vec2i& position : Chunk::GetAbsolutePointsInRadius(ChunkPosition(chunkId), 1)) {
            visible.insert(ChunkIdAt(realm, player, position));
        }
    }
    visible.erase(0);
    return visible;
}

// Cells go out twice: inside their chunk as ChunkOf lists them, and in a flat list that adds the
// holder and the time the cell is ready.
RegionManager::RegionResponse View(const Realm& realm, const RegionInfo& region, const std::set<int>& chunkIds) {
    RegionManager::RegionResponse view{{region}};
    for (const int chunkId : chunkIds) view.chunks.push_back(ChunkOf(realm, chunkId));
    for (const RawCell& cell : realm.cells.All()) {
        if (!chunkIds.contains(cell.chunkId)) continue;
        view.cells.push_back(
            {cell.cellId, cell.chunkId, cell.userId, cell.x, cell.y, cell.type, cell.buildingId, cell.readyFrom});
        // An empty cell has buildingId 0, finds no building and adds none.
        if (const Building* building = realm.buildings.Find(cell.buildingId)) view.buildings.push_back(*building);
    }
    return view;
}

/// The field names once, then a row of values for each building.
std::vector<Json> Compress(const std::vector<Building>& buildings) {
    Json names = Json::MakeArray();
    engine::ForEachJsonField<Building>([&](std::string_view name, auto) { names.Append(name); });
    Json rows = Json::MakeArray();
    for (const Building& building : buildings) {
        Json row;
        // Walks the fields in the same order as the names above, which is what lets a reader match
        // values to names by position.
        engine::ForEachJsonField<Building>([&](std::string_view, auto field) { row.Append(ToJson(building.*field)); });
        rows.Append(std::move(row));
    }
    return {names, rows};
}

// The player's regionId must be set already, because the cell's type is worked out from that
// region. A readyFrom of 0 means the cell is clear from the start; a later moment means workers
// are still busy on it.
const RawCell& AddCell(Realm& realm, const Player& player, int chunkId, Vec2i relative, int64_t readyFrom) {
    const auto type = static_cast<int>(TypeOf(RegionOf(realm, player), relative));
    const RawCell& cell = realm.cells.Add(
        {realm.NewId(), player.regionId, chunkId, player.userId, relative.x, relative.y, type, 0, readyFrom});
    // Sent after the cell is stored, so its holder counts as an onlooker too, even if this is
    // their first cell there.
    TellOnlookers(realm, chunkId, "noticeCellClearStarted", ToJson(cell));
    return cell;
}

// Expects a chunk that is on the region and free; the caller chooses it. Each plot becomes a
// cleared cell, and gets a building as well unless its schemeId is 0.
void Settle(Realm& realm, Player& player, const RegionInfo& region, Vec2i chunk, const std::vector<Plot>& town) {
    // Must come before the plots, since AddCell looks up the region through the player.
    player.regionId = region.regionId;
    player.chunkId = ChunkId(region, chunk);
    ++realm.regions.Edit(region).population;
    for (const Plot& plot : town) {
        // Plots are given relative to the middle of the chunk: with chunkSize 7, plot (-1, 2)
        // becomes cell (2, 5).
        const RawCell& cell = AddCell(realm, player, player.chunkId, Vec2i(plot.x, plot.y) + region.chunkSize / 2, 0);
        if (plot.schemeId != 0)
            Erect(realm, NewBuilding(realm, player.userId, plot.schemeId, plot.level), cell, plot.rot);
    }
}

/// The free chunk nearest the middle of the region, so that towns have neighbours.
Vec2i FreeChunk(const Realm& realm, const RegionInfo& region) {
    const Vec2i middle(region.size / 2);
    // For an even size this reaches one step too far: size 4 has its middle at 2 and radius 2,
    // which runs to 4, while the last position is 3. The filter below drops such positions.
    std::vector<Vec2i> positions = Chunk::GetAbsolutePointsInRadius(middle, region.size / 2);
    // The id is tested first because OwnerOfChunk would take 0 for the chunk of an unsettled
    // player.
    std::erase_if(positions, [&](Vec2i position) {
        return ChunkId(region, position) == 0 || OwnerOfChunk(realm, ChunkId(region, position)) != 0;
    });
    Require(!positions.empty(), ERR_REGION_FULL);
    // Needs at least one position, hence the check above. Length is measured in a straight line
    // here, so a chunk beside the middle (1) wins over a diagonal one (about 1.41).
    return std::ranges::min(positions, {}, [&](Vec2i position) { return glm::length(Vec2(position - middle)); });
}

// Ids are the count plus one, which stays unique only as long as regions are never removed. There
// is room for one player per chunk, so a region of size 10 takes 100.
const RegionInfo& AddRegion(Realm& realm, RegionInfo region) {
    region.regionId = static_cast<int>(realm.regions.All().size()) + 1;
    region.maxPlayers = region.size * region.size;
    region.created = realm.Now();
    return realm.regions.Add(std::move(region));
}

std::vector<RegionInfo> GetRegions(Call& call) {
    const auto regions = call.realm.regions.All();
    return {regions.begin(), regions.end()};
}

RegionCatalogManager::SettleRegionResponse SettleRegion(Call& call,
                                                        const RegionCatalogManager::SettleRegionRequest& request) {
    // A player has one home chunk at a time and must be unsettled before choosing another.
    Require(call.Me().chunkId == 0, ERR_ALREADY_SETTLED);
    const RegionInfo& region = Found(call.realm.regions.Find(request.regionId));
    const Vec2i chunk = FreeChunk(call.realm, region);
    Settle(call.realm, call.EditMe(), region, chunk, call.realm.world.settlement.newTown);
    return {{std::to_string(call.Me().chunkId), region.regionId, chunk.x, chunk.y, call.Me().userId}};
}

PlayerDataManager::Response GetMyData(Call& call) {
    const Player& me = call.Settler();
    return {InfoOf(me), RegionOf(call.realm, me), {ChunkOf(call.realm, me.chunkId)}};
}

RegionManager::RegionCompressedResponse GetNeighbourChunks(Call& call) {
    const auto view = View(call.realm, RegionOf(call.realm, call.Me()), VisibleChunks(call.realm, call.Me()));
    return {view, Compress(view.buildings)};
}

RegionManager::RegionResponse GetChunksByIds(Call& call, const RegionManager::SpecificChunksRequest& request) {
    const RegionInfo& region = Found(call.realm.regions.Find(request.regionId));
    // The set drops repeated ids, and ids that don't belong to the region are left out below
    // rather than refused. The region need not be the player's own.
    std::set<int> chunkIds(request.chunkIds.begin(), request.chunkIds.end());
    std::erase_if(chunkIds, [&](int chunkId) { return !HasChunk(region, chunkId); });
    return View(call.realm, region, chunkIds);
}

// Repeated ids are answered once, in rising order, and unknown ids are skipped, so the answer can
// be shorter than the request.
std::vector<User> GetUsersByIds(Call& call, const RegionManager::GetUsersRequest& request) {
    std::vector<User> users;
    for (const int id : std::set(request.ids.begin(), request.ids.end())) {
        if (const Player* player = call.realm.players.Find(id)) users.push_back({id, player->nickname, player->person});
    }
    return users;
}

// The wanted cell must be on the region, held by nobody, open to this player and next to a cell
// they hold, and enough workers must be idle. Everything is checked before the cell is added.
RawCell ClearCell(Call& call, const RegionManager::ClearCellRequest& request) {
    Realm& realm = call.realm;
    const Player& me = call.Settler();
    const RegionInfo& region = RegionOf(realm, me);
    const RawCell wanted{.chunkId = request.chunkId, .x = request.x, .y = request.y};
    Require(HasChunk(region, wanted.chunkId) && std::min(wanted.x, wanted.y) >= 0 &&
                std::max(wanted.x, wanted.y) < region.chunkSize,
            ERR_CELL_UNAVAILABLE);
    Require(!CellAt(realm, wanted.chunkId, wanted.Relative()), ERR_CELL_UNAVAILABLE);
    // In their own chunk a player may clear whatever is free, but in others only the common zone,
    // which keeps the inner cells for whoever lives there.
    Require(wanted.chunkId == me.chunkId || TypeOf(region, wanted.Relative()) == CellType::Common,
            ERR_CELL_UNAVAILABLE);

    // How many workers a cell needs and for how long depends on its distance from the middle of
    // the player's home chunk, across chunk edges.
    const Vec2i home = Chunk::GetAbsoluteCenter(ChunkPosition(me.chunkId), region.chunkSize);
    const auto needsOf = [&](const RawCell& cell) {
        return realm.world.workers.GetNeeds(Distance(Absolute(region, cell), home));
    };
    bool borders = false;
    // Starts with the workers for the new cell, then adds those still busy on cells whose
    // readyFrom lies ahead. If the new cell needs 2 and two unfinished ones need 1 and 3, the
    // townhall must allow 6.
    int busyWorkers = needsOf(wanted).workers;
    for (const RawCell& cell : realm.cells.All()) {
        if (cell.userId != me.userId) continue;
        const Vec2i gap = glm::abs(Absolute(region, cell) - Absolute(region, wanted));
        // True only for cells that share a side: a diagonal neighbour has a gap of 1 + 1 = 2.
        // Cells still being cleared count as well.
        borders |= gap.x + gap.y == 1;
        if (cell.readyFrom > realm.Now()) busyWorkers += needsOf(cell).workers;
    }
    Require(borders, ERR_CELL_UNAVAILABLE);
    Require(busyWorkers <= realm.world.workers.GetMaxWorkersAmount(TownhallLevel(realm, me)), ERR_NO_WORKERS);

    Progress(realm, me, RequirementType::ClearTerritory);
    return AddCell(realm, me, wanted.chunkId, wanted.Relative(), realm.Now() + needsOf(wanted).timeMs);
}

// Paying finishes the clearing at once, while an ad only brings its end closer by a fixed time.
template <bool kByAd>
RawCell SkipClearing(Call& call, const RegionManager::SkipClearRequest& request) {
    Realm& realm = call.realm;
    RawCell& cell = realm.cells.Edit(Found(realm.cells.Find(request.cellId)));
    // Another player's cell is answered as if it didn't exist.
    Require(cell.userId == call.Me().userId, ERR_NOT_FOUND);
    // Comes before readyFrom changes, because the price is settled from the time at which the cell
    // would have been ready.
    PayToSkip(realm, call.Me(), cell.readyFrom, kByAd);
    cell.readyFrom = kByAd ? cell.readyFrom - realm.world.constants.CellClearingSkipTimeMs() : 0;
    TellOnlookers(realm, cell.chunkId, "noticeCellClearStarted", ToJson(cell));
    return cell;
}

void CheatClearSettlement(Call& call) {
    Unsettle(call.realm, call.Settler());
}

void CreateRegion(Call& call, const RegionCatalogManager::RegionSettingsRequest& request) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // Size may not pass 100 because a chunk id has two digits each for row and column. The chunk
    // size must follow from the zones around one middle cell: a private zone of 2 and a common
    // zone of 3 need (2 + 3) * 2 + 1 = 11.
    Require(within(request.size, 1, kMostChunksPerSide) && within(request.commonZone, 0, kMostZone) &&
                within(request.privateZone, 2, kMostZone) &&
                request.chunkSize == (request.privateZone + request.commonZone) * 2 + 1,
            ERR_BAD_REQUEST);
    const auto count = std::ssize(call.realm.regions.All());
    Require(count < kMostRegions, ERR_NOT_ALLOWED);
    // The number in the name is the id that AddRegion is about to give.
    AddRegion(call.realm, {.name = Format("{0} {1}", call.realm.world.settlement.region.name, count + 1),
                           .size = request.size,
                           .chunkSize = request.chunkSize,
                           .privateZone = request.privateZone,
                           .commonZone = request.commonZone});
}

} // namespace

// Does nothing once a region exists, so it can be called on a realm that is already in use. The
// neighbours are ordinary players, settled through the same steps as others but on chunks fixed by
// the world data.
void FoundFirstRegion(Realm& realm) {
    if (!realm.regions.All().empty()) return;
    const RegionInfo& region = AddRegion(realm, realm.world.settlement.region);
    for (const Neighbour& neighbour : realm.world.settlement.neighbours) {
        Player& player = NewPlayer(realm);
        player.nickname = neighbour.nickname;
        player.person.avatars.id = neighbour.avatar;
        Settle(realm, player, region, neighbour.chunk, neighbour.town);
    }
}

// Has no effect on a player who isn't settled. Buildings that aren't placed stay with the player,
// while cells go wherever they lie, not only in the home chunk.
void Unsettle(Realm& realm, const Player& settler) {
    if (settler.chunkId == 0) return;
    Player& player = realm.players.Edit(settler);
    // Onlookers are found through the cells they hold, so the notices must go out before the cells
    // are erased, or the player would miss them.
    for (const Building* building : Town(realm, player)) {
        TellOnlookers(realm, building->chunkId, "noticeBuildingRemovedFromMap",
                      ToJson(RegionManager::BuildingRemovedResponse{building->buildingId}));
    }
    realm.buildings.EraseIf(
        [&](const Building& building) { return building.ownerId == player.userId && building.IsPlaced(); });
    realm.cells.EraseIf([&](const RawCell& cell) { return cell.userId == player.userId; });
    // Needs the player's regionId, so it has to run before that is set to 0.
    --realm.regions.Edit(RegionOf(realm, player)).population;
    player.regionId = player.chunkId = 0;
    player.queues.clear();
}

// Gives 0 for a position off the player's region, and refuses a player who has none.
int ChunkIdAt(const Realm& realm, const Player& player, Vec2i position) {
    return ChunkId(RegionOf(realm, player), position);
}

// Undoes ChunkId: 31207 gives x = 31207 % 100 = 7 and y = 312 % 100 = 12. The last remainder
// strips the region, so chunks of different regions can share a position.
Vec2i ChunkPosition(int chunkId) {
    return {chunkId % kMostChunksPerSide, chunkId / kMostChunksPerSide % kMostChunksPerSide};
}

// Null means that nobody holds the cell, not that the position is wrong; ranges are for the caller
// to check.
const RawCell* CellAt(const Realm& realm, int chunkId, Vec2i relative) {
    return realm.cells.FindIf(
        [&](const RawCell& cell) { return cell.chunkId == chunkId && cell.Relative() == relative; });
}

// The reverse of VisibleChunks: tells the players who hold a cell in this chunk or one of the
// eight around it. The set makes sure that a player with many cells there is told once.
void TellOnlookers(Realm& realm, int chunkId, std::string_view label, const Json& data) {
    std::set<int> onlookers;
    for (const RawCell& cell : realm.cells.All()) {
        const bool near = Distance(ChunkPosition(cell.chunkId), ChunkPosition(chunkId)) <= 1;
        // Nearness alone isn't enough: chunks 10304 and 20304 both lie at (4, 3), but in regions 1
        // and 2.
        if (near && HasChunk(*realm.regions.Find(cell.regionId), chunkId)) onlookers.insert(cell.userId);
    }
    for (const int userId : onlookers) realm.Tell(userId, label, data, true);
}

void AddLandRoutes(Routes& routes) {
    routes.Add("getRegions", Access::Read, GetRegions);
    routes.Add("getMyData", Access::Read, GetMyData);
    routes.Add("getNeighbourChunks", Access::Read, GetNeighbourChunks);
    routes.Add("getChunksByIds", Access::Read, GetChunksByIds);
    routes.Add("getUsersByIds", Access::Read, GetUsersByIds);
    routes.Add("settleRegion", Access::Action, SettleRegion);
    routes.Add("clearCell", Access::Action, ClearCell);
    routes.Add("skipClearingTime", Access::Action, SkipClearing<false>);
    routes.Add("skipClearingTimeByAd", Access::Action, SkipClearing<true>);
    routes.Add("_cheatClearSettlement", Access::Cheat, CheatClearSettlement);
    routes.Add("createRegion", Access::Cheat, CreateRegion);
}

} // namespace standins
