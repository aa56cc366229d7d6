/*
 * Plays the contest feature through the game's screens: the invitation, the ticket, orders shipped
 * for points, and the chest at the end. The fixture adds the steps that several tests share to the
 * town that they start from. Time passes by shifting wallClock, so a contest can run out without a
 * real wait. Taps depend on the window that the tap before opened, so their order matters.
 * Balances are read just before an act and compared after it, and a second Launch with
 * SignInAsGuest comes back to the same town.
 */
#include "engine/platform/localization.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_loader.h"
#include "game_ui/contests/rating_window.h"
#include "region_view/markers/order_progress_marker.h"
#include "state/contests/contest_room_manager.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/region/region_manager.h"
#include "state/rewards/rewards_manager.h"
#include "support/town_test.h"
#include "windows/framework/windows_manager.h"

namespace {

constexpr int kDepot = 701;
constexpr Vec2i kDepotCell{0, 1};
// Tests run a contest out by shifting the clock: two halves of 600 seconds, with a look at the
// rating between them, or 1201 seconds in one go.
constexpr int kContestSeconds = 20 * 60;

class JourneyContest : public TownTest {
public:
    std::shared_ptr<ContestRoomManager> Contest() const { return Service<ContestRoomManager>(); }

    // A failed ASSERT here leaves this method and not the test that called it, so a depot that was
    // not built shows up again as a tap that finds nothing.
    void BuildDepot() {
        constexpr int kWood = 11;
        RaiseTownhall();
        ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(kWood, 10)));
        const Vec2i cell = Service<BuildingCoordinatesFunc>()->Get(Middle(kDepotCell)).Absolute;
        ASSERT_TRUE(Await(Service<RegionManager>()->Build(kDepot, cell, 0)).Exists());
    }

    /// Stocks up for every truck at the depot, and taps the nearest one's bubble.
    void OpenAnOrder() {
        const auto queues = Service<OrdersManager>()->Orders()[Own(kDepot)->buildingId]->Current();
        // Every queue's current order is stocked, since the marker tapped below is chosen by its
        // place on the screen and not by its order. Whichever truck it belongs to, the order can
        // then be shipped.
        for (const auto& [id, queue] : queues->Values()) {
            const Order order = queue->Current().Info.value();
            ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(order.itemId, order.amount)));
        }
        const auto fromDepot = [](const Ref<OrderProgressMarker>& marker) {
            return glm::distance(marker->_icon->ScreenRect().Center(), OnScreen(Middle(kDepotCell)));
        };
        Tap(std::ranges::min(engine::Scenes::FindAll<OrderProgressMarker>(), {}, fromDepot)->_icon);
        WaitFor("ContestOrderWindow");
    }

    /// The host's lines, up to the closed chest.
    void HearTheHostOut() {
        for (const char* answer : {"ui_host_go_on", "ui_host_show", "ui_host_hooray", "ui_host_open"})
            Tap(engine::Localization::Translate(answer, answer));
        WaitFor("LootboxWindow");
    }
};

// Starts from JourneyTest and not from TownTest, so the test launches and signs in by itself and
// has no raised townhall.
class JourneyNewTown : public JourneyTest {};

// A contest may be on before a new town can build the depot that its orders need.
TEST_F(JourneyNewTown, TheContestInvitationSaysWhatComesFirst) {
    Launch();
    SignInAsGuest();
    WaitFor("CompetitionsAvalableWindow/ui_contest_needs_townhall");
    EXPECT_TRUE(Reads("level 2"));
    Look("contest-invitation-new-town");
    Tap("ui_contest_got_it");
    WaitUntilGone("CompetitionsAvalableWindow");
}

TEST_F(JourneyContest, ATownThatMayBuildTheDepotIsToldToBuildIt) {
    RaiseTownhall();
    // Two days and a minute, 172,860 seconds. After such a gap the gift window comes first, and it
    // has to be collected before the invitation is waited for.
    wallClock.Shift(48 * 3600 + 60);
    Launch();
    SignInAsGuest();
    Tap("GiftRewardWindow/ui_reward_collect");
    WaitFor("CompetitionsAvalableWindow/ui_contest_needs_depot");
    Tap("ui_contest_got_it");
    WaitUntilGone("CompetitionsAvalableWindow");
}

TEST_F(JourneyContest, FromTheInvitationToTheChest) {
    Tap("ui_hud_contest");
    Look("contest-rules");
    Tap("RatingInfoWindow/Close");
    BuildDepot();

    wallClock.Shift(48 * 3600 + 60);
    Launch();
    SignInAsGuest();
    Tap("GiftRewardWindow/ui_reward_collect");
    WaitFor("CompetitionsAvalableWindow/ui_contest_available");
    Look("contest-invitation");
    Tap("ui_contest_go_to_orders");
    Run(1);
    Look("contest-depot");

    // The cheaper ticket also takes a token, which a video earns.
    Tap("region_contest_join");
    Look("contest-tickets");
    Tap("ui_contest_enter");
    WaitFor("CompetitionsNotActivePointsWindow");
    Look("contest-tokens");
    Tap("CompetitionsNotActivePointsWindow/ui_contest_watch_ad");
    WatchAd();
    Tap("CompetitionsNotActivePointsWindow/Close");
    // Read after the video and just before the second tap on the ticket, so that the difference of
    // 300 below is the ticket's price alone. The first tap bought nothing: it led to the window
    // about tokens.
    const float goldBeforeTicket = Money(CurrencyType::gold);
    Tap("ui_contest_enter");
    WaitUntil("the room opens", [&] { return Contest()->CurrentRoom().Current().Exists(); });
    Run(4);
    Look("contest-running");
    EXPECT_EQ(Money(CurrencyType::gold), goldBeforeTicket - 300);
    EXPECT_EQ(log.Count("competitionsEntered"), 1);

    OpenAnOrder();
    Look("contest-order");
    Tap("ContestOrderWindow/Rating");
    Tap("RatingWindow/Close");
    Tap("ContestOrderWindow/Close");
    constexpr float kWinningPoints = 140;
    // `points` changes only after the body, so the wait inside compares with the score from before
    // this shipment. The loop ends with the first order that brings the score to 140 or more.
    for (float points = 0; points < kWinningPoints; points = Contest()->Points().Current()) {
        OpenAnOrder();
        Tap("ui_order_ship");
        WaitUntil("the order scores", [&] { return Contest()->Points().Current() > points; });
        Run(4);
    }
    wallClock.Shift(kContestSeconds / 2);
    Tap("ui_hud_contest");
    WaitFor("RatingWindow/Juniper");
    Look("contest-rating");
    EXPECT_TRUE(Shows("RatingWindow/" + ToText(Contest()->Points().Current())));

    const float gold = Money(CurrencyType::gold);
    wallClock.Shift(kContestSeconds / 2);
    WaitFor("MonologueWindow");
    Look("contest-host");
    Tap("MonologueWindow/Next");
    Tap("MonologueWindow/Next");
    WaitFor("RatingWorldWindow");
    Run(1);
    Look("contest-place");
    Tap("Zoom");
    Look("contest-final-rating");
    Tap("RatingWorldWindow/Close");
    Tap("MonologueWindow/Next");
    Screenshot("contest-cheer");
    Run(1.5);
    Tap("MonologueWindow/Next");
    WaitFor("LootboxWindow");
    Look("contest-chest");
    for (const char* shot : {"contest-prize-1", "contest-prize-2", "contest-prize-3", "contest-prizes"}) {
        Tap("LootboxWindow/Next");
        Run(0.5);
        Look(shot);
    }
    // All prizes have been shown by now, yet nothing is paid: the balance moves with the next tap,
    // which collects them.
    EXPECT_EQ(Money(CurrencyType::gold), gold);
    Tap("LootboxWindow/Next");

    WaitForRegion();
    Look("contest-over");
    EXPECT_EQ(Money(CurrencyType::gold), gold + 3000);
    EXPECT_EQ(Money(CurrencyType::neut), 10);
    EXPECT_FALSE(Contest()->CurrentRoom().Current().Exists());
    EXPECT_EQ(log.Count("competitionsRewardCollected"), 1);
}

TEST_F(JourneyContest, ATicketRefusedAfterClosingTimeCostsAndReportsNothing) {
    BuildDepot();
    const float gems = Money(CurrencyType::diamond);
    Tap("region_contest_join");
    // The ticket window is already open when the clock moves, so it still offers a ticket for a
    // contest that has closed. The refusal must then leave both the gems and the event log as they
    // were.
    wallClock.Shift(115 * 60);
    Tap(FindAll("ui_contest_enter").back());
    WaitUntilGone("CompetitionsNotEnoughTicketsWindow");
    Look("contest-closed");
    EXPECT_EQ(Money(CurrencyType::diamond), gems);
    EXPECT_EQ(log.Count("competitionsEntered"), 0);
}

TEST_F(JourneyContest, APlaceOutsideThePrizeTableWinsNothing) {
    const auto rating = Service<WindowsManager>()->Spawn<RatingWindow>();
    // One window is initialised again for each row, and the winning place stands in the middle, so
    // a prize left on show from place 1 would be caught at place 99.
    for (const auto& [place, wins] : {std::pair{-1, false}, {1, true}, {99, false}}) {
        rating->Init({.roomId = 1, .contestType = 1}, {{.nickname = "Ann", .place = place}}, [] {});
        Run(0.5);
        EXPECT_EQ(Shows("RatingWindow/3000"), wins) << place;
    }
}

TEST_F(JourneyContest, APrizeOutlastsARestartAndARefusedCollection) {
    ASSERT_TRUE(Await(Contest()->Enter(1)));
    const float gold = Money(CurrencyType::gold);
    wallClock.Shift(kContestSeconds + 1);
    WaitFor("MonologueWindow");
    Service<ISceneLoader>()->Load(SceneType::Init);
    EXPECT_FALSE(RunUntil([&] { return Shows("RatingWorldWindow") || Shows("LootboxWindow"); }, 5));

    HearTheHostOut();
    // Three taps stop one short of collecting. The fourth comes after the session has ended, so it
    // is the one refused, and the prize has to be offered again after the next launch.
    for (int tap = 0; tap < 3; ++tap) Tap("LootboxWindow/Next");
    EndSessionUnnoticed();
    Tap("LootboxWindow/Next");
    WaitUntilGone("LootboxWindow");
    EXPECT_EQ(log.Count("competitionsRewardCollected"), 0);

    Launch();
    SignInAsGuest();
    HearTheHostOut();
    for (int tap = 0; tap < 4; ++tap) Tap("LootboxWindow/Next");
    WaitForRegion();
    EXPECT_EQ(Money(CurrencyType::gold), gold + 400);
}

} // namespace
