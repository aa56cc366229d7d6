/*
 * Builds a region with the player's chunk at the origin and follows its cells on their way to the
 * screen: masks mark the cells around buildings, noises and rules choose a mesh for a cell, and
 * the spawner joins the meshes into chunk renderers. The fixture loads the player's data first,
 * because the masks get their coordinates through it. Many checks count set cells or triangles, so
 * the expected numbers are areas worked out on a grid of ten by ten.
 */
#include "region_view/aids/terrain_aids.h"
#include "region_view/masks/area_masks.h"
#include "region_view/points/dirty_points_presenter.h"
#include "region_view/scenery.h"
#include "region_view/terrain/terrain_spawner.h"
#include "state/region/player_data_manager.h"
#include "support/managers_test.h"
#include "support/temp_folder.h"

using testing::ElementsAre;

namespace {

constexpr int kPlayer = 7, kOther = 8;

NoisePtr Drawn(AdvMatrix::InspectorMatrix<int> values) {
    const auto noise = std::make_shared<MatrixNoise>();
    noise->_matrix = std::move(values);
    return noise;
}

// Holds the first value between min and max, both included, and skips the second, so that a rule
// looks at the height alone.
TerrainUnit::Condition Height(int min, int max) {
    return std::make_shared<TerrainCondition>(TerrainCondition::Unit{min, max}, TerrainCondition::Unit{._skip = true});
}

// Splits an absolute position by chunks of 10, so (22, 26) becomes cell (2, 6) of chunk (2, 2).
// The 10 has to agree with the chunkSize in the fixture's answer.
BuildCell CellAt(Vec2i absolute, int owner = kPlayer) {
    return {.ownerId = owner, .relative = absolute % 10, .chunk = absolute / 10};
}

UnitPtr<BuildCell> UnitAt(Vec2i absolute, int owner = kPlayer) {
    return std::make_shared<Updatable<BuildCell>>(CellAt(absolute, owner));
}

/// A region of chunks ten cells wide, in which the player has the first.
class RegionTerrain : public ManagersTest {
public:
    RegionTerrain() {
        server.Answer("getMyData",
                      R"({"region":{"regionId":1,"chunkSize":10},"chunks":[{"chunkId":1,"cx":0,"cy":0}]})");
        Await(playerData->Update());
        BuildTerrain(*spawner);
    }

    // Call this for a chunk the mask already holds, since Get returns null before anything was
    // created there.
    static int CountSet(const IReadOnlyMask& mask, Vec2i chunk = {}) {
        int count = 0;
        for (int cell = 0; cell < 100; ++cell) count += (*mask.Get(chunk))[{cell / 10, cell % 10}];
        return count;
    }

    static size_t Triangles(SceneObject& root) {
        size_t count = 0;
        for (const auto& run : root.GetAllInChildren<TerrainChunkRenderer>())
            count += run->_renderer->_mesh->Triangles().size() / 3;
        return count;
    }

    std::shared_ptr<PlayerDataManager> playerData = server.Make<PlayerDataManager>();
    // Stands after playerData because members are initialised in the order of their declaration
    // and this one takes it.
    std::shared_ptr<BuildingCoordinatesFunc> coordinates = std::make_shared<BuildingCoordinatesFunc>(playerData);
    Ref<TerrainSpawner> spawner = SceneObject::Create().Add<TerrainSpawner>();
};

TEST_F(RegionTerrain, MasksCountCellsInAndOutAndAnnounceOnce) {
    ForestMask forest(3, kPlayer, coordinates);
    EXPECT_EQ(forest.Get({}), nullptr);
    forest.OnBuildPointCreated(UnitAt({5, 5}));
    // Radius 3 gives a square of 7 by 7, and the built cell itself is left out: 49 - 1.
    EXPECT_EQ(CountSet(forest), 48);

    Watch(forest.Get({})->Changed(), "changed");
    forest.OnBuildPointCreated(UnitAt({0, 9}, kOther));
    EXPECT_THAT(TakeEvents(), ElementsAre());
    forest.OnBuildingsCreated({UnitAt({8, 5}), UnitAt({4, 4}, kOther)});
    EXPECT_THAT(TakeEvents(), ElementsAre("changed"));
    // The squares around x = 5 and x = 8 cover columns 2 to 9 and rows 2 to 8 of this chunk, less
    // the cells (5, 5), (8, 5) and the other owner's (4, 4). Columns 10 and 11 fall into the next
    // chunk, which gives the 2 * 7 there.
    EXPECT_EQ(CountSet(forest), 8 * 7 - 3);
    EXPECT_EQ(CountSet(forest, {1, 0}), 2 * 7);
    forest.OnBuildingDestroying(UnitAt({8, 5}));
    EXPECT_EQ(CountSet(forest), 47);

    CullingMask culling(3, kPlayer, coordinates);
    culling.OnBuildPointCreated(UnitAt({1, 0}));
    // Around (1, 0) only x from 0 to 4 and y from 0 to 3 lie in the region. Unlike the forest,
    // this mask keeps the built cell.
    EXPECT_EQ(CountSet(culling), 5 * 4) << "cells past the region's low edge are skipped";

    BuildPointMask next(3, kPlayer, coordinates);
    TerritoryMask territory(kPlayer, coordinates);
    next.OnBuildingsCreated({UnitAt({5, 5}), UnitAt({1, 1}, kOther)});
    territory.OnBuildingsCreated({UnitAt({5, 5}), UnitAt({1, 1})});
    EXPECT_EQ(CountSet(next), 24 + 4);
    EXPECT_EQ(CountSet(territory), 25);
}

TEST_F(RegionTerrain, ExpansionPointsBorderThePlayersCells) {
    const auto find = [](std::vector<BuildCell> cells) {
        return DirtyPointsPresenter::FindCandidates({.chunkSize = 10, .privateZone = 2}, {0, 0}, cells, kPlayer);
    };
    // The candidates come in a fixed order: y + 1, x + 1, y - 1, x - 1. In the next check the
    // other owner holds the first of them and the last would lie at x = -1, so two remain.
    EXPECT_THAT(find({CellAt({5, 5})}), ElementsAre(Vec2i(5, 6), Vec2i(6, 5), Vec2i(5, 4), Vec2i(4, 5)));
    EXPECT_THAT(find({CellAt({0, 3}), CellAt({0, 4}, kOther)}), ElementsAre(Vec2i(1, 3), Vec2i(0, 2)));
    EXPECT_THAT(find({CellAt({22, 26})}), ElementsAre(Vec2i(22, 27), Vec2i(22, 25), Vec2i(21, 26)));
    // (5, 6) and (6, 5) border both cells but are listed once, so 8 neighbours become 6.
    EXPECT_EQ(find({CellAt({5, 5}), CellAt({6, 6})}).size(), 6u);
}

TEST_F(RegionTerrain, NoisesWrapBlendAndCarveRivers) {
    EXPECT_EQ(Drawn({{1, 2}, {3, 4}})->GetValue({-1, 2}), 4);

    SquareNoise square;
    square._max = 300;
    square._scale = Vec2(0.37f);
    // The qualified call reaches the base noise past the override in SquareNoise. Corners lie 3
    // cells apart, so cell 4 is a third of the way from corner 1 to corner 2, and the tolerance of
    // 0.5 leaves room for rounding to a whole number.
    const auto corner = [&](int x) { return square.GradientNoise::GetValue({x, 0}); };
    EXPECT_NEAR(square.GetValue({4, 0}), corner(1) + (corner(2) - corner(1)) / 3.0, 0.5);
    EXPECT_EQ(square.GetValue({-4, -5}), square.GetValue({-3, -3}));

    RiverAddNoise river;
    river._base = Drawn({{0}});
    river._rivers = {Drawn({{1, 1, 0, 1, 0}})};
    river._minRiver = river._maxRiver = 1;
    river._neighboursDirections = {{1, 0}, {-1, 0}};
    // Point 1 has another river point beside it at 0, whereas point 3 has zeros on both sides.
    EXPECT_EQ(river.GetValue({1, 0}), -1);
    EXPECT_EQ(river.GetValue({3, 0}), 0) << "one point alone is no river";

    EXPECT_FLOAT_EQ(TerrainHeight().Compute({2, 1, -50}), 2.5f - 1.5f + 6 + 1.3f);
}

TEST_F(RegionTerrain, TheRulesPickByNeighboursAndChance) {
    const auto shore = std::make_shared<LODMesh>(), plain = std::make_shared<LODMesh>(),
               fallback = std::make_shared<LODMesh>();
    TerrainGroup group;
    group._units = {{shore, Height(1, 1), 1, true, {Height(0, 0), Height(0, 9), Height(0, 9), Height(0, 9)}},
                    {plain, Height(2, 2)}};
    group._default._mesh = fallback;
    // The shore rule wants height 0 in its first slot, but here the third slot has it, so the rule
    // fits after 2 turns.
    const Neighbours waterBelow{{{1}, {1}, {0}, {1}}};
    const auto pick = [&](int height, int random) {
        const RotatedMesh chosen = group.Compute({height, 0, random}, waterBelow);
        return std::pair(chosen.Mesh.get(), chosen.Rotation.Index());
    };
    const auto is = [](const auto& mesh, int turn) { return std::pair<const LODMesh*, int>(mesh.get(), turn); };
    EXPECT_EQ(pick(1, 77), is(shore, 2));
    EXPECT_EQ(pick(2, 0), is(plain, 0));
    EXPECT_EQ(pick(2, 1), is(plain, 0));
    // A negative random number must still lead to a turn from 0 to 3.
    EXPECT_EQ(pick(2, -1), is(plain, 2));
    EXPECT_EQ(pick(5, -1), is(fallback, 3));

    group._units[0]._neighboursConditions[1] = nullptr;
    EXPECT_EQ(pick(1, 0), is(fallback, 0));
    EXPECT_EQ(log.TakeErrors("lacks a condition"), 1);
}

TEST_F(RegionTerrain, AChunkWaitsForItsMaskAndThenFollowsIt) {
    const auto forest = std::make_shared<ForestMask>(1, kPlayer, coordinates);
    UpdatableCollection<Chunk> chunks;
    // Chunks 1 and 2 have the same position, so they get one TerrainChunk between them.
    chunks.UpdateUnits({{.chunkId = 1}, {.chunkId = 2}, {.chunkId = 3, .cx = 1}});
    spawner->Construct(coordinates);
    spawner->Init(chunks, forest);
    EXPECT_EQ(spawner->Node().GetAllInChildren<TerrainChunk>().size(), 2u);

    Run(1.2);
    forest->OnBuildPointCreated(UnitAt({5, 5}));
    Run(0.2);
    EXPECT_EQ(Triangles(spawner->Node()), 0u);
    Run(0.3);
    const auto bounds = spawner->Node().GetInChildren<TerrainChunkRenderer>()->_renderer->WorldBounds();
    // Radius 1 covers three cells of 30 units each. With the chunk centred on the origin, cells 4
    // to 6 reach from -30 to 60, hence the centre 15 and the width 90.
    EXPECT_NEAR(bounds.Center().x, 15, 4);
    EXPECT_NEAR(bounds.Size().x, 90, 8);

    forest->OnBuildingDestroying(UnitAt({5, 5}));
    chunks.DestroyUnit(Chunk{.chunkId = 3, .cx = 1});
    Run(1);
    EXPECT_EQ(Triangles(spawner->Node()), 0u);
    EXPECT_EQ(spawner->Node().GetAllInChildren<TerrainChunk>().size(), 1u);
}

TEST_F(RegionTerrain, ACellWithoutAMeshIsReportedAndLeftBare) {
    const auto forest = std::make_shared<ForestMask>(1, kPlayer, coordinates);
    forest->OnBuildPointCreated(UnitAt({5, 5}));
    UpdatableCollection<Chunk> chunks;
    chunks.UpdateUnit({.chunkId = 1});
    spawner->_group = {};
    spawner->Construct(coordinates);
    spawner->Init(chunks, forest);
    Run(1);
    // Meshes are chosen for the whole chunk and not just for the 8 cells that the mask sets, so
    // all 100 cells report.
    EXPECT_EQ(log.TakeErrors("A terrain mesh is missing"), 10 * 10);
    EXPECT_EQ(Triangles(spawner->Node()), 0u);
}

TEST_F(RegionTerrain, HeavyCellsAreSplitIntoRuns) {
    const auto heavy = std::make_shared<engine::Mesh>(std::vector<engine::Vertex>(30000),
                                                      std::vector<engine::Mesh::Indices>{{0, 1, 2}});
    const PlacedMesh cell{std::make_shared<LODMesh>(LODMesh{{heavy}})};
    const auto layer = spawner->_template.Instantiate()->_lods[0]->_submeshes[0];
    // The braces make three rows of three cells. Two meshes of 30000 vertices go into one run and
    // a third opens the next, so nine cells need 5 runs. The last check passes two rows of one
    // cell, which is not a square.
    EXPECT_EQ(layer->Init(PlacedMeshes({3, {cell, cell, cell}}), 0, 0).size(), 5u);
    EXPECT_EQ(layer->Init(PlacedMeshes({3, {cell, cell, cell}}), 0, 1).size(), 1u);
    EXPECT_THROW(PlacedMeshes({2, {cell}}), InvalidOperationError);
}

TEST_F(RegionTerrain, TheTuningAidsShowWhatTheyAreGiven) {
    auto& test = SceneObject::Create().Add<NoiseTest>();
    test._noises = {spawner->_height, spawner->_warm, spawner->_random};
    test._group = spawner->_group;
    test._resolution = 2;
    test._chunk = spawner->_template;
    test._cell = [](TerrainCell& cell) { cell._filters = {cell.Node().Add<engine::MeshRenderer>()}; };
    test._mask = {{1}};
    test.SpawnCells();
    test.SpawnChunks(1);
    Step();
    EXPECT_EQ(test.Node().GetInChildren<TerrainChunkRenderer>()->_renderer->_mesh->Triangles().size(),
              test.Node().GetInChildren<TerrainCell>()->_filters[0]->_mesh->Triangles().size());
    const TempFolder folder;
    test.SaveImages(folder.Path());
    EXPECT_TRUE(exists(folder.Path() / "noise_2.png"));

    auto& painter = SceneObject::Create().Add<Core::TerrainGeneration::TerrainPainter>();
    painter._terrain = painter.Node().Add<engine::MeshRenderer>();
    painter._resolution = 3;
    painter._heights = {{0, 0, 0}, {0, 36, 0}, {0, 0, 0}};
    Step();
    // A height is averaged with the neighbours it has. The centre takes 9 values and sinks to 36 /
    // 9 = 4, a corner takes 4 and rises to 9, and the middle of a side takes 6 and lies between
    // them at 6.
    EXPECT_FLOAT_EQ(painter._terrain->WorldBounds().min.y, 36.f / 9);
    EXPECT_FLOAT_EQ(painter._terrain->WorldBounds().max.y, 36.f / 4);
}

} // namespace
