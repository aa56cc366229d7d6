/*
 * Runs the region's state against a scripted server: loading chunks, cells, buildings and their
 * owners, then building, levelling up, taking off and clearing. The fixture loads one chunk and
 * then starts recording events, so a test can check both what is shown and in what order it was
 * announced. When an action gets no answer, the manager reads the server's state and judges from
 * that whether it worked. The last two tests combine the region with the pocket, the schemes and
 * the worker table, to check the build menu and the count of busy workers.
 */
#include "state/building/extended_pocket.h"
#include "state/building/pocket_manager.h"
#include "state/building/townhall_pointer.h"
#include "state/building/workers_pointer.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/workers.h"
#include "state/region/player_data_manager.h"
#include "state/region/region_manager.h"
#include "support/managers_test.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

// Cells are rows without keys, so the order counts: cell id, chunk id, owner, x and y come first,
// and the last two values are the building id and the time the clearing is ready.
constexpr std::string_view kCells = "[11,3,7,4,6,1,50,0],[12,3,7,5,6,1,0,9000]";
// A table with the column names in its first row and one row for each building after it. A column
// the game does not know is skipped.
constexpr std::string_view kTable = R"([["buildingId","schemeId","level","ownerId","unknown"],[[50,1,3,7,null]]])";
// The mill stands on the free cell 12: chunk 3, x 5, y 6.
constexpr std::string_view kMill =
    R"({"buildingId":51,"schemeId":2,"ownerId":7,"cellId":12,"chunkId":3,"x":5,"y":6,"cx":2,"cy":1})";

/// Player 7 has a townhall and a free cell in chunk 3.
class RegionState : public ManagersTest {
public:
    RegionState() {
        server.Answer("getUsersByIds", R"([{"userId":7,"nickname":"Ann"}])");
        Script(kCells);
        Await(region->Update());
        server.TakeSent();
        Watch(region->Players().UnitCreated(), "player");
        Watch(region->BuildPoints().UnitCreated(), "new cell");
        Watch(region->BuildPoints().UnitUpdated(), "cell");
        Watch(region->Buildings().UnitCreated(), "building");
        Watch(region->Buildings().UnitDestoying(), "removed");
        Watch(region->PlayerBuilded(), "built");
        Watch(region->Upgraded(), "upgraded");
        Watch(region->Updated(), "updated");
    }

    // Sets the region's next reads, but loads nothing until a call makes one. The chunk id is sent
    // as a string here and as a number in the cells, and the two must still match.
    void Script(std::string_view cells, std::string_view table = kTable) {
        server.Answer("getNeighbourChunks",
                      Format(R"({{"region":{{"regionId":1,"chunkSize":10}},"chunks":[{{"chunkId":"3","cx":2,"cy":1}}],
                                 "cells":[{0}],"buildings":{1}}})",
                             cells, table));
    }

    static std::string Wrapped(std::string_view building) { return Format(R"({{"building":{0}}})", building); }
    int TownhallLevel() const { return region->Buildings().Values().at(0).level; }

    std::shared_ptr<RegionManager> region = server.Make<RegionManager>();
};

TEST_F(RegionState, AReloadShowsOwnersThenCellsThenBuildings) {
    const auto reload = region->Update();
    // This push arrives while the reload is under way. It must not raise an event ahead of the
    // reload's own, and the list below has just one "building".
    server.Push("noticeBuildingCreated", Wrapped(kMill));
    Await(reload);
    EXPECT_THAT(events, ElementsAre("removed", "player", "cell", "cell", "building", "updated"));
    // Chunk position times chunk size plus the cell's place in the chunk: 2 * 10 + 4 = 24 and 1 *
    // 10 + 6 = 16.
    EXPECT_EQ(region->BuildPoints().Values().at(0).GetAbsolutePosition(10), Vec2i(24, 16));
    EXPECT_EQ(TownhallLevel(), 3);

    // A header without rows is a valid, empty table, so the townhall goes.
    Script(kCells, R"([["buildingId"]])");
    Await(region->Update());
    EXPECT_THAT(region->Buildings().Collection(), IsEmpty());
}

TEST_F(RegionState, ABadReplyChangesNothing) {
    // In turn: a cell row that is too short, a cell in a chunk that was not sent, a building row
    // shorter than its header, and a column named twice.
    const std::pair<std::string_view, std::string_view> replies[] = {
        {"[11,3,7]", kTable},
        {"[11,99,7,4,6,1,50,0]", kTable},
        {kCells, R"([["buildingId","level"],[[50]]])"},
        {kCells, R"([["level","level"],[[1,2]]])"},
    };
    for (const auto& [cells, table] : replies) {
        Script(cells, table);
        EXPECT_NE(FailureOf(region->SkipClear({})), "(no failure)") << cells << table;
        // A good reload starts with "removed", so an empty list shows that the whole reply is
        // checked before the old state is touched.
        EXPECT_THAT(events, IsEmpty());
    }
}

TEST_F(RegionState, PushesOfANewNeighbourShareOneReadOfTheUserEvenIfItFails) {
    server.Refuse("getUsersByIds");
    server.Push("noticeBuildingCreated", Wrapped(R"({"buildingId":60,"ownerId":8,"chunkId":3})"));
    server.Push("noticeBuildingCreated", Wrapped(R"({"buildingId":61,"ownerId":8,"chunkId":3})"));
    // Chunk 99 is not loaded, so neither this building nor the cell pushed next is shown. The cell
    // leaves a line in the log.
    server.Push("noticeBuildingCreated", Wrapped(R"({"buildingId":62,"ownerId":8,"chunkId":99})"));
    server.Push("noticeCellClearStarted", R"({"cellId":5,"chunkId":99})");
    Step(2);
    EXPECT_THAT(server.TakeLabels(), ElementsAre("getUsersByIds"));
    EXPECT_EQ(log.Count("Unfamiliar cell: 5, chunkId: 99"), 1);

    server.Push("noticeBuildingRemovedFromMap", R"({"buildingId":60})");
    server.Push("levelupBuilding", Wrapped(R"({"buildingId":50,"level":4})"));
    // Buildings 60 and 61 appear although their owner could not be read, which is why there is no
    // "player". A level that comes by push changes the townhall without raising "upgraded".
    EXPECT_THAT(events, ElementsAre("building", "building", "removed"));
    EXPECT_EQ(TownhallLevel(), 4);
}

TEST_F(RegionState, BuildingSucceedsOnlyWithABuildingToShow) {
    // The position is absolute, but the message names the chunk: 0 / 10 = 0 on both axes, and the
    // one loaded chunk is at (2, 1).
    EXPECT_EQ(FailureOf(region->Build(2, {0, 0}, 0)), "There is no chunk with coords (0, 0)");
    server.Refuse("createBuilding", "ERR_POOR");
    EXPECT_EQ(FailureOf(region->Build(2, {25, 16}, 0)), "Code: ERR_POOR, Message: No");
    server.Ignore("createBuilding");
    server.Answer("getBuildingByCoords", "null");
    // With no answer to createBuilding, the manager looks for a building at the spot: chunk 3, x
    // 25 - 20 = 5, y 16 - 10 = 6. It finds none, so the build fails.
    EXPECT_EQ(FailureOf(region->Build(2, {25, 16}, 0)), "Cannot find building in 3 5 6");
    // This reply names the building but gives neither cx nor a chunk, so there is no place to show
    // it at.
    server.Answer("placeBuilding", Wrapped(R"({"buildingId":51,"x":5,"y":6,"cy":1})"));
    EXPECT_EQ(FailureOf(region->BuildFromPocket(51, {25, 16}, 0)), "Building not placed 51");
    EXPECT_THAT(events, IsEmpty());
    // None of these failures may be taken for a lost connection.
    EXPECT_EQ(server.lostConnections, 0);

    server.Answer("getBuildingByCoords", kMill);
    EXPECT_EQ(Await(region->Build(2, {25, 16}, 0)).buildingId, 51);
    // The build above already showed building 51, so the server's push for the same one must not
    // announce it twice.
    server.Push("noticeBuildingCreated", Wrapped(kMill));
    EXPECT_THAT(TakeEvents(), ElementsAre("cell", "building", "built"));
    EXPECT_EQ(region->BuildPoints().Values().at(1).buildingId, 51);

    server.Answer("placeBuilding", Wrapped(kMill));
    Await(region->BuildFromPocket(51, {25, 16}, 0));
    // Building 51 is already shown, so placing it raises no second "building".
    EXPECT_THAT(events, ElementsAre("cell", "built"));
}

TEST_F(RegionState, AnUnansweredLevelUpOrTakeOffCountsOnlyIfTheServerShowsIt) {
    const auto levelUp = [&] { return region->LevelUp(50, BonusUpgradeIndex::First); };
    // Level 3 is what the region already shows, so the level-up did not happen. The fresh values
    // are still taken over, as the energy of 9 shows.
    server.Answer("getBuildingById", R"({"buildingId":50,"level":3,"energy":9,"chunkId":3,"x":4,"y":6,"cx":2,"cy":1})");
    EXPECT_EQ(FailureOf(levelUp()), "Building not upgraded 50");
    EXPECT_EQ(region->Buildings().Values().at(0).energy, 9);
    // The building still has a place on the map in that reply, so it was not taken off. When the
    // read fails too, the next call also has to report failure.
    EXPECT_FALSE(Await(region->TakeOff(50)));
    server.Refuse("getBuildingById");
    EXPECT_FALSE(Await(region->TakeOff(50)));
    EXPECT_THAT(events, IsEmpty());

    server.Answer("getBuildingById", R"({"buildingId":50,"level":4})");
    EXPECT_EQ(Await(levelUp()).level, 4);
    server.Answer("levelupBuilding", Wrapped(R"({"buildingId":50,"level":5})"));
    EXPECT_EQ(Await(levelUp()).level, 5);
    // An id of 0 says there is no such building any more, which confirms the take-off.
    server.Answer("getBuildingById", R"({"buildingId":0})");
    EXPECT_TRUE(Await(region->TakeOff(50)));
    EXPECT_THAT(events, ElementsAre("upgraded", "upgraded", "removed"));
}

TEST_F(RegionState, AnUnansweredLevelUpOfABuildingNotShownTakesWhatTheServerShows) {
    // There is no earlier level to compare with, so the level read is accepted, and the building
    // is shown before its upgrade is announced.
    server.Answer("getBuildingById", R"({"buildingId":60,"level":2,"ownerId":7,"chunkId":3})");
    EXPECT_EQ(Await(region->LevelUp(60, BonusUpgradeIndex::First)).level, 2);
    EXPECT_THAT(events, ElementsAre("building", "upgraded"));
}

TEST_F(RegionState, AnUnansweredTakeOffCountsOnceTheBuildingSitsInThePocket) {
    // The building still exists, but the reply has no chunk or coordinates: it is off the map.
    server.Answer("getBuildingById", R"({"buildingId":50,"level":3,"ownerId":7})");
    EXPECT_TRUE(Await(region->TakeOff(50)));
    EXPECT_THAT(events, ElementsAre("removed"));
}

TEST_F(RegionState, AClearingInFlightHidesOnlyItsOwnPush) {
    constexpr std::string_view kOwn = R"({"cellId":13,"chunkId":3,"userId":7,"x":4,"y":0,"readyFrom":500})";
    server.Refuse("clearCell");
    const auto refused = region->ClearBuildPoint({2, 1}, {4, 0});
    // The pushed cell is at chunk (2, 1), place (4, 0), which is the spot being cleared. It is
    // held back because the outcome of the request is still open.
    server.Push("noticeCellClearStarted", kOwn);
    EXPECT_THAT(events, IsEmpty());
    server.Push("noticeCellClearStarted", R"({"cellId":14,"chunkId":3,"userId":7,"x":0,"y":1})");
    EXPECT_FALSE(Await(refused));
    // The request has been refused and is no longer in flight, so the same push now counts as
    // news. With cell 14 that makes two new cells.
    server.Push("noticeCellClearStarted", kOwn);
    EXPECT_THAT(TakeEvents(), ElementsAre("new cell", "new cell"));

    // An accepted clearing shows its cell straight from the reply, without waiting for a push.
    server.Answer("clearCell", R"({"cellId":15,"chunkId":3,"userId":7,"x":9,"y":9})");
    EXPECT_TRUE(Await(region->ClearBuildPoint({2, 1}, {9, 9})));
    EXPECT_THAT(TakeEvents(), ElementsAre("new cell"));

    // A neighbour's first cell may bring new land into view.
    server.Push("noticeCellClearStarted", R"({"cellId":16,"chunkId":3,"userId":8,"x":1,"y":1})");
    Step(5);
    EXPECT_THAT(events, testing::Contains("updated"));
}

TEST_F(RegionState, AnUnansweredClearingIsJudgedByAReload) {
    // A copy, so it keeps the ready time of 9000 after a reload changes the cell shown.
    const BuildCell waiting = region->BuildPoints().Values().at(1);
    EXPECT_FALSE(Await(region->ClearBuildPoint({2, 1}, {0, 0})));
    EXPECT_FALSE(Await(region->FinishClear(waiting)));
    // Cell 13 now stands at (0, 0), which proves the clearing, and the ready time of cell 12 went
    // from 9000 to 10, which proves the finish. Before, the reload showed neither change.
    Script("[12,3,7,5,6,1,0,10],[13,3,7,0,0,1,0,10]");
    EXPECT_TRUE(Await(region->ClearBuildPoint({2, 1}, {0, 0})));
    EXPECT_TRUE(Await(region->FinishClear(waiting)));
}

TEST_F(RegionState, TheBuildMenuOffersWhatTheTownhallStillAllows) {
    const auto townhall = std::make_shared<TownhallPointer>(login, region);
    const auto pocket = server.Make<PocketManager>();
    const auto schemes = std::make_shared<Buildings>();
    server.Answer("getBuildingsData", R"([{"id":1,"maxLevel":6,"limit":[{"levelTownhall":1,"buildingsLimit":5}]},
        {"id":2,"craft":{"recipes":[{"resourceId":20}]},"limit":[{"levelTownhall":1,"buildingsLimit":2},
            {"levelTownhall":5,"buildingsLimit":3},{"levelTownhall":6,"buildingsLimit":9}]}])");
    server.Answer("getBuildingsFromPocket",
                  R"({"buildings":[{"buildingId":70,"isNFT":true,"details":{"levelTownhall":3}},
                                                             {"buildingId":71}]})");
    SignIn();
    Await(schemes->Update(server.requester));
    Await(pocket->Update());
    // The pocket was read with 70 and 71; the pushes take 71 out and put 72 in. The mill then uses
    // up one of the two allowed by scheme 2.
    server.Push("noticePocketBuildingRemoved", R"({"buildingId":71})");
    server.Push("noticePocketBuildingNew", R"({"source":"gift","building":{"buildingId":72}})");
    server.Push("noticeBuildingCreated", Wrapped(kMill));

    const auto menu = ExtendedPocket(schemes, login, region, pocket, townhall).Compute();
    std::vector<std::string> entries;
    for (const Building& entry : menu) entries.push_back(Format("{0}@{1}", entry.buildingId, entry.MinTownhallLevel()));
    // Buildings from the pocket keep their ids, and those yet to be built have -1. At townhall
    // level 3 scheme 2 allows two and has one, so one more is offered now and another at level 5,
    // where the limit becomes 3. The step at level 6 adds no entry. The list runs by required
    // level.
    EXPECT_THAT(entries, ElementsAre("72@0", "-1@3", "70@3", "-1@5"));
    EXPECT_TRUE(menu.at(1).GetRecipe(0) == 20 && !menu.at(1).IsPlaced());
}

TEST_F(RegionState, WorkersComeBackAsTheirClearingsEnd) {
    const auto townhall = std::make_shared<TownhallPointer>(login, region);
    const auto player = server.Make<PlayerDataManager>();
    const auto table = std::make_shared<Workers>();
    server.Answer("getMyData", R"({"region":{"chunkSize":11},"chunks":[{"chunkId":3,"cx":2,"cy":1}]})");
    server.Answer("getCellsData", R"({"workers":[{"townhallLevel":1,"workers":4},{"townhallLevel":4,"workers":6}],
                                      "townhallDistance":[{"distance":0,"workersReq":1},{"distance":4,"workersReq":2}]})");
    SignIn();
    Await(player->Update());
    Await(table->Update(server.requester));
    auto& workers = SceneObject::Create("Workers").Add<WorkersPointer>();
    workers.Construct(townhall, table, region, std::make_shared<BuildingCoordinatesFunc>(player));
    workers.Refresh();

    const int64_t now = wallClock.UnixMs();
    // Cell 1 takes one worker and cell 2, at distance 4 or more, takes two, which makes 3. Cell 3
    // belongs to player 8 and is not counted.
    Script(Format("[1,3,7,5,5,1,0,{0}],[2,3,7,1,7,1,0,{1}],[3,3,8,1,1,1,0,{1}]", now + 1000, now + 2000));
    Await(region->Update());
    EXPECT_EQ(workers.Busy().Current(), 3);
    Run(1);
    EXPECT_EQ(workers.Busy().Current(), 2);
    Run(1);
    // Both clearings have ended without a reload. Townhall level 3 has not reached the row for
    // level 4, so there are 4 workers in all.
    EXPECT_EQ(workers.Free(), 4);

    // Cells that change hands are counted by their new owner only. One that goes away is not recounted at once, and
    // is left out by the next count.
    const int64_t later = wallClock.UnixMs() + 60'000;
    Script(Format("[1,3,8,5,5,1,0,{0}],[3,3,7,1,1,1,0,{0}],[4,3,7,5,6,1,0,{0}]", later));
    Await(region->Update());
    // Cell 3 takes two workers and cell 4 takes one. Cell 1 now belongs to player 8 and has left
    // the count.
    EXPECT_EQ(workers.Busy().Current(), 3);
    Script(Format("[1,3,7,5,5,1,0,{0}],[4,3,8,5,6,1,0,{0}]", later));
    Await(region->Update());
    // Cell 1 is back with one worker and cell 4 has left with one, while the two for the vanished
    // cell 3 are still counted. The next reload leaves just cell 1.
    EXPECT_EQ(workers.Busy().Current(), 3);
    Await(region->Update());
    EXPECT_EQ(workers.Busy().Current(), 1);
    // Level 4 brings the row with 6 workers into force, and the free count follows without another
    // reload.
    server.Push("levelupBuilding", Wrapped(R"({"buildingId":50,"level":4})"));
    EXPECT_EQ(workers.Free(), 6 - 1);
}

} // namespace
