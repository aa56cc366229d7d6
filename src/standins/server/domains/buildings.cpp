/*
 * Serves the requests to build, place, upgrade, take off and look up buildings, and gives other
 * domains the helpers that create and store them. NewBuilding makes a building without storing it;
 * Erect then stores it on a cell, or PutInPocket stores it without a place. A stored building that
 * is not placed is therefore one in a pocket. Raise holds the checks and the charge for new and
 * pocketed buildings alike. A placed building and its cell name each other by id, and Erect and
 * TakeOff change both sides.
 */
#include "standins/server/domains/domains.h"
#include "state/building/pocket_messages.h"
#include "state/prices/price_rules.h"
#include "state/region/region_messages.h"

namespace standins {
namespace {

constexpr int kRecipeSlots = BuildingUpgrade::kMaxRecipes;
constexpr int kQuarterTurn = 90, kFullTurn = 360;
constexpr int kInnerBuildings = 4;

// Gives two digits: 47 is 1 * 36 + 11, so it becomes 1B. Small values keep a leading zero, and
// from 1296 on the digits start again at 00.
std::string Base36(int value) {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return {kDigits[value / 36 % 36], kDigits[value % 36]};
}

/// Its first recipe needs no ingredients, so that it is of use to any town.
void MakeUnique(Realm& realm, Building& building) {
    const NftRules& rules = realm.world.rules.nft;
    std::vector<Resource> goods = realm.world.resources;
    std::erase_if(goods, [](const Resource& resource) { return !resource.craft; });
    realm.random.Shuffle(goods);
    // Turns the shuffled list until a good without ingredients is in front: A B C D with C free
    // becomes C D A B. If no good is free, find_if gives the end and nothing moves.
    std::rotate(goods.begin(), std::ranges::find_if(goods, [](auto& good) { return good.craft->reqs.empty(); }),
                goods.end());

    // A whole percentage on top of 100, so a draw of 15 gives 1.15. Each recipe calls it twice,
    // for two separate draws.
    const auto multiplier = [&] {
        return static_cast<float>(100 + realm.random.Range(0, rules.mostBonusPercent + 1)) / 100;
    };
    Craft craft;
    // Recipe 0 asks for level 1, recipe 1 for level 2 and so on. With fewer goods than
    // rules.recipes the list is just shorter.
    for (int index = 0; index < rules.recipes && index < std::ssize(goods); ++index) {
        craft.recipes.push_back({goods[index].id, goods[index].tId, index + 1, multiplier(), multiplier()});
    }
    building.isNFT = true;
    building.details.Set("levelTownhall", 1).Set("craft", ToJson(craft));
    building.code = Base36(realm.random.Range(0, rules.platforms)) + "-";
    for (int inner = 0; inner < kInnerBuildings; ++inner)
        building.code += Base36(realm.random.Range(0, rules.innerBuildings));
}

/// Opens the recipes of the building's level, and offers more yield of one or more speed of one for the next.
void OpenRecipes(Realm& realm, Building& building) {
    // Without a craft the building is left with no open recipes, and nextUpgChoice stays as it
    // was.
    building.recipes.clear();
    const auto craft = building.TryGetCraft(realm.world.schemes);
    if (!craft) return;
    std::vector<int> open;
    for (int index = 0; index < std::ssize(craft->recipes); ++index) {
        // The first recipe is open at any level, which gives Pick something to choose from. With
        // needs of 3, 3 and 5, a building of level 1 is measured as level 3 and opens the first
        // two.
        if (craft->recipes[index].reqBuildLevel > std::max(building.level, craft->recipes[0].reqBuildLevel)) continue;
        building.recipes.push_back(craft->recipes[index].resourceId);
        open.push_back(index);
    }
    // Choices count from 1, with speed after the kRecipeSlots numbers for yield: picks of recipe 0
    // and recipe 2 give 1 and kRecipeSlots + 3. Both picks may fall on the same recipe.
    building.nextUpgChoice = {1 + realm.random.Pick(open), 1 + kRecipeSlots + realm.random.Pick(open)};
}

int CountOwned(const Realm& realm, const Player& player, int schemeId, bool placed) {
    return static_cast<int>(std::ranges::count_if(realm.buildings.All(), [&](const Building& building) {
        return building.ownerId == player.userId && building.schemeId == schemeId && building.IsPlaced() == placed;
    }));
}

/// Charges for a building that is new or comes from the pocket, and puts it on the cell.
RegionManager::BuildingCreatedResponse Raise(Call& call, const Building& building, const RawCell* cell, int rot) {
    Realm& realm = call.realm;
    const Player& me = call.Settler();
    Require(rot >= 0 && rot < kFullTurn && rot % kQuarterTurn == 0, ERR_BAD_REQUEST);
    // The cell may be null, so that is tested first. It must be the player's own, empty and past
    // its readyFrom time.
    Require(cell && cell->userId == me.userId && cell->buildingId == 0 && cell->readyFrom <= realm.Now(),
            ERR_CELL_UNAVAILABLE);

    const CatalogBuilding& scheme = realm.world.Scheme(building.schemeId);
    // A new building has an id but is not stored yet, so finding it in the store means that it
    // comes from a pocket. This must be asked before Erect stores it.
    const bool fromPocket = realm.buildings.Find(building.buildingId) != nullptr;
    const int placed = CountOwned(realm, me, scheme.id, true);
    const int townhall = TownhallLevel(realm, me);
    // A pocketed NFT building needs only the townhall level it asks for. Any other, a new NFT
    // building included, needs room under the scheme's limit: with a limit of 3, the third is
    // allowed and the fourth refused.
    Require(fromPocket && building.isNFT ? building.MinTownhallLevel() <= townhall : placed < scheme.GetLimit(townhall),
            ERR_BUILDING_LIMIT);
    // With 2 placed and 1 in the pocket, a new building is priced as having 3 before it and a
    // pocketed one as having 2. Moving buildings to the pocket thus does not make new ones
    // cheaper.
    Pay(realm, me,
        scheme.ComputeBuildPrice(placed + (fromPocket ? 0 : CountOwned(realm, me, scheme.id, false)), fromPocket));

    if (fromPocket) {
        realm.Tell(me.userId, "noticePocketBuildingRemoved",
                   PocketManager::BuildingRemovedResponse{building.buildingId});
    }
    // Placing from the pocket counts as a deed just as a new building does.
    Progress(realm, me, RequirementType::BuildBuilding, 1, scheme.id);
    return {Erect(realm, building, *cell, rot)};
}

RegionManager::BuildingCreatedResponse CreateBuilding(Call& call, const RegionManager::BuildRequest& request) {
    const Building building = NewBuilding(call.realm, call.Me().userId, request.schemeId);
    return Raise(call, building, CellAt(call.realm, request.chunkId, {request.x, request.y}), request.rot);
}

RegionManager::BuildingCreatedResponse PlaceBuilding(Call& call, const RegionManager::BuildFromPocketRequest& request) {
    const Building& building = Found(call.realm.buildings.Find(request.buildingId));
    Require(building.ownerId == call.Me().userId && !building.IsPlaced(), ERR_NOT_FOUND);
    const int chunkId = ChunkIdAt(call.realm, call.Me(), {request.cx, request.cy});
    return Raise(call, building, CellAt(call.realm, chunkId, {request.x, request.y}), request.rot);
}

RegionManager::BuildingLevelUpResponse LevelUp(Call& call, const RegionManager::BuildingLevelUpRequest& request) {
    Realm& realm = call.realm;
    Building& building = realm.buildings.Edit(OwnBuilding(realm, call.Me(), request.buildingId));
    const CatalogBuilding& scheme = realm.world.Scheme(building.schemeId);
    Require(building.level < scheme.maxLevel, ERR_MAX_LEVEL);
    Pay(realm, call.Me(), PriceRules::Upgrade(scheme, building.level, realm.world.multiPrices));

    if (const auto craft = building.TryGetCraft(realm.world.schemes)) {
        const std::vector<BuildingUpgrade> choices = building.GetUpgrades(*craft);
        // The bonus must be the Index of an upgrade on offer. A building without a craft has no
        // choice to make, and the field is ignored.
        const BuildingUpgrade& chosen = Found(FindBy(choices, &BuildingUpgrade::Index, request.bonus), ERR_BAD_REQUEST);
        auto& percents = chosen.Type == BonusType::Speed ? building.bonus.speed : building.bonus.amount;
        percents.at(chosen.ReceipeIndex) += realm.world.constants.GetBonusPercent(chosen.Type);
    }
    ++building.level;
    // Comes after the new level, which decides what is open, and after the choice above, since it
    // draws the next pair.
    OpenRecipes(realm, building);

    const RegionManager::BuildingLevelUpResponse result{building};
    Progress(realm, call.Me(), RequirementType::LevelUpBuilding, 1, scheme.id);
    TellOnlookers(realm, building.chunkId, "levelupBuilding", ToJson(result));
    return result;
}

void TakeOff(Call& call, const RegionManager::BuildingIdRequest& request) {
    Realm& realm = call.realm;
    // A copy, so the stored record keeps its place until PutInPocket stores the changed one.
    Building building = OwnBuilding(realm, call.Me(), request.buildingId);
    // TownhallLevel counts only a standing townhall, and the building limits rest on it.
    Require(building.schemeId != kTownhallScheme, ERR_NOT_ALLOWED);
    TellOnlookers(realm, building.chunkId, "noticeBuildingRemovedFromMap",
                  ToJson(RegionManager::BuildingRemovedResponse{building.buildingId}));
    // The onlookers and the cell are found through ids that are cleared below, so both steps come
    // first.
    realm.cells.Edit(Found(realm.cells.Find(building.cellId))).buildingId = 0;
    // The queues go with whatever they hold; Erect adds new ones when the building is placed
    // again.
    std::erase_if(call.EditMe().queues,
                  [&](const OrderQueue& queue) { return queue.buildingId == building.buildingId; });
    building.x = building.y = building.cx = building.cy = std::nullopt;
    building.cellId = building.chunkId = 0;
    PutInPocket(realm, building, "takeOff");
}

/// What is in a pocket is its owner's secret.
std::optional<Building> GetBuildingById(Call& call, const RegionManager::BuildingIdRequest& request) {
    const Building* building = call.realm.buildings.Find(request.buildingId);
    // An unknown id and another player's pocketed building give the same empty answer.
    if (!building || (!building->IsPlaced() && building->ownerId != call.Me().userId)) return std::nullopt;
    return *building;
}

/// The chunk comes by its id or by its position.
std::optional<Building> GetBuildingByCoords(Call& call, const Json& request) {
    const auto [cx, cy, x, y] = FromJson<RegionManager::BuildingByCoordsRequest>(request);
    const int chunkId = FromJson<RegionManager::BuildingByChunkRequest>(request).chunkId;
    const RawCell* cell =
        CellAt(call.realm, chunkId != 0 ? chunkId : ChunkIdAt(call.realm, call.Me(), {cx, cy}), {x, y});
    // Id 0 stands for no building, for a missing cell as for an empty one.
    return GetBuildingById(call, {cell ? cell->buildingId : 0});
}

PocketManager::UpdateResponse GetPocket(Call& call) {
    PocketManager::UpdateResponse pocket;
    for (const Building& building : call.realm.buildings.All()) {
        if (building.ownerId == call.session.userId && !building.IsPlaced()) pocket.buildings.push_back(building);
    }
    return pocket;
}

void CheatGenerateBuilding(Call& call, const PocketManager::CreateRequest& request) {
    PutInPocket(call.realm, NewBuilding(call.realm, call.Me().userId, request.schemeId), "cheat");
}

} // namespace

Building NewBuilding(Realm& realm, int ownerId, int schemeId, int level) {
    // Starts with full energy as of now, and with a zero percentage for each recipe slot in both
    // bonus lists, which LevelUp adds to by index.
    Building building{.buildingId = realm.NewId(),
                      .schemeId = schemeId,
                      .level = level,
                      .bonus = {std::vector(kRecipeSlots, 0), std::vector(kRecipeSlots, 0)},
                      .details = Json::MakeObject(),
                      .ownerId = ownerId,
                      .created = engine::FormatDate(realm.Now(), "yyyy-MM-dd HH:mm:ss"),
                      .energy = realm.world.Scheme(schemeId).energyMax,
                      .energyTime = realm.Now()};
    // MakeUnique writes the craft into the details, so it must run before OpenRecipes asks the
    // building for its craft.
    if (schemeId == realm.world.rules.nft.schemeId) MakeUnique(realm, building);
    OpenRecipes(realm, building);
    return building;
}

// The building comes by value, so a pocketed record passed in stays unchanged until Add at the
// end.
const Building& Erect(Realm& realm, Building building, const RawCell& cell, int rot) {
    building.cellId = cell.cellId;
    building.chunkId = cell.chunkId;
    building.x = cell.x;
    building.y = cell.y;
    building.cx = ChunkPosition(cell.chunkId).x;
    building.cy = ChunkPosition(cell.chunkId).y;
    building.rot = rot;
    realm.cells.Edit(cell).buildingId = building.buildingId;

    const auto& orders = realm.world.Scheme(building.schemeId).orders;
    Player& owner = realm.players.Edit(Found(realm.players.Find(building.ownerId)));
    // A scheme without orders brings no queues. Each queue names its building, which is how
    // TakeOff finds it again.
    for (int slot = 0; orders && slot < orders->maxOrdersNumber; ++slot) {
        owner.queues.push_back({realm.NewId(), building.buildingId, building.schemeId == kContestParkingScheme});
    }
    TellOnlookers(realm, cell.chunkId, "noticeBuildingCreated",
                  ToJson(RegionManager::BuildingCreatedResponse{building}));
    return realm.buildings.Add(std::move(building));
}

void PutInPocket(Realm& realm, const Building& building, std::string source) {
    // Stores the building as given, so its place must already be empty for it to count as
    // pocketed.
    realm.Tell(building.ownerId, "noticePocketBuildingNew",
               PocketManager::BuildingAddedResponse{std::move(source), realm.buildings.Add(building)});
}

const Building& OwnBuilding(const Realm& realm, const Player& player, int buildingId) {
    const Building& building = Found(realm.buildings.Find(buildingId));
    Require(building.ownerId == player.userId && building.IsPlaced(), ERR_NOT_FOUND);
    return building;
}

std::vector<const Building*> Town(const Realm& realm, const Player& player) {
    std::vector<const Building*> town;
    for (const Building& building : realm.buildings.All()) {
        if (building.ownerId == player.userId && building.IsPlaced()) town.push_back(&building);
    }
    return town;
}

int TownhallLevel(const Realm& realm, const Player& player) {
    const Building* townhall = realm.buildings.FindIf([&](const Building& building) {
        return building.ownerId == player.userId && building.schemeId == kTownhallScheme && building.IsPlaced();
    });
    return townhall ? townhall->level : 0;
}

void AddBuildingRoutes(Routes& routes) {
    routes.Add("getBuildingById", Access::Read, GetBuildingById);
    routes.Add("getBuildingByCoords", Access::Read, GetBuildingByCoords);
    routes.Add("getBuildingsFromPocket", Access::Read, GetPocket);
    routes.Add("createBuilding", Access::Action, CreateBuilding);
    routes.Add("placeBuilding", Access::Action, PlaceBuilding);
    routes.Add("levelupBuilding", Access::Action, LevelUp);
    routes.Add("takeOffBuilding", Access::Action, TakeOff);
    routes.Add("_cheatGeneratePocketBuilding", Access::Cheat, CheatGenerateBuilding);
}

} // namespace standins
