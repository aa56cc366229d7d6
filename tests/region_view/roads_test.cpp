/*
 * Puts a roads builder into a scene and counts the road tiles and road graphics under its node.
 * Ring needs placed at points claim tiles, rings that overlap share them, and the graphics follow
 * the tiles over time, or at once after ForceUpdateAll. The demo and the mock town then drive the
 * same kind of builder through needs of their own.
 */
#include "region_view/aids/road_demos.h"
#include "region_view/camera/camera_mover.h"
#include "region_view/effects/templates.h"
#include "region_view/grid.h"
#include "region_view/roads/templates.h"
#include "region_view/scenery.h"
#include "support/engine_test.h"

namespace {

class RegionRoads : public EngineTest {
public:
    RegionRoads() { BuildRoadsBuilder(*builder); }

    Ref<RoadsNeed> Ring(float x) {
        const auto need = Template<RoadsNeed>(BuildRingRoadNeed).Instantiate({x, 0, 0});
        need->_builder = builder;
        return need;
    }

    template <class T>
    size_t Shown() const {
        return builder->Node().GetAllInChildren<T>().size();
    }

    Ref<RoadsBuilder> builder = SceneObject::Create().Add<RoadsBuilder>();
};

TEST_F(RegionRoads, NeedsShareTilesWhichSettleAFewAtATime) {
    using Core::Presentation::Road;
    // A ring has 8 tiles. Two rings 30 apart have one side and its two corners in common, so 8 + 8
    // - 3 = 13 tiles are shown, and the shared one at x = 15 counts 2 sources.
    const auto left = Ring(0), right = Ring(30);
    Step();
    EXPECT_EQ(Shown<Road>(), 13u);
    EXPECT_EQ(builder->_raycast->Scan({15, 0, 0})->Sources, 2);
    Run(1.1);
    EXPECT_EQ(Shown<RoadGfx>(), 5u);
    builder->ForceUpdateAll();
    EXPECT_EQ(Shown<RoadGfx>(), 13u);

    // This takes away the 5 tiles that belong to the right ring alone. The 3 shared ones stay as
    // long as the left ring needs them.
    right->SetActive(false);
    builder->ForceUpdateAll();
    EXPECT_EQ(Shown<Road>(), 8u);
    EXPECT_EQ(Shown<RoadGfx>(), 8u);
    left->SetActive(false);
    Run(2);
    EXPECT_EQ(Shown<RoadGfx>(), 0u);
}

TEST_F(RegionRoads, TheDemoSwitchesNeedsOnAndOff) {
    const auto need = Ring(0);
    Template<RoadsBuilderDemo>([&](RoadsBuilderDemo& demo) {
        demo._needs = {need};
        demo._builder = builder;
        demo._auto = true;
        demo._cycles = 1;
    }).Instantiate();
    Run(2);
    EXPECT_TRUE(builder->_raycast->Scan({15, 0, 0}));
    Run(2);
    EXPECT_FALSE(builder->_raycast->Scan({15, 0, 0}));
}

TEST_F(RegionRoads, TheMockTownGrowsWithRoadsAroundIt) {
    auto& rig = SceneObject::Create().Add<Core::CameraMovement::CameraMover>();
    BuildCameraRig(rig);
    auto& town = SceneObject::Create().Add<MockBuildingsSpawner>();
    town._radius = 1;
    town._height = RegionGrid::kGroundLevel;
    town._central = Global<BuildingGfxCatalog>()[1];
    town._gfxs = {{Global<BuildingGfxCatalog>()[203]}, {Global<BuildingGfxCatalog>()[9], 2}};
    town._buildEffect = BuildBuildEffect;
    town._roadsNeed = BuildRingRoadNeed;
    town._roadsBuilder = builder;
    Run(8);
    builder->ForceUpdateAll();
    Run(1);
    Screenshot("region-roads");
    EXPECT_EQ(town.Node().GetAllInChildren<BuildingGfx>().size(), 9u);
    // Nine rings in a 3 by 3 block share their borders, which leaves 4 * 4 = 16 corners and 2 * 4
    // * 3 = 24 sides.
    EXPECT_EQ(Shown<RoadGfx>(), 16u + 24);
}

} // namespace
