/*
 * Pins down how numbers turn into what the player reads: icon counts, still sizes, signed percents
 * with their colours, and amounts from fractions up to infinity. The widgets are put together by
 * hand, with their private-looking fields filled by the test, and then driven through Init.
 * Expected values sit in small tables, and a failed row prints its input.
 */
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "windows/displays/resource_amount_unit.h"
#include "windows/displays/wallet_display.h"
#include "windows/flying/flying_resources.h"
#include "windows/produced/resource_unit.h"
#include "windows/screenshot/screenshot_window_spawner.h"

namespace {

struct DisplayRules : EngineTest {
    // The unit member is declared below but is already built here, since member initialisers run
    // before the constructor's body.
    DisplayRules() {
        unit._speed = unit.Node().AddChild("Speed").Add<ui::Text>();
        unit._amount = unit.Node().AddChild("Amount").Add<ui::Text>();
        unit._bonusesRoot = unit.Node().AddChild("Bonuses");
    }

    ResourceUnit& unit = SceneObject::Create("Produced").Add<ResourceUnit>();
};

TEST_F(DisplayRules, CountsRoundHalvesToEvenWithinTheirLimits) {
    const FlyingResources flights;
    // 2.5 goes down to 2 and 3.5 up to 4, both to the even neighbour. 0.3 would round to 0 but is
    // raised to 1, and 1000 is held to 10.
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

    // A factor of exactly 1 hides its own label, while the other one still shows. The colour
    // expected for +25% is the one at MaxPercentValue, so 25 already reads as the top of the
    // scale.
    unit._useGradientColor = true;
    unit.Init(Resource(), 1.f, 1.25f);
    EXPECT_FALSE(unit._amount->Node().IsActiveSelf());
    EXPECT_EQ(unit._speed->GetText(), "+25%");
    EXPECT_EQ(unit._speed->GetColor(), AbstractResourceUnit::EvaluateValueColor(AbstractResourceUnit::MaxPercentValue));

    // With both factors at 1 there is nothing to tell, so the common root goes too.
    unit.Init(Resource(), 1.f, 1.f);
    EXPECT_FALSE(unit._bonusesRoot->IsActiveSelf());
    EXPECT_EQ(AbstractResourceUnit::EvaluateValueColor(-40), Color::Hex(0xff0000));
    EXPECT_EQ(AbstractResourceUnit::EvaluateValueColor(-8), Color::Hex(0xfedc60));
    EXPECT_EQ(AbstractResourceUnit::EvaluateValueColor(25), Color::Hex(0x3dc2a7));
}

TEST_F(DisplayRules, AmountsBeyondWhatAnIntegerHoldsReadShortAndNeverAsItsLimit) {
    auto& tile = SceneObject::Create("Tile").Add<ResourceAmountUnit>();
    tile._image = tile.Node().AddChild("Icon").Add<ui::Image>();
    tile._amount = tile.Node().AddChild("Amount").Add<ui::Text>();

    // A tile rounds up; the counter drops the fraction; the change beside it rounds halves to even.
    const struct {
        // For 2.5 the three rules part: up to 3, cut to 2, to the even 2. For -2.5 they meet,
        // because rounding up, cutting and rounding to even each give -2. The digits of 1e18f are
        // not round because 999999984306749440 is the nearest value a float can hold.
        float amount;
        std::string_view tile, counter, change;
    } cases[] = {
        {0.2f, "1", "0", "+0"},
        {2.5f, "3", "2", "+2"},
        {-2.5f, "-2", "-2", "-2"},
        {1e18f, "999999984306749440", "999999984306749440", "+999999984306749440"},
        {1e30f, "1.00AF", "1.00AF", "+1.00AF"},
        {-1e30f, "-1.00AF", "-1.00AF", "-1.00AF"},
        {3e38f, "300.00AH", "300.00AH", "+300.00AH"},
        {std::numeric_limits<float>::infinity(), "Infinity", "Infinity", "+Infinity"},
    };
    for (const auto& [amount, tileText, counterText, changeText] : cases) {
        tile.Init("gold", amount);
        EXPECT_EQ(tile._amount->GetText(), tileText) << amount;

        WalletDisplay* made = nullptr;
        // The counter gets its parts inside Assemble, and the pointer carries it out of the lambda
        // for the checks.
        engine::Stage::Current().Assemble([&] {
            auto& counter = SceneObject::Create("Gold").Add<WalletDisplay>();
            counter._text = counter.Node().AddChild("Count").Add<ui::Text>();
            counter._delta = counter.Node().AddChild("Change").Add<ui::Text>();
            counter._image = counter.Node().AddChild("Icon").Add<ui::Image>();
            counter._button = counter.Node().AddChild("Add").Add<ui::Button>();
            made = &counter;
        });
        WalletDisplay& counter = *made;
        // The wallet starts empty and is updated only after Init, so the change shown beside the
        // counter is the whole amount.
        Updatable<Wallet> wallet{Wallet{}};
        counter.Init(wallet, [](WalletDisplay&) {});
        wallet.Update(Wallet{.gold = amount});
        Run(3);
        EXPECT_EQ(counter._text->GetText(), counterText) << amount;
        EXPECT_EQ(counter._delta->GetText(), changeText) << amount;
        // Each row makes a new counter, so the old one is removed; the tile is reused by calling
        // Init again.
        counter.Node().Destroy();
    }
}

} // namespace
