#include "windows/displays/scroll_snap.h"
#include "kit/kit.h"
#include "support/engine_test.h"

namespace {

constexpr float kViewHeight = 600, kViewWidth = 400, kRowHeight = 100;
constexpr int kRows = 10;

/// A list 600 units high of ten rows 100 high, on a canvas of two units to a pixel, with a target point on the bottom
/// left corner of one row.
struct ScrollSnapping : EngineTest {
    void Build(int targetRow) {
        Template<Component>([&](Component& root) {
            auto& list = kit::Screen(root.Node(), 0).Child<ui::ScrollView>().Size(kViewWidth, kViewHeight);
            auto& content = list.MakeContent(ui::Axis::Vertical, 0);
            snap._scrollRect = list;
            snap._scrollRectTransform = list;
            snap._content = content;
            for (int row = 0; row < kRows; ++row) {
                auto& box = content.Child().Height(kRowHeight);
                if (row == targetRow) snap._targetPoint = box.Child().Size(0).Pin(kit::anchor::kBottomLeft);
            }
            snap._goalPoint = list.Child().Size(0).Pin(kit::anchor::kBottom);
        }).Instantiate();
        Step();
    }

    /// One step of critically damped smoothing from rest or on, worked out by hand.
    static std::pair<double, double> Eased(double current, double target, double velocity, double smooth, double dt) {
        const double omega = 2 / smooth, x = omega * dt;
        const double k = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
        const double change = current - target, impulse = (velocity + omega * change) * dt;
        return {target + (change + impulse) * k, (velocity - omega * impulse) * k};
    }

    Vec2 Position() const { return snap._content->AnchoredPosition(); }

    ScrollSnap snap;
};

} // namespace

TEST_F(ScrollSnapping, EachStepEasesTheTargetTowardTheBottomEdgeAndClearStartsAfresh) {
    // The eighth row ends 800 below the top and its corner lies 200 left of the middle: the content's goal is
    // (200, 800 - 600).
    Build(7);
    EXPECT_LT(snap.Delta(), 0);
    ASSERT_TRUE(snap.UnderGoal());
    const double dt = Time::Delta(), smooth = snap._smooth;
    ASSERT_NEAR(dt, 1.0 / 60, 1e-6);

    snap.Snap();
    EXPECT_FALSE(snap._scrollRect->IsEnabled());
    const auto [first, speed] = Eased(0, 200, 0, smooth, dt);
    EXPECT_NEAR(first, 8.89184, 1e-5);
    EXPECT_NEAR(Position().x, first, 1e-4);
    EXPECT_NEAR(Position().y, first, 1e-4);

    // The second step carries the first one's speed on both axes.
    snap.Snap();
    const auto [second, ignored] = Eased(first, 200, speed, smooth, dt);
    EXPECT_NEAR(Position().x, second, 1e-3);
    EXPECT_NEAR(Position().y, second, 1e-3);

    snap.Clear();
    EXPECT_TRUE(snap._scrollRect->IsEnabled());
    snap.Snap();
    const auto [afresh, unused] = Eased(second, 200, 0, smooth, dt);
    EXPECT_NEAR(Position().y, afresh, 1e-3);
}

TEST_F(ScrollSnapping, AGoalPastTheListsEndIsFollowedUntilClearLetsTheListSpringBack) {
    // The third row's bottom edge would meet the view's bottom edge only with the content 300 below its top end.
    Build(2);
    EXPECT_TRUE(snap.AboveGoal());
    for (int frame = 0; frame < 60; ++frame) {
        snap.Snap();
        Step();
    }
    EXPECT_NEAR(Position().y, -300, 1);
    EXPECT_NEAR(Position().x, 200, 1);
    EXPECT_NEAR(snap.Delta(), 0, 1);

    snap.Clear();
    Run(1);
    EXPECT_EQ(Position(), Vec2(0, 0));
    EXPECT_EQ(snap._scrollRect->NormalizedPosition(), 1);
}
