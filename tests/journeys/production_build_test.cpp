/*
 * Plays building, upgrading and clearing in the town by touch, then checks the result against the
 * region's buildings and the wallet. A new building goes through three stages: a tap on a plot or
 * on the HUD opens the list, a card's details lead to the placing window, and confirming there
 * sends the build. Services are called directly to prepare a scene or to read its outcome. An
 * error that a test provokes is allowed in the log before the step that causes it.
 */
#include "engine/core/scope_exit.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/reactive/updatable_collection.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/market/resources_market_manager.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"
#include "windows/build/build_window_ghost.h"
#include "windows/build_menu/buildings_list.h"
#include "windows/framework/windows_manager.h"
#include "windows/upgrade/building_upgrade_window.h"

namespace {

using enum CurrencyType;

class JourneyProductionBuild : public TownTest {
public:
    // Looked up on each call, so it follows the ghost during a drag. It needs the placing mode to
    // be open, because the found ghost is dereferenced at once.
    static Vec3 GhostPosition() { return engine::Scenes::Find<BuildWindowGhost>()->Node().Position(); }
};

TEST_F(JourneyProductionBuild, ChooseDragTurnAndBuild) {
    const float coins = Money(gold);
    TapCell({0, 1});
    Tap("Sawmill");
    Look("build-menu");
    Tap("ExpandedBuildWindowUnit/Build");
    Look("build-placing");
    EXPECT_FALSE(Shows("HudWindow"));

    // The drag has to begin on the ghost itself, so its world position is turned into a screen
    // point first.
    Drag(OnScreen(GhostPosition()), OnScreen(Middle({0, -1})), 1);
    Run(1);
    EXPECT_LT(glm::distance(GhostPosition(), Middle({0, -1})), 0.5f);
    Tap("Rotate");
    Tap("AltBuildWindow/ui_build");
    Run(1);
    Screenshot("build-flight");
    WaitFor("HudWindow");
    Look("build-done");

    const Building sawmill = Own(kSawmill).value();
    // Both sides go through the same conversion, so plots are compared rather than raw positions.
    EXPECT_EQ(Service<BuildingCoordinatesFunc>()->Get(sawmill),
              Service<BuildingCoordinatesFunc>()->Get(Middle({0, -1})));
    EXPECT_EQ(sawmill.rot, 90);
    EXPECT_LT(Money(gold), coins);
}

TEST_F(JourneyProductionBuild, ACardLowInTheListBringsItsDetailsIntoView) {
    // On a shorter phone the last row's details unfold well below the list.
    const engine::ScopeExit restore([phone = engine::Screen::Size()] { engine::Screen::Resize(phone); });
    // The former size is already captured by the scope exit above, which restores it however the
    // test ends, so later tests don't inherit the short screen.
    engine::Screen::Resize({540, 960});
    TapCell({0, 1});
    Tap("Contest Depot");
    Look("build-menu-lower-row");
    const engine::Rect list = engine::Scenes::Find<BuildingsList>()->_scrollRect->ScreenRect();
    const engine::Rect details = FindAll("ExpandedBuildWindowUnit").at(0)->ScreenRect();
    // Both edges are checked, with one unit of slack, since details that fit at one end may still
    // stick out at the other.
    EXPECT_GE(details.min.y, list.min.y - 1);
    EXPECT_LE(details.max.y, list.max.y + 1);
}

TEST_F(JourneyProductionBuild, ARefusedBuildLeavesTheGamePlayable) {
    log.Allow("ERR_CELL_UNAVAILABLE");
    TapCell({0, 1});
    Tap("Sawmill");
    Tap("ExpandedBuildWindowUnit/Build");
    WaitFor("AltBuildWindow");

    // The plot is taken while the player makes up their mind.
    const auto plot = Service<BuildingCoordinatesFunc>()->Get(Middle({0, 1}));
    // Awaited, so the server holds the plot before the player confirms, and the confirmation is
    // what gets refused.
    Await(Service<RegionManager>()->Build(kSawmill, plot.Absolute, 0));
    // Read after the first build, whose price is then already paid. Any difference later would be
    // a charge for the refused one.
    const float coins = Money(gold);
    Tap("AltBuildWindow/ui_build");
    Look("build-refused");
    EXPECT_EQ(Money(gold), coins);
    // Leaving the placing mode and reaching the market shows that the refusal blocks neither the
    // window nor the HUD.
    Tap("Cancel");
    Tap("ui_market");
    WaitFor("MarketWindow");
}

TEST_F(JourneyProductionBuild, ASpecialBuildingIsPlacedFromTheInventory) {
    Grant(diamond, 100);
    Tap("ui_market");
    Tap("building_gems/Buy");
    Run(2);
    Tap("MarketWindow/Close");
    Tap("ui_hud_buildings");
    Tap("Manufactory");
    Look("build-inventory");
    const size_t before = Service<RegionManager>()->Buildings().Collection().size();
    Tap("ExpandedBuildWindowUnit/Build");
    Tap("AltBuildWindow/ui_build");
    Tap("ui_build_skip");
    WaitFor("HudWindow");
    EXPECT_EQ(Service<RegionManager>()->Buildings().Collection().size(), before + 1);
}

TEST_F(JourneyProductionBuild, AnUpgradeAddsTheChosenBonus) {
    constexpr int kFarm = 201, kWood = 11;
    ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(kWood, 5)));
    TapBuilding(*Own(kFarm));
    Tap("CraftBuildingShortWindow/ui_upgrade_buy");
    WaitFor("ui_upgrade_choose_first");
    Tap("ui_upgrade_volume");
    Look("upgrade-choice");
    Tap("BuildingUpgradeWindow/ui_upgrade_buy");
    WaitFor("BuildingLevelUpWindow");
    Look("upgrade-done");
    Tap("ui_level_up_accept");

    const Building farm = Own(kFarm).value();
    EXPECT_EQ(farm.level, 2);
    // The volume choice has to raise the amount bonus and leave the speed bonus at 0, so a mix-up
    // of the two would fail here.
    EXPECT_GT(farm.GetAmountBonus(0), 0);
    EXPECT_EQ(farm.GetSpeedBonus(0), 0);
}

TEST_F(JourneyProductionBuild, AnUpgradeChoiceThatNamesNoRecipeIsShownUnavailable) {
    constexpr int kFarm = 201;
    log.Allow("names no recipe");
    Building farm = Own(kFarm).value();
    // Only this local copy is changed, so the region's own farm keeps its real choices. Choice 4
    // is the one reported as naming no recipe.
    farm.nextUpgChoice = {4, 8};
    // The window is initialised with an element of an updatable collection, so the altered copy
    // gets a collection of its own.
    UpdatableCollection<Building> shown;
    shown.UpdateUnit(farm);
    Service<WindowsManager>()->Spawn<BuildingUpgradeWindow>()->Init(shown.Collection().front());
    Look("upgrade-unavailable");
    // Exactly one report is expected, so logging it again on a redraw would fail.
    EXPECT_EQ(log.Count(Format("Upgrade choice 4 names no recipe of building with id {0}", farm.buildingId)), 1);
    EXPECT_TRUE(Reads(ToText(farm.level + 1)));

    const auto options = Service<WindowsManager>()->Get<BuildingUpgradeWindow>()->Node().GetAllInChildren<ui::Toggle>();
    ASSERT_EQ(options.size(), 2);
    EXPECT_FALSE(options[0]->Interactable());
    EXPECT_FALSE(Shows("ui_upgrade_volume"));
    Tap("ui_upgrade_speed");
    WaitUntilGone("ui_upgrade_choose_first");
}

TEST_F(JourneyProductionBuild, AClearingIsSkippedForGems) {
    const float gems = Money(diamond);
    TapCell({1, 1});
    Tap("ui_wild_land_clear");
    Tap("DirtyPointMarker");
    Look("clearing");
    Tap("SkipByGems");
    WaitUntilGone("CleanWindow");
    EXPECT_LT(Money(diamond), gems);
    // The same cell now has to open the build window, which shows that the land is no longer wild.
    TapCell({1, 1});
    WaitFor("BuildWindow", 1);
}

TEST_F(JourneyProductionBuild, ANeighboursBuildingTellsWhoseItIs) {
    // The fog lifts from the next town once the player's land comes near it.
    RaiseTownhall();
    RaiseTownhall();
    Tap("OfferWindow/Close");
    for (int x = 2; x <= 5; ++x) {
        const auto plot = Service<BuildingCoordinatesFunc>()->Get(Middle({x, 0}));
        ASSERT_TRUE(Await(Service<RegionManager>()->ClearBuildPoint(plot.Chunk, plot.Relative)));
        // Moves the clock three hours on after each plot instead of playing through the clearing,
        // and the short run lets the town catch up before the next one.
        wallClock.Shift(3 * 3600);
        Run(1, 0.1);
    }
    TapCell({8, 0});
    WaitFor("NeighbourBuildingWindow");
    Look("neighbour");
    EXPECT_TRUE(Shows("NeighbourBuildingWindow/Hazelwick"));
}

} // namespace
