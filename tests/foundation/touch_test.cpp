/*
 * Sends finger events through the input feed and checks what a crate in front of the camera hears
 * of them. A tapper and a dragger share one camera and one crate, so a press can reach both. Tests
 * feed an event, run some frames, then read the crate's counter and log. The last test leaves
 * touches aside and tries camera and animation helpers on the same objects.
 */
#include "engine/platform/screen.h"
#include "engine/render/collider.h"
#include "engine/ui/canvas.h"
#include "foundation/input/dragger.h"
#include "foundation/input/tapper.h"
#include "foundation/objects/animation_container.h"
#include "foundation/objects/camera_extentions.h"
#include "support/engine_test.h"

namespace {

namespace Feed = engine::InputFeed;

struct Crate : Component, ITappable, IDraggable {
    void Tap() override { ++taps; }
    void BeginDrag(const UXTouch&) override { drag += "begin "; }
    void Drag(const UXTouch&) override { drag += "drag "; }
    void EndDrag() override { drag += "end"; }

    int taps = 0;
    std::string drag;
};

class SingleTouch : public EngineTest {
protected:
    SingleTouch() {
        camera.Node().SetPosition({0, 0, -10});
        camera.Node().Add<Tapper>()._camera = camera;
        camera.Node().Add<Dragger>()._camera = camera;
        crate.Node().Add<engine::BoxCollider>(Vec3(0), Vec3(4));
    }

    void Press(double seconds, float shareOfWidth = 0) {
        Feed::FingerDown(0, center);
        Run(seconds);
        Feed::FingerMove(0, center + Vec2(engine::Screen::Size().x * shareOfWidth, 0));
        Feed::FingerUp(0);
        Step(2);
    }

    engine::Camera& camera = SceneObject::Create().Add<engine::Camera>();
    Crate& crate = SceneObject::Create().Add<Crate>();
    const Vec2 center = engine::Screen::Size() / 2.f;
};

TEST_F(SingleTouch, OnlyAShortStillSingleTouchIsATap) {
    // A press of 0.15 s that slides 5% of the width still counts; 0.25 s held still or 0.1 s over
    // 15% does not.
    for (const auto& [seconds, moved, taps] : {std::tuple{0.15, 0.05f, 1}, {0.25, 0.f, 0}, {0.1, 0.15f, 0}}) {
        Run(1);
        crate.taps = 0;
        Press(seconds, moved);
        EXPECT_EQ(crate.taps, taps) << seconds << " s over " << moved;
    }
    // After a second's rest, two presses only two frames apart count as one tap.
    Run(1);
    Press(0.05);
    Press(0.05);
    EXPECT_EQ(crate.taps, 1);
}

TEST_F(SingleTouch, AnyUiHidesTheWorld) {
    SceneObject::Create().Add<ui::Canvas>().Child().Fill().CatchTouches();
    Press(0.1);
    EXPECT_EQ(crate.taps, 0);
    EXPECT_EQ(crate.drag, "");
}

TEST_F(SingleTouch, ASecondFingerEndsTheDragForGood) {
    Feed::FingerDown(0, center);
    Step(2);
    Feed::FingerDown(1, {1, 1});
    Step();
    Feed::FingerUp(1);
    Step(3);
    // The first finger stays down throughout, yet the frames after the second one lifts add
    // nothing behind "end".
    EXPECT_EQ(crate.drag, "begin drag end");
}

TEST_F(SingleTouch, CameraAndAnimationHelpers) {
    // 98.21 is 2·atan(2·tan 30°): a vertical field of 60° widened by this aspect.
    camera._aspect = 2;
    EXPECT_NEAR(CameraExtentions::GetHorizontalFOW(camera), 98.21f, 0.01f);
    EXPECT_FALSE(CameraExtentions::IsObjectVisible(camera, engine::Bounds::Around({0, 0, -20}, Vec3(1))));

    SceneObject& door = crate.Node();
    const AnimationContainer open{door.Add<engine::AnimationPlayer>(),
                                  engine::AnimationClip(1).Move(door, {}, {0, 3, 0})};
    open.CallMomentum();
    // Half the clip's length has passed, so y = 3 means a jump to the end and not playback.
    Run(0.5);
    EXPECT_EQ(door.Position().y, 3);
    open.ToStart();
    Run(0.5);
    EXPECT_EQ(door.Position().y, 0);
    EXPECT_EQ(open.Call().seconds, 1);
    Run(1.1);
    EXPECT_EQ(door.Position().y, 3);
}

} // namespace
