#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "windows/flying/flying_resources.h"
#include "windows/produced/resource_unit.h"
#include "windows/screenshot/screenshot_window_spawner.h"

namespace {

struct DisplayRules : EngineTest {
    DisplayRules() {
        unit._speed = unit.Node().AddChild("Speed").Add<ui::Text>();
        unit._amount = unit.Node().AddChild("Amount").Add<ui::Text>();
        unit._bonusesRoot = unit.Node().AddChild("Bonuses");
    }

    ResourceUnit& unit = SceneObject::Create("Produced").Add<ResourceUnit>();
};

TEST_F(DisplayRules, CountsRoundHalvesToEvenWithinTheirLimits) {
    const FlyingResources flights;
    for (const auto& [gain, icons] : std::vector<std::pair<float, int>>{{0.3f, 1}, {2.5f, 2}, {3.5f, 4}, {1000, 10}})
        EXPECT_EQ(flights.CalculateGfxCount(gain), icons) << gain;

    // The still of the world is a power of two strictly below the screen's side.
    for (const auto& [side, texels] :
         std::vector<std::pair<float, int>>{{2, 1}, {1024, 512}, {1080, 1024}, {2400, 2048}})
        EXPECT_EQ(ScreenshotWindowSpawner::GetPower2Analog(side), texels) << side;
}

TEST_F(DisplayRules, BonusesReadAsWholeSignedPercents) {
    // 1.05 × 100 falls a hair short of 105 in single precision.
    unit.Init(Resource(), 1.05f, 0.9f);
    EXPECT_EQ(unit._amount->GetText(), "+5%");
    EXPECT_EQ(unit._speed->GetText(), "-10%");
    EXPECT_TRUE(unit._bonusesRoot->IsActiveSelf());

    unit._useGradientColor = true;
    unit.Init(Resource(), 1.f, 1.25f);
    EXPECT_FALSE(unit._amount->Node().IsActiveSelf());
    EXPECT_EQ(unit._speed->GetText(), "+25%");
    EXPECT_EQ(unit._speed->GetColor(), AbstractResourceUnit::EvaluateValueColor(AbstractResourceUnit::MaxPercentValue));

    unit.Init(Resource(), 1.f, 1.f);
    EXPECT_FALSE(unit._bonusesRoot->IsActiveSelf());
    EXPECT_EQ(AbstractResourceUnit::EvaluateValueColor(-40), Color::Hex(0xff0000));
    EXPECT_EQ(AbstractResourceUnit::EvaluateValueColor(-8), Color::Hex(0xfedc60));
    EXPECT_EQ(AbstractResourceUnit::EvaluateValueColor(25), Color::Hex(0x3dc2a7));
}

} // namespace
