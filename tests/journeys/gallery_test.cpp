/*
 * Walks through the windows of the town in one running game per gallery variant and hands each to
 * the gallery, which must have none left unseen at the end. Visit spawns, initialises, examines
 * and closes a window, while longer paths tap through the interface and keep windows open with
 * Examine. The visits build on each other: the sawmill built in VisitBuilding is needed by
 * VisitProduction and VisitPopups, and the contest comes last. A separate test, which needs no
 * town, checks that the translation tables are complete.
 */
#include "support/gallery.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/platform/localization.h"
#include "game_ui/binding/bind_window.h"
#include "game_ui/contests/competitions_avalable_window.h"
#include "game_ui/contests/contest_order_window.h"
#include "game_ui/contests/rating_window.h"
#include "game_ui/contests/rating_world_window.h"
#include "game_ui/contests/ticket_windows.h"
#include "game_ui/dialogues/dialog_window.h"
#include "game_ui/dragons/dragons_reward_window.h"
#include "game_ui/hud/hud_window.h"
#include "game_ui/lobby/lobby_window.h"
#include "game_ui/market/market_window.h"
#include "game_ui/offers/offer_window.h"
#include "game_ui/posters/posters_window.h"
#include "game_ui/profile/avatar_selection_window.h"
#include "game_ui/profile/player_window.h"
#include "game_ui/quests/diary_window.h"
#include "game_ui/region_catalog/region_catalog_window.h"
#include "game_ui/sign_in/guest_warning_window.h"
#include "game_ui/sign_in/login_window.h"
#include "game_ui/sign_in/no_loged_in_window.h"
#include "game_ui/steps/monologue_window.h"
#include "game_ui/update/update_available_window.h"
#include "game_ui/update/update_required_window.h"
#include "state/contests/contest_room_manager.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/quests/model/dialogs_data.h"
#include "state/region/region_catalog_manager.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"
#include "windows/build/alt_build_window.h"
#include "windows/build/post_build_window.h"
#include "windows/build_menu/build_window.h"
#include "windows/build_menu/buildings_inventory_window.h"
#include "windows/building_info/craft_building_info_window.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/building_info/dirty_point_window.h"
#include "windows/craft/craft_building_window.h"
#include "windows/energy/restore_energy_window.h"
#include "windows/flying/flying_resources_window.h"
#include "windows/framework/dialogs/approve_window.h"
#include "windows/framework/dialogs/error_window.h"
#include "windows/framework/dialogs/lost_connection_window.h"
#include "windows/framework/dialogs/ok_window.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/lootbox/lootbox_window.h"
#include "windows/orders/order_window.h"
#include "windows/popups/clean_window.h"
#include "windows/popups/neighbour_building_window.h"
#include "windows/popups/penalty_window.h"
#include "windows/producers/resource_window.h"
#include "windows/rewards/reward_window.h"
#include "windows/screenshot/screenshot_window.h"
#include "windows/settings/settings_window.h"
#include "windows/settings/splash_screen_window.h"
#include "windows/shortage/not_enough_gems_window.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/toasts/tosts_window.h"
#include "windows/upgrade/building_level_up_window.h"
#include "windows/upgrade/building_upgrade_window.h"
#include "windows/warehouse/warehouse_window.h"

namespace {

using Core::UI::Windows::Dialogs::DialogWindow;
using Core::UI::Windows::Market::OfferWindow;

// The key under which VisitStoryAndRewards looks up its dialogue in DialogsData.
constexpr int kBuildersGreeting = 31;

class JourneyGallery : public TownTest, public testing::WithParamInterface<Gallery::Variant> {
protected:
    JourneyGallery() {
        // Offers appear from the second run on.
        Launch();
        WaitForRegion();
        gallery.ApplyVariant();
    }

    std::shared_ptr<WindowsManager> Windows() const { return Service<WindowsManager>(); }
    std::shared_ptr<RegionManager> Region() const { return Service<RegionManager>(); }
    BuildingCoordinate Coordinate(Vec2i cell) const { return Service<BuildingCoordinatesFunc>()->Get(Middle(cell)); }

    // Goes from the scheme id, which names a kind of building, to the id of the town's own
    // building, and finds the region's live unit by that. A town without such a building makes
    // value() throw.
    UnitPtr<Building> Unit(int schemeId) const {
        const int id = Own(schemeId).value().buildingId;
        return Region()->Buildings().Find([=](const Building& building) { return building.buildingId == id; });
    }

    /// Leaves it open.
    template <class T>
    void Examine(double settleSeconds = 1) {
        // Waits first, because many windows here open as a result of a tap or a finished request
        // and not at once.
        WaitUntil(engine::ShortTypeName(typeid(T)), [&] { return Windows()->Contains<T>(); });
        gallery.Examine(Windows()->Get<T>(), settleSeconds);
    }

    template <class T>
    void ExamineAndClose(double settleSeconds = 1) {
        Examine<T>(settleSeconds);
        Windows()->DestroyIfOpen<T>();
        // Lets some time pass after the closing, so that the next window does not start in the
        // same frame.
        Run(0.6, 0.1);
    }

    /// Opens the window, hands the arguments to its Init if it has one, examines it and closes it.
    template <class T, class... Args>
    void Visit(Args&&... args) {
        const auto window = Windows()->Spawn<T>();
        // An Init that can be called without arguments is run too, and a window without one is
        // left as spawned. The cast drops whatever Init returns, since some windows give back a
        // result and others do not.
        if constexpr (sizeof...(Args) > 0 || requires { window->Init(); })
            static_cast<void>(window->Init(std::forward<Args>(args)...));
        ExamineAndClose<T>();
    }

    // Toasts lie over other windows, so they have to be gone before the next one is examined.
    void LetToastsPass() { Run(8, 0.25); }

    void VisitDialogs() {
        // The text is set by key and not through Init, so Visit does not fit here.
        Windows()->Spawn<OkWindow>()->SetTextByKey(LoginWindow::FormatErrorCode("ERR_CELL_UNAVAILABLE"));
        ExamineAndClose<OkWindow>();
        Visit<ErrorWindow>("Request refused", "The cell is taken by another building.");
        Visit<LostConnectionWindow>(std::string("The server closed the connection"));
        Visit<UpdateAvailableWindow>("1.4", engine::Promise<bool>());
        Visit<UpdateRequiredWindow>("2.0");

        // Nothing settles this promise, so the wait does not end by itself while the window is
        // examined. Init gives back a task, which is detached because awaiting it would never
        // finish.
        engine::Promise<> answer;
        Windows()->Spawn<WaitingWindow>()->Init(true, [answer] { return answer.GetTask(); }).Detach();
        ExamineAndClose<WaitingWindow>();
        Visit<SplashScreenWindow>();
        Visit<PostersWindow>();
    }

    void VisitAccount() {
        // The lobby and sign-in windows are shown without the HUD. It has to be spawned again
        // afterwards, as later visits tap its buttons, such as ui_hud_storage.
        Windows()->Destroy<HudWindow>();
        // The catalogue is fetched before the lobby and the region catalogue are opened.
        Await(Service<RegionCatalogManager>()->Update());
        Visit<LobbyWindow>([](int) {});
        Visit<RegionCatalogWindow>();
        Visit<NoLogedInWindow>([] {});
        Visit<LoginWindow>([] {});
        Windows()->Spawn<HudWindow>();

        Visit<GuestWarningWindow>([] {});
        Visit<PlayerWindow>();
        Visit<AvatarSelectionWindow>();
        Visit<BindWindow>();
        Visit<BindSuccessWindow>();
        Visit<LogOutApproveWindow>([] {});
        Visit<Core::UI::Windows::Settings::SettingsWindow>();
    }

    void VisitStoryAndRewards() {
        // Scrolls to the first active quest, so the town must have at least one at this point.
        Windows()->Spawn<DiaryWindow>()->Scroll(Service<QuestsManager>()->Active().Collection().front(), false);
        ExamineAndClose<DiaryWindow>();
        Windows()->Spawn<DialogWindow>()->Init(Global<DialogsData>().Get(kBuildersGreeting));
        ExamineAndClose<DialogWindow>(4);
        // Passed as a constant to both reward windows, so the first cannot move the prizes away
        // from the second.
        const std::vector<ResourceAmount> prize = {{"gold", 2000}, {"diamond", 25}};
        Visit<GiftRewardWindow>(prize, CancellationToken());
        Visit<WipeRewardWindow>(prize, CancellationToken());
        Visit<DragonsRewardWindow>([] {});
    }

    void VisitShops() {
        Windows()->Spawn<MarketWindow>()->Init();
        Examine<MarketWindow>();
        // No line here spawns this window: it is expected to come up while the market is open, and
        // is examined without any settling time.
        Examine<ScreenshotWindow>(0);
        // The diamonds must be there before the tap on Buy, which spends them.
        Grant(CurrencyType::diamond, 100);
        Tap("building_gems/Buy");
        Run(2, 0.1);
        Tap("MarketWindow/Close");
        Tap("Offer");
        ExamineAndClose<OfferWindow>();
        Visit<BuildingsInventoryWindow>();
    }

    void VisitBuilding() {
        TapCell({0, 1});
        // The building is found by the name on the screen, so the name is translated into the
        // current language instead of being written out.
        Tap(engine::Localization::Translate("building_sawmill_name"));
        Examine<BuildWindow>();
        Tap("ExpandedBuildWindowUnit/Build");
        Examine<AltBuildWindow>();
        Tap("AltBuildWindow/ui_build");
        // From the cell to this window each step is opened by the tap before it, so their order is
        // fixed. The wait below makes sure that the HUD is back before the visits go on.
        Examine<PostBuildWindow>(0.5);
        WaitFor("HudWindow");

        LetToastsPass();
        // Shown before the townhall is raised, while BuildingLevelUpWindow follows the raise and
        // reads the building anew to get its new level.
        Visit<BuildingUpgradeWindow>(Unit(kTownhall));
        RaiseTownhall();
        LetToastsPass();
        Windows()->Spawn<BuildingLevelUpWindow>()->Init(*Own(kTownhall));
        ExamineAndClose<BuildingLevelUpWindow>(3);
    }

    void VisitProduction() {
        constexpr int kWood = 11, kChair = 12;
        // A failed assertion leaves only this method, and the test goes on with the next visit.
        // The toasts of the purchase are waited out before anything is examined.
        ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(kChair, 3)));
        LetToastsPass();
        Visit<CraftBuildingShortWindow>(Unit(kSawmill));
        Visit<CraftBuildingInfoWindow>(Unit(kSawmill));
        Visit<DirtyPointWindow>(Coordinate({1, 1}));
        Visit<ResourceWindow>(kChair);
        Visit<RestoreEnergyWindow>(Own(kSawmill)->buildingId);
        Visit<NotEnoughWindow>(ResourcePairs{{kWood, 12.5f}, {kChair, 2}});
        Visit<NotEnoughGemsWindow>();
        // One order serves both windows, the second time in its contest form. It asks for 8
        // chairs, more than the 3 bought above.
        const Order order{.itemId = kChair, .points = 40, .amount = 8};
        Visit<OrderWindow>(order, [] {}, [] {}, [](int) {}, 0);
        Visit<ContestOrderWindow>(order.AsContest(), [] {}, [] {}, [](int) {}, 0);
        Tap("ui_hud_storage");
        // Needs at least one good in the warehouse; the chairs bought above see to that.
        Tap("WarehouseWindowUnit");
        ExamineAndClose<WarehouseWindow>();

        Windows()->Spawn<CraftBuildingWindow>()->Init(Unit(kSawmill));
        Tap("Recipe");
        Tap("ui_craft_five");
        // The flying resources and the toasts appear only in the course of crafting, so they are
        // examined right after the tap and with short settling times. The craft window stays open
        // beneath them and is examined once the toasts have gone.
        Examine<FlyingResourcesWindow>(0.6);
        Examine<TostsWindow>(0.5);
        LetToastsPass();
        Examine<CraftBuildingWindow>();
        Tap("CraftBuildingWindow/Close");
    }

    void VisitPopups() {
        Windows()->Spawn<NeighbourBuildingWindow>()->Init(Unit(kSawmill));
        Examine<NeighbourBuildingWindow>();
        // Closed by its own Hide and not destroyed, unlike the windows that go through
        // ExamineAndClose.
        Windows()->Get<NeighbourBuildingWindow>()->Hide();

        // The same cell that DirtyPointWindow showed in VisitProduction. It is cleared here, so
        // that visit has to come first.
        const BuildingCoordinate plot = Coordinate({1, 1});
        ASSERT_TRUE(Await(Region()->ClearBuildPoint(plot.Chunk, plot.Relative)));
        // Cells are matched by their computed coordinates, since the plot is known only by its
        // place in the town.
        Visit<CleanWindow>(plot, Region()->BuildPoints().Find([&](const BuildCell& cell) {
            return Service<BuildingCoordinatesFunc>()->Get(cell) == plot;
        }));

        const auto orders = Service<OrdersManager>();
        const auto queue = orders->Orders().Values().at(0).Value->Current()->Values().at(0).Value;
        // The order is cancelled first, and the same queue is then given to PenaltyWindow.
        ASSERT_TRUE(Await(orders->Cancel(queue->Current())));
        Visit<PenaltyWindow>(queue);
    }

    /// Ends on the contest's stage.
    void VisitContest() {
        Visit<CompetitionsAvalableWindow>();
        Visit<RatingInfoWindow>();
        Visit<CompetitionsNotEnoughTicketsWindow>();
        Visit<CompetitionsNotActivePointsWindow>();

        // Entering must succeed before the clock is moved. The two shifts of 600 add up to 1200:
        // after the first the rating is opened from the HUD, and after the second the monologue
        // starts.
        ASSERT_TRUE(Await(Service<ContestRoomManager>()->Enter(1)));
        wallClock.Shift(10 * 60);
        Run(1, 0.1);
        Tap("ui_hud_contest");
        ExamineAndClose<RatingWindow>();

        wallClock.Shift(10 * 60);
        Examine<MonologueWindow>(4);
        while (!Windows()->Contains<RatingWorldWindow>()) Tap("MonologueWindow/Next");
        Examine<RatingWorldWindow>(3);
        while (!RunUntil([&] { return Windows()->Contains<LootboxWindow>(); }, 1)) Tap("MonologueWindow/Next");
        // Three taps go past the prizes, and the window is examined in the state that follows the
        // last one.
        for (int prize = 0; prize < 3; ++prize) Tap("LootboxWindow/Next");
        Examine<LootboxWindow>(2);
    }

    // Built before the constructor's body runs, which is why the body can already apply the
    // variant.
    Gallery gallery{*this, GetParam(), "Quorvane/Windows"};
};

// The order matters: VisitAccount puts the HUD back for the visits that tap it, and VisitContest
// leaves the town and does not return.
TEST_P(JourneyGallery, EveryWindowOfTheTownLooksRight) {
    Examine<HudWindow>();
    VisitDialogs();
    VisitAccount();
    VisitStoryAndRewards();
    VisitShops();
    VisitBuilding();
    VisitProduction();
    VisitPopups();
    VisitContest();
    EXPECT_THAT(gallery.Unseen(), testing::IsEmpty()) << "Add these windows to the gallery";
}

INSTANTIATE_TEST_SUITE_P(, JourneyGallery, testing::ValuesIn(Gallery::Variants()), testing::PrintToStringParamName());

/// The game falls back to English without a word, so the gallery cannot see this on the screen.
TEST(Translations, EveryRowHasEveryLanguage) {
    for (const std::string& file : engine::Assets::List("translations")) {
        for (const std::string& row : engine::Split(engine::Assets::ReadText(file), '\n')) {
            if (row.empty() || row.starts_with('#')) continue;
            auto cells = engine::Split(row, '\t');
            // Empty cells are removed so that a missing translation lowers the count. With two
            // languages a row needs three cells: a key, a tab, one text and a trailing tab leave
            // only two and fail. Doubled tabs between filled cells do no harm.
            std::erase(cells, "");
            // An expectation and not an assertion, so one run lists all the incomplete rows.
            EXPECT_EQ(cells.size(), 1 + engine::Localization::Languages().size()) << file << ": " << row;
        }
    }
}

} // namespace
