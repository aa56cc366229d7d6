/*
 * Checks the length, width, midpoint, rotation and size limit of an arrow graphic stretched
 * between two boxes. The fixture builds the scene for each test, which then moves the far box
 * through PointTo and reads back the graphic's style and transform.
 */
#include "devtools/quest_editor/canvas/dynamic_pointer.h"
#include "kit/kit.h"
#include "support/screen_test.h"

namespace {

/// An arrow of 10 by 50 from a box in the middle of the screen to one that a test moves.
struct Arrow : ScreenTest {
    Ref<DynamicPointer> arrow;
    Ref<ui::Box> from, to;

    void SetUp() override {
        Template<Component>([this](Component& root) {
            auto& screen = kit::Screen(root.Node(), 0);
            from = kit::Stack(screen).Size(20).Pin(ui::anchor::kCenter);
            to = kit::Stack(screen).Size(20).Pin(ui::anchor::kCenter);
            auto& holder = kit::Stack(screen).Pin(ui::anchor::kCenter);
            arrow = holder.Node().Add<DynamicPointer>();
            arrow->_pointer = holder.Child<ui::Image>().Size(10, 50).Pin(ui::anchor::kCenter);
        }).Instantiate();
    }

    void PointTo(Vec2 offset) {
        to->Pin(ui::anchor::kCenter, offset);
        arrow->SetTargets(from, to);
        Step(2);
    }
    Vec2 Size() const { return arrow->_pointer->GetStyle().size; }
};

TEST_F(Arrow, SpansTheEndsAndThinsAsItGrows) {
    PointTo({0, 100});
    // Width falls as length grows, keeping the area of 10 by 50: 500 / 100 = 5.
    EXPECT_EQ(Size(), Vec2(5, 100));
    const Vec3 middle = (from->Node().Position() + to->Node().Position()) / 2.f;
    EXPECT_LT(glm::distance(arrow->_pointer->Node().Position(), middle), 1e-3f);

    // The graphic's up runs from the start to the end, turned either way.
    for (const Vec2& end : {Vec2(-100, 0), Vec2(100, 0), Vec2(0, -100)}) {
        PointTo(end);
        const Vec3 up = arrow->_pointer->Node().Up(), toward = glm::normalize(Vec3(end, 0));
        EXPECT_LT(glm::distance(up, toward), 1e-4f) << end.x << ", " << end.y;
    }
    PointTo({-100, 0});
    // Turning up to the left is a counterclockwise quarter turn, hence +90 and not -90.
    EXPECT_NEAR(glm::degrees(glm::roll(arrow->_pointer->Node().Rotation())), 90, 1e-3f);
}

TEST_F(Arrow, KeepsItsBoundsAndStaysPutWhileTheEndsDo) {
    arrow->_maxSize = {4, 60};
    PointTo({0, 100});
    // Each axis is capped separately: 5 to 4 and 100 to 60.
    EXPECT_EQ(Size(), Vec2(4, 60));

    arrow->_maxSize = Vec2(engine::kInfinity);
    // Raising the limit alone resizes nothing while both ends stay put.
    Step(2);
    EXPECT_EQ(Size(), Vec2(4, 60));
    PointTo({0, 200});
    // Width derives from the initial 10 by 50, 500 / 200 = 2.5; the capped 4 by 60 would give 1.2.
    EXPECT_EQ(Size(), Vec2(2.5f, 200));
}

} // namespace
