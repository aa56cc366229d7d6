#include "support/engine_test.h"
#include "windows/flying/flying_resources_window.h"
#include "windows/flying/sparks.h"
#include "windows/lootbox/lootbox_window.h"
#include "windows/settings/splash_screen_window.h"

namespace {

struct TimedMotion : EngineTest {
    // The frame before the start is long: only a form that sums deltas would count it.
    template <class Start>
    void StartAfterALongFrame(Start start) {
        Run(0.25, 0.25);
        start();
        Run(0.125, 0.125);
    }

    Component& host = SceneObject::Create("Host").Add<Component>();
};

} // namespace

TEST_F(TimedMotion, ACardComparesFrameTimesAndHoldsItsCurveWithinTheAnchors) {
    auto& canvas = SceneObject::Create("Canvas").Add<ui::Canvas>();
    RewardDisplay::Mover mover;
    mover._toMove = canvas.Child<ui::Box>().Pin(ui::anchor::kCenter);
    mover._start = canvas.Child<ui::Box>().Pin(ui::anchor::kCenter, {-400, 0});
    mover._finish = canvas.Child<ui::Box>().Pin(ui::anchor::kCenter);
    mover._duration = 0.5f;
    mover._motion = Curve::Linear(0, 2);
    Step();
    const float from = mover._start->Node().Position().x, to = mover._finish->Node().Position().x;

    // An eighth of a second in: a quarter of the time, and half of the way by the curve.
    StartAfterALongFrame([&] { mover.Start(host); });
    EXPECT_NEAR(mover._toMove->Node().Position().x, Lerp(from, to, 0.5f), 1e-3);
    // The curve passes 1 here, but the card stays on its goal.
    Run(0.25, 0.25);
    EXPECT_NEAR(mover._toMove->Node().Position().x, to, 1e-3);
    Run(0.125, 0.125);
    EXPECT_NEAR(mover._toMove->Node().Position().x, to, 1e-3);
}

TEST_F(TimedMotion, TheCameraTurnsByFrameTimes) {
    LootboxWindow::CameraRotator rotator;
    rotator._duration = 0.5f;
    rotator._camera = SceneObject::Create("Camera");
    rotator._target = SceneObject::Create("Chest").SetPosition({10, 0, 0});
    const Vec3 start = rotator._camera->Forward(), finish = engine::kRight;

    StartAfterALongFrame([&] { rotator.LookAt({}, host); });
    const Vec3 quarter = engine::Normalized(Lerp(start, finish, 0.25f));
    EXPECT_NEAR(glm::distance(rotator._camera->Forward(), quarter), 0, 1e-4);
    Run(0.375, 0.125);
    EXPECT_NEAR(glm::distance(rotator._camera->Forward(), finish), 0, 1e-4);
}

TEST_F(TimedMotion, TheSplashFillsByFrameTimesAndClosesFull) {
    auto& splash = SceneObject::Create("Splash").Add<SplashScreenWindow>();
    splash._progress = splash.Node().AddChild("Progress").Add<ui::Slider>();
    splash._dummyLoadingDuration = 0.5f;

    // It starts on its first frame, here the long one, whose own length it does not show.
    StartAfterALongFrame([] {});
    EXPECT_FLOAT_EQ(splash._progress->Value(), 0.25f);
    Run(0.375, 0.125);
    EXPECT_EQ(splash._progress->Value(), 1);
}

TEST_F(TimedMotion, AFlyingIconComparesFrameTimesAndLandsOnItsEnd) {
    auto& icon = SceneObject::Create("Icon").Add<FlyingResource>();
    icon._activeRoot = icon.Node().AddChild("Active");
    icon._image = icon._activeRoot->Add<ui::Image>();
    icon._finish = icon.Node().AddChild("Burst").Add<Sparks>();
    // A middle on the straight way makes the curve a line walked at an even pace.
    icon._midPointRelativeOffset = 0;

    StartAfterALongFrame([&] { icon.Init(0, {0, 0, 0}, {400, 0, 0}); });
    EXPECT_NEAR(icon.Node().Position().x, 100, 1e-3);
    EXPECT_TRUE(icon.Busy());
    Run(0.375, 0.125);
    EXPECT_EQ(icon.Node().Position(), Vec3(400, 0, 0));
    EXPECT_FALSE(icon._activeRoot->IsActiveSelf());
}
