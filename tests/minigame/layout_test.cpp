/*
 * Checks that UI parts follow the screen's shape, their goals and a purse. The tests build their
 * parts on one shared canvas, change a size, a goal or an amount, and read back the result.
 * Changes show after frames have run, so a test steps before it measures.
 */
#include "engine/platform/screen.h"
#include "kit/kit.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/hud/currency_display.h"
#include "minigame/ui/layout/rect_transform_movable.h"
#include "minigame/ui/layout/screen_shape.h"
#include "support/engine_test.h"

namespace {

using namespace Emberfold;

class EmberfoldLayout : public EngineTest {
protected:
    void Resize(Vec2i pixels) {
        engine::Screen::Resize(pixels);
        Step(2);
    }

    ui::Canvas& canvas = kit::Screen(SceneObject::Create("Screen"), 0);
};

TEST_F(EmberfoldLayout, TheCanvasBlendsWidthAndHeightByTheScreensShape) {
    auto& scaler = canvas.Node().Add<CanvasMatchScaler>();
    scaler._referenceResolution = {1000, 1000};
    scaler._units = {{{1, 2}, 1}, {{2, 3}, 0}};
    // The ratio of height to width is placed between the units, 1.5 for 2:3 and 2 for 1:2. At 1750
    // it is 1.75, halfway, so width and height weigh the same and the scale is the root of 1 ×
    // 1.75. Beyond either end the nearer unit holds.
    for (const auto [height, scale] : {std::pair(1000, 1.f), {1750, std::sqrt(1.75f)}, {3000, 3.f}}) {
        Resize({1000, height});
        EXPECT_NEAR(canvas.ScaleFactor(), scale, 1e-3) << height;
    }
}

TEST_F(EmberfoldLayout, CellsAndAnchorsFollowTheScreensShape) {
    auto& grid = kit::Grid(canvas, 2);
    auto& cell = kit::Stack(grid);
    auto& cells = canvas.Node().Add<GridBehaviorSwitcher>();
    cells._gridLayoutGroup = grid;
    cells._normalScale = {100, 100};
    cells._wideScale = {60, 60};

    auto& panel = kit::Stack(canvas);
    // Widths of 500 and 1000 over a height of 1000 give 0.5 and 1, so the limits 0.6 and 1 choose
    // the top, then the bottom.
    canvas.Node().Add<UIBehaviorSwitcher>()._units = {
        {"Panel", panel, {{"Tall", 0.6f, kit::Stack(canvas).DockTop()}, {"Wide", 1, kit::Stack(canvas).DockBottom()}}}};

    Resize({500, 1000});
    EXPECT_EQ(cell.ActualSize().y, 100);
    EXPECT_EQ(panel.GetStyle().anchorMin.y, 1);
    Resize({1000, 1000});
    EXPECT_EQ(cell.ActualSize().y, 60);
    EXPECT_EQ(panel.GetStyle().anchorMin.y, 0);
    auto& later = kit::Stack(grid);
    Step();
    EXPECT_EQ(later.ActualSize(), Vec2(60, 60)) << "the size is the grid's, not its cells'";
}

TEST_F(EmberfoldLayout, AMoverReportsItsArrivalOnceAndAJumpNever) {
    auto& mover = kit::Stack(canvas).Pin(kit::anchor::kCenter).Node().Add<RectTransformMovable>();
    mover._smooth = 0.1f;
    int arrivals = 0;
    mover._goalReached.Add([&] { ++arrivals; });

    // The second argument makes it jump, which must not count as an arrival.
    mover.SetGoal(kit::Stack(canvas).Pin(kit::anchor::kTop).Node(), true);
    Run(1);
    EXPECT_EQ(arrivals, 0);
    mover.SetGoal(kit::Stack(canvas).Pin(kit::anchor::kBottom).Node());
    EXPECT_FALSE(mover.InGoal());
    Run(2);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(EmberfoldLayout, TheCounterAlwaysMovesAndNeverOvershoots) {
    auto& gold = canvas.Node().Add<Currency>();
    gold.Init();
    auto& text = kit::Label(canvas);
    const auto display = Template<UI::CurrencyDisplay>([&](UI::CurrencyDisplay& counter) {
                             counter._text = text;
                             counter._incomeSmooth = 100'000;
                         }).Instantiate();

    // At this smoothing a frame's share of 900 is far below 1, yet the counter moves by 1 each
    // frame.
    gold.Add(900);
    Step(3);
    EXPECT_EQ(text.GetText(), "3");
    display->_incomeSmooth = 2;
    Step();
    EXPECT_EQ(text.GetText(), "900");
    gold.Remove(850);
    Step();
    EXPECT_EQ(text.GetText(), "50");
}

} // namespace
