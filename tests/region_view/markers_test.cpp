/*
 * Checks markers that follow scene objects: how the manager shows, sizes and drops them, when a
 * touch counts as a click, and how overlapping ones push apart. The fixture gives the manager its
 * camera and root before a target registers. A target keeps a reference to the marker it made,
 * from which the tests tell whether that marker still exists.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "kit/kit.h"
#include "region_view/camera/camera_facade.h"
#include "region_view/markers/boid_markers.h"
#include "region_view/markers/marker_button.h"
#include "region_view/markers/markers_manager.h"
#include "support/screen_test.h"

using UI::Markers::Marker;

namespace {

struct Target : Component, IMarkerTarget {
    engine::Bounds Bounds() const override { return engine::Bounds::Around(Position(), Vec3(1)); }
    Vec3 Position() const override { return Node().Position(); }
    bool ShouldShow() const override { return wanted; }
    Ref<Marker> InstantiateMarker(Vec3 position, SceneObject& parent) override {
        return marker = Template<Marker>([](Marker& made) {
                            made._maxDistance = 500;
                            made._distanceAffect = 0.5f;
                        }).Instantiate(position, {}, &parent);
    }

    bool wanted = true;
    Ref<Marker> marker;
};

struct Root : Component, IMarkersRoot {
    SceneObject& GetRoot() override { return Node(); }
};

class RegionMarkers : public ScreenTest {
public:
    RegionMarkers() {
        manager->Construct(std::make_shared<CameraDecorator>(SceneObject::Create().Add<engine::Camera>()));
        manager->SetMarkersRoot(SceneObject::Create().Add<Root>());
    }

    Target& TargetAt(float distance) {
        auto& target = SceneObject::Create().SetPosition({0, 0, distance}).Add<Target>();
        manager->Register(target);
        return target;
    }

    Ref<MarkersManager> manager = SceneObject::Create().Add<MarkersManager>();
};

TEST_F(RegionMarkers, DistanceDecidesSizeAndOrder) {
    auto &near = TargetAt(100), &beyond = TargetAt(600), &far = TargetAt(400), &behind = TargetAt(-50);
    Run(6);
    EXPECT_FLOAT_EQ(near.marker->Node().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(far.marker->Node().LocalScale().x, 0.75f);
    // Beyond the limit of 500 the marker exists but is shrunk to nothing, whereas the target
    // behind the camera gets none.
    EXPECT_EQ(beyond.marker->Node().LocalScale().x, 0);
    EXPECT_FALSE(behind.marker);
    EXPECT_GT(near.marker->Node().SiblingIndex(), far.marker->Node().SiblingIndex());
    EXPECT_EQ(Vec2(near.marker->Node().Position()), engine::Screen::Size() / 2.f);
}

TEST_F(RegionMarkers, AHiddenMarkerIsKeptForAWhile) {
    auto& target = TargetAt(200);
    Step();
    const auto first = target.marker;
    target.wanted = false;
    // The hidden marker outlasts 4.9 s and is gone by 5.1 s. A target wanted again after that gets
    // a new one.
    Run(4.9);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_EQ(first->Node().LocalScale().x, 0);
    Run(0.2);
    EXPECT_FALSE(first);

    target.wanted = true;
    Step();
    const auto second = target.marker;
    EXPECT_TRUE(second);
    manager->Unregister(target);
    Step();
    EXPECT_FALSE(second);
}

TEST_F(RegionMarkers, OnlyAShortStillTouchIsAClick) {
    auto& button = kit::Screen(SceneObject::Create(), 0).Child<MarkerButton>().Fill();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    const auto clicked = [&](std::vector<float> path) {
        const Vec2 middle = engine::Screen::Size() / 2.f;
        engine::InputFeed::FingerDown(0, middle);
        Step();
        for (const float share : path) {
            engine::InputFeed::FingerMove(0, middle + Vec2(share * engine::Screen::Size().x, 0));
            Step();
        }
        engine::InputFeed::FingerUp(0);
        // Leaves time for a click that is reported late, before exchange reads the count and
        // clears it for the next path.
        Run(0.5);
        return std::exchange(clicks, 0) == 1;
    };
    // The numbers are shares of the screen width. Drifting to 0.06 is still a click, but 0.07 is
    // not, even when the finger returns to where it began, and neither is a still touch held for
    // 20 more frames.
    EXPECT_TRUE(clicked({0.04f, 0.045f, 0.05f, 0.055f, 0.06f}));
    EXPECT_FALSE(clicked({0.12f}));
    EXPECT_FALSE(clicked({0.07f, 0}));
    EXPECT_FALSE(clicked(std::vector<float>(20)));
}

TEST_F(RegionMarkers, OverlappingMarkersGiveWayAndComeBack) {
    EXPECT_NEAR(BoidMarker::Bounds2D::Distance({40, 20}, 135), 34.64f, 0.01f);
    auto& solver = SceneObject::Create().Add<BoidMarkers>();
    const auto boidAt = [&](float x) -> BoidMarker& {
        auto& boid = SceneObject::Create().SetPosition({x, 0, 0}).Add<BoidMarker>();
        boid._avoidBounds = {40, 20};
        boid._origin = boid.Node();
        boid._movable = boid.Node().AddChild();
        return boid;
    };
    auto &left = boidAt(0), &right = boidAt(20);
    Template<BoidMarkersTest>([&](BoidMarkersTest& test) {
        test._solver = solver;
        test._markers = {left, right};
    }).Instantiate();
    Run(8);
    // Push and pull balance where the overlap equals the way back.
    EXPECT_NEAR(left._movable->Position().x, -20, 0.2f);
    EXPECT_NEAR(right._movable->Position().x, 40, 0.2f);

    right.SetEnabled(false);
    left.Node().SetPosition({500, 0, 0});
    Step();
    // The movable part is a child, so it is carried along with its offset: 500 - 20 = 480. With no
    // neighbour left it then drifts home.
    EXPECT_NEAR(left._movable->Position().x, 480, 1);
    Run(8);
    EXPECT_NEAR(left._movable->Position().x, 500, 0.2f);
}

} // namespace
