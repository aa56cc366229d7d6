/*
 * Checks the outlines traced around marked cells and the fog that is cleared cell by cell. Traced
 * loops are turned into lines and pushed inwards. The fog is judged by its triangle counts, so a
 * cell left over or an outdated piece of rim shows as a wrong number.
 */
#include "region_view/fog/fog_of_war.h"
#include "region_view/outline/outline_builder.h"
#include "region_view/scenery.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

using testing::ElementsAre;

namespace {

class RegionBorders : public EngineTest {
public:
    static auto Trace(const AdvMatrix::InspectorMatrix<int>& cells) {
        return OutlineBuilder::BorderSearch::GetBorders(cells, [](int cell) { return cell == 1; });
    }

    template <class Owner>
    size_t TrianglesOf(FogOfWar& fog) {
        size_t count = 0;
        for (const auto& owner : fog.Node().GetAllInChildren<Owner>())
            count += owner->_filter->_mesh->Triangles().size() / 3;
        return count;
    }
};

TEST_F(RegionBorders, EveryAreaAndHoleGetsALoop) {
    // Each length counts the cell edges of one loop. The ring has 12 outside and 4 around its
    // hole, and cells that touch only at a corner get loops of their own.
    const std::pair<AdvMatrix::InspectorMatrix<int>, std::vector<size_t>> cases[] = {
        {{{0, 0}, {0, 0}}, {}},
        {{{1, 1, 1}, {1, 0, 1}, {1, 1, 1}}, {12, 4}},
        {{{0, 1}, {1, 0}}, {4, 4}},
        {{{1, 0, 1}, {1, 1, 1}}, {12}},
    };
    for (const auto& [cells, expected] : cases) {
        std::vector<size_t> lengths;
        for (const auto& border : Trace(cells)) lengths.push_back(border.size());
        EXPECT_EQ(lengths, expected);
    }
}

TEST_F(RegionBorders, LinesRunClockwiseOnTheCornersAndMoveInwards) {
    const auto line = Trace({{1, 1}}).front().AsLine(30, 5);
    EXPECT_THAT(line, ElementsAre(Vec3(0, 5, 0), Vec3(0, 5, 30), Vec3(30, 5, 30), Vec3(60, 5, 30), Vec3(60, 5, 0),
                                  Vec3(30, 5, 0)));
    const auto moved = OutlineBuilder::BorderOffset::Offset(4, line);
    // A corner moves by 4 along both axes, while a point on a straight run moves along one, here
    // from z = 30 to 26.
    EXPECT_LT(glm::distance(moved[0], Vec3(4, 5, 4)), 1e-4f);
    EXPECT_LT(glm::distance(moved[2], Vec3(30, 5, 26)), 1e-4f);

    auto& demo = SceneObject::Create().Add<OutlineBuilder>();
    const auto addLine = [&] { return Ref<engine::LineRenderer>(demo.Node().Add<engine::LineRenderer>()); };
    demo._lines = {{}, {{addLine(), addLine()}}};
    demo._matrix = {{0, 1}};
    demo._do = true;
    Step();
    // The lone 1 has a single loop of four corners, so the second line has nothing to show and is
    // switched off.
    EXPECT_EQ(demo._lines[1].Lines[0]->_points.size(), 4u);
    EXPECT_FALSE(demo._lines[1].Lines[1]->IsEnabled());
}

TEST_F(RegionBorders, FogClearsGrowsAndLeavesNoStaleRim) {
    auto& fog = SceneObject::Create().Add<FogOfWar>();
    BuildFog(fog);
    fog._minClusters = -1;
    fog._maxClusters = 0;
    fog._checkZone = {{0, 0}};
    Event<Vec3> reported;
    fog.Init(reported);
    const auto clear = [&](std::vector<Vec2i> cells) {
        for (const Vec2i& cell : cells) reported.Update(Vec3(cell.x, 0, cell.y) * 30.f + 15.f);
        Step();
    };

    clear({{-1, -1}});
    EXPECT_EQ(TrianglesOf<FogCluster>(fog), 2u * (36 - 1));
    // A single cleared cell has four sides, so a quarter of its rim is the piece for one side. The
    // next cells make a U of five with 12 sides, and filling its gap leaves a 3 by 2 block with
    // 10.
    const size_t piece = TrianglesOf<FogOfWarBorderRenderer>(fog) / 4;
    clear({{-1, 0}, {0, 0}, {1, 0}, {1, -1}});
    EXPECT_EQ(TrianglesOf<FogOfWarBorderRenderer>(fog), 12 * piece);
    clear({{0, -1}});
    EXPECT_EQ(TrianglesOf<FogOfWarBorderRenderer>(fog), 10 * piece);

    clear({{24, 0}});
    // At three cells a cluster, cell 24 lies in cluster 8, so the columns run from -1 to 8: ten,
    // in two rows.
    EXPECT_EQ(fog.Node().GetAllInChildren<FogCluster>().size(), 10u * 2);
    EXPECT_EQ(TrianglesOf<FogOfWarBorderRenderer>(fog), 10 * piece) << "the rim's grid ends at 23";

    const TempFolder folder;
    EXPECT_TRUE(exists(fog.SaveImage(folder.Path())));
}

TEST_F(RegionBorders, TheFogTestSwitchesSingleCells) {
    auto& fog = SceneObject::Create().Add<FogOfWar>();
    BuildFog(fog);
    auto& test = fog.Node().Add<FogClusterTest>();
    test._fog = fog._template;
    Step();
    test._pos = {-3, 2};
    test.ChangeValue();
    EXPECT_EQ(TrianglesOf<FogCluster>(fog), 2u * (36 - 1));
    test._value = true;
    test.ChangeValue();
    EXPECT_EQ(TrianglesOf<FogCluster>(fog), 2u * 36);
}

} // namespace
