/*
 * Plays the minigame's windows as a player would, by tapping named nodes, and checks the purses,
 * the board and the windows on show after each stretch. Each journey starts the game in a chosen
 * castle, brings purse and board to a known state, and then taps its way on. The two kill journeys
 * gather snapshots in `kills` while a purchase or a landing is under way, then start the game
 * again from each one and expect the same totals. One plain test checks price arithmetic without
 * starting the game.
 */
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/localization.h"
#include "engine/platform/screen.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/cards/income_multiplicator.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/save/level.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/audio/audio_settings.h"
#include "minigame/ui/cards/cards_ui.h"
#include "minigame/ui/cards/context_buy_window.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/hud/game_window.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/store/free_timeskip.h"
#include "minigame/ui/time/income_multiplicator_window.h"
#include "services/purchases/store_purchaser.h"
#include "support/emberfold_test.h"

namespace {

using namespace Emberfold;
using enum Money::CurrencyType;

constexpr int kHour = 3600;
constexpr CardSignature kCrow{CardType::CrowOrderIncome, CardRarity::Common};

class JourneyEmberfoldWindows : public EmberfoldTest {
protected:
    void StartInCastle(int number) {
        StartEmberfold();
        GoToCastle(number);
    }

    static int Purse(Money::CurrencyType type) { return Emberfold::Currency::GetValue(type).ToInt(); }
    // Adds to the purse rather than setting it. For an exact balance, callers pass the wanted
    // amount less `Purse(type)`, which may be negative.
    static void Give(Money::CurrencyType type, int amount) { Emberfold::Currency::AddTo(type, amount); }
    // Deals exactly the health that is left, so one blow is enough however much the target has.
    static void Break(Destructable& target) { target.TakeDamage(target.Health()); }
    static int LevelOf(CardSignature card) { return CardsInventory::Instance()->GetCardData(card).value().Level; }

    // The window must first appear, so a show that never starts fails too. Each round taps
    // "Continue" only if it is there, then lets half a second pass; after 40 rounds, 20 seconds,
    // the assertion gives up. An ASSERT in a helper leaves only the helper, so the calling test
    // still runs on.
    void TapThrough(std::string_view window) {
        WaitFor(window);
        for (int taps = 0; Shows(window); ++taps) {
            ASSERT_LT(taps, 40);
            if (Shows("Continue")) Tap("Continue");
            Run(0.5);
        }
    }

    // Returns while the video is still playing, so that a test can close a window or stop the
    // server before it calls `FinishAd`.
    void StartAd(std::string_view button) {
        WaitUntil("an ad is ready", Ad::Ready);
        Tap(button);
        WaitFor("TestVideo");
    }

    // Lets the video run out by itself, then gives its result two frames to reach the game.
    void FinishAd() {
        WaitUntilGone("TestVideo");
        Step(2);
    }

    /// What a kill at this moment would leave: the phone's data folder and the server's world as they stand.
    void TakeKill() { kills.push_back(Keep()); }

    /// Starts the phone again, from such a moment or as it stands, with the store's payments delivered, and goes in.
    void WakeFrom(const std::optional<Moment>& kill = {}) {
        // With a moment, the folders go back to what they held then, as after a kill. Without one
        // the engine is stopped in the ordinary way, so the start that follows is one after a
        // quit.
        if (kill) {
            Restore(*kill);
        } else {
            StopEngine();
        }
        Launch();
        WaitForRegion();
        // Waited for before going in, so that totals are not counted before the store is up to
        // hand over a payment it still holds.
        WaitUntil("the store is ready", [&] { return Service<StorePurchaser>()->Inited(); });
        EnterEmberfold();
        Step(2);
    }

    /// What the store still holds of a device's payments.
    int HeldPayments(const std::string& device) const {
        const auto file = folder.Path() / device / "pending-purchases.json";
        return std::filesystem::exists(file) ? static_cast<int>(Json::Parse(engine::ReadFile(file)).Items().size()) : 0;
    }

    /// Fills every free cell of the castle's first rows, so that the nest has no room.
    std::vector<Ref<CellObject>> FillAroundTheNest() {
        // Holds only the rocks placed here: cells already taken are skipped, so destroying the
        // list leaves the castle's own pieces alone.
        std::vector<Ref<CellObject>> rocks;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (!At({x, y})) rocks.push_back(Place(ContentType::ImmortalRock1x1, {x, y}));
            }
        }
        return rocks;
    }

    // In the order taken, so the index in a failure's trace tells which moment went wrong. The
    // framework makes a new fixture for each test, so it starts empty.
    std::vector<Moment> kills;
};

TEST_F(JourneyEmberfoldWindows, TheHudOpensItsFeaturesCastleByCastle) {
    StartInCastle(3);
    const auto hud = UI::Window::Get<Emberfold::GameWindow>();
    const auto storeIsOpen = [&] { return hud->_shopButton.As<ui::Button>()->Interactable(); };
    Look("emberfold-hud-locked");
    // Passes only if all three are still locked; a single open feature makes the whole expression
    // true.
    EXPECT_FALSE(storeIsOpen() || hud->ShuffleButton().Active() || hud->CardsButton().Unlocked());

    GoToCastle(4);
    Step();
    EXPECT_TRUE(storeIsOpen());
    EXPECT_FALSE(hud->ShuffleButton().Active());
    // Breaking comes before activating, since the last entry of `Mine::All()` is taken only
    // afterwards. The shuffle button is expected once that mine is active.
    Break(*CellObject::Find<MineContainer>()->_destructable);
    Mine::All().back()->Activate();
    EXPECT_TRUE(hud->ShuffleButton().Active());

    CardsInventory::Instance()->AddSubcards(kCrow, 2);
    // Two subcards alone do not suffice: this card's first upgrade also takes 20 scales, so the
    // mark may appear only after both are held.
    EXPECT_FALSE(hud->CardsButton().ReadyToUp());
    Give(Scales, 20);
    EXPECT_TRUE(hud->CardsButton().ReadyToUp());
    Look("emberfold-hud");

    Tap("Exit");
    WaitForRegion();
}

TEST_F(JourneyEmberfoldWindows, CrystalsAreBoughtAndSpentInTheStore) {
    StartInCastle(4);
    // One crystal short of the Silver chest's 60, so the first attempt must be refused and leave
    // all 59.
    Give(Crystals, 59 - Purse(Crystals));
    Tap("emberfold_store");
    Look("emberfold-store");
    Tap("Silver/Buy");
    Look("emberfold-store-chest");
    Tap("emberfold_buy");
    Look("emberfold-no-crystals");
    EXPECT_EQ(Purse(Crystals), 59);

    Tap("emberfold_go_to_store");
    Look("emberfold-store-crystals");
    // Going on to the crystals must have closed the chest's own window.
    EXPECT_FALSE(Shows("StoreBuyChestWindow"));
    Tap("CristalsSet1/Buy");
    Tap("standin_buy");
    // 59 and the set's 80 make 139. The payment arrives some frames after the tap, hence the wait.
    WaitUntil("the crystals arrive", [] { return Purse(Crystals) == 139; });

    Tap("Silver/Buy");
    Tap("emberfold_buy");
    Look("emberfold-chest-closed");
    // Paid for and credited at once; the opening only shows it.
    EXPECT_EQ(Purse(Crystals), 79);
    // Read before the chest is tapped through and compared again after it, so that a show which
    // credited the scales a second time would be caught.
    const int scales = Purse(Scales);
    EXPECT_GT(scales, 0);
    Tap("Continue");
    Run(0.8);
    Look("emberfold-chest-scales");
    Tap("Continue");
    Look("emberfold-chest-card");
    while (!Shows("emberfold_you_got")) Tap("Continue");
    Look("emberfold-chest-total");
    TapThrough("LootboxOpenWindow");
    EXPECT_EQ(Purse(Scales), scales);

    Tap("Offer");
    Look("emberfold-offer");
    Tap("OfferWindow/Buy");
    Tap("standin_buy");
    WaitUntilGone("OfferWindow");
    // The 79 left after the chest and the offer's 300.
    EXPECT_EQ(Purse(Crystals), 379);
}

TEST_F(JourneyEmberfoldWindows, AnHourglassIsSoldOnlyWhenItHasRoomAndThenSkipsTime) {
    StartInCastle(4);
    // Exactly the small hourglass's price, so a purchase that goes through leaves nothing and a
    // refused one leaves 15.
    Give(Crystals, 15 - Purse(Crystals));
    StoreFreeTimeskipCounter::Add(1);
    const auto rocks = FillAroundTheNest();
    Tap("emberfold_store");
    // The free hourglass is tried on the full board as well; the gift count must still be 1
    // afterwards, just as the crystals must still be 15.
    Tap("FreeTimeskip");
    Tap("Small Hourglass/Buy");
    Tap("emberfold_buy");
    Look("emberfold-store-no-room");
    EXPECT_EQ(Purse(Crystals), 15);
    EXPECT_EQ(StoreFreeTimeskipCounter::Count(), 1);

    // The purchase window has stayed open, so the same button is tapped again and only the room on
    // the board has changed.
    for (const auto& rock : rocks) Board::Instance()->DestroyObject(*rock);
    Tap("emberfold_buy");
    WaitUntilGone("StoreWindow");
    EXPECT_EQ(Purse(Crystals), 0);

    const auto hourglass = CellObject::Find<TimeskipDrop>();
    // How many of the first mine's cycles fit into the hourglass's time, times what one cycle
    // earns. Worked out before the drag, while the hourglass still lies on the board.
    const BigInteger expected =
        hourglass->Time() / Mine::All().front()->CycleTimeMS() * Mine::All().front()->GetIncome();
    DragCell(hourglass->BoardOrigin(), Mine::All().front()->BoardOrigin());
    Run(1.5);
    Look("emberfold-timeskip");
    // Read just before collecting, so that gold earned during the animation does not count towards
    // the skip.
    const BigInteger before = EmberfoldTest::Gold();
    Tap("emberfold_collect");
    // At least, not exactly: the mines may earn a little of their own in between.
    EXPECT_GE(EmberfoldTest::Gold() - before, expected);
}

TEST_F(JourneyEmberfoldWindows, AKillInThePurchasesFramesNeitherLosesNorDoublesTheOffer) {
    StartInCastle(4);
    // The castle's prize, out of the way of the starts to come.
    LeaveEmberfold();
    EnterEmberfold();
    // The totals before the purchase, against which every later start is measured.
    const int crystals = Purse(Crystals), scales = Purse(Scales);
    const int hourglasses = Roster<TimeskipDrop>::Count();
    // When the store has handed the payment over, and half-way through its grant.
    const auto delivered = Service<StorePurchaser>()->OnProcessPurchase().Subscribe([&] { TakeKill(); });
    Purchaser::Purchased().Add([&](const IAPProduct&) { TakeKill(); });
    Tap("emberfold_store");
    Tap("Offer");
    Tap("OfferWindow/Buy");
    Tap("standin_buy");
    WaitUntilGone("OfferWindow");
    // Each pass keeps the folders before it steps, so the first moment is the one in which the
    // offer's window has just gone. With the two kept by the subscriptions this makes the four
    // asserted below.
    for (int frame = 0; frame < 2; ++frame) {
        TakeKill();
        Step();
    }
    delivered.Dispose();
    ASSERT_EQ(kills.size(), 4);
    // The store no longer holds the payment, so a later start has nothing to be handed again.
    EXPECT_EQ(HeldPayments("phone"), 0);

    for (size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(Format("kill {0}", kill));
        // All four moments must lead to the same totals. Where the grant was already saved it must
        // not come twice; where it was not, this start must bring it.
        WakeFrom(kills[kill]);
        EXPECT_EQ(Purse(Crystals), crystals + 300);
        EXPECT_EQ(Purse(Scales), scales + 1000);
        EXPECT_EQ(Roster<TimeskipDrop>::Count(), hourglasses + 1);
        EXPECT_EQ(HeldPayments("phone"), 0);
        // Once is all.
        WakeFrom();
        EXPECT_EQ(Purse(Crystals), crystals + 300);
        EXPECT_EQ(Roster<TimeskipDrop>::Count(), hourglasses + 1);
    }
}

TEST_F(JourneyEmberfoldWindows, AnHourglassWithoutRoomWaitsByTheNestThroughAQuitAndAKill) {
    StartInCastle(4);
    const int hourglasses = Roster<TimeskipDrop>::Count();
    // The returned rocks are not needed here; the one to remove is found later by its cell.
    FillAroundTheNest();
    const int crystals = Purse(Crystals);
    Tap("emberfold_store");
    Tap("Offer");
    Tap("OfferWindow/Buy");
    Tap("standin_buy");
    WaitUntilGone("OfferWindow");
    Tap("StoreWindow/Close");
    Step(2);
    // The crystals are paid at once although the hourglass finds no cell: a full board holds back
    // only the piece, not the rest of the offer.
    EXPECT_EQ(Purse(Crystals), crystals + 300);
    EXPECT_EQ(Roster<TimeskipDrop>::Count(), hourglasses);
    WaitFor("WaitingRewards");
    Look("emberfold-reward-waiting");

    StopEngine();
    Launch();
    EnterEmberfold();
    EXPECT_EQ(Purse(Crystals), crystals + 300);
    EXPECT_EQ(Roster<TimeskipDrop>::Count(), hourglasses);
    EXPECT_TRUE(Shows("WaitingRewards"));

    // Killed in the frame in which a cell comes free and the hourglass lands, or just after it.
    SaveLoadData::Level::Instance()->WaitingChanged.Add([&] { TakeKill(); });
    const auto nest = CellObject::Find<EggSpawner>();
    // The spawn zone holds offsets from the nest's origin, so the sum is a cell of the board.
    // Freeing the first of them is enough for the hourglass to land.
    const auto rock = At(nest->BoardOrigin() + nest->_spawnZone.front());
    ASSERT_EQ(rock->ContentType(), ContentType::ImmortalRock1x1);
    Board::Instance()->DestroyObject(*rock);
    Step();
    TakeKill();
    EXPECT_EQ(Roster<TimeskipDrop>::Count(), hourglasses + 1);
    EXPECT_FALSE(Shows("WaitingRewards"));
    // One from the change of the waiting list and one from after the step. More would mean that
    // the list changed more than once.
    ASSERT_EQ(kills.size(), 2);

    for (size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(Format("kill {0}", kill));
        WakeFrom(kills[kill]);
        // The hourglass may be in either place but only in one: still waiting, the board has its
        // old count and the sum is one more; landed, the list is empty and the board has the extra
        // one.
        const auto waiting = static_cast<int>(SaveLoadData::Level::Instance()->Waiting().size());
        EXPECT_EQ(Roster<TimeskipDrop>::Count() + waiting, hourglasses + 1);
        EXPECT_EQ(Shows("WaitingRewards"), waiting > 0);
        EXPECT_EQ(Purse(Crystals), crystals + 300);
    }
}

TEST_F(JourneyEmberfoldWindows, TheLastFreeChestTakesAnAd) {
    StartInCastle(4);
    Tap("emberfold_store");
    Tap("FreeLootbox");
    Look("emberfold-free-chest");
    // Two of the chests open without an ad; the one after them is the last and asks for a video.
    for (int chest = 0; chest < 2; ++chest) {
        Tap("emberfold_open_free");
        TapThrough("LootboxOpenWindow");
    }
    // A video that fails still pays.
    log.Allow("OnRewardedVideoShowFailed");
    StartAd("emberfold_open_for_ad");
    // Closing the video ends it early, which the game logs as a failed show, and the chest must
    // open all the same.
    Tap("TestVideo/Close");
    TapThrough("LootboxOpenWindow");
    EXPECT_TRUE(Shows("emberfold_no_free_chest"));
    // Four hours later a chest can be had again, and once more for an ad.
    Pass(4 * kHour);
    EXPECT_TRUE(Shows("emberfold_open_for_ad"));
}

TEST_F(JourneyEmberfoldWindows, ACardIsUpgradedOnceWhatItLacksHasBeenBought) {
    StartInCastle(3);
    CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 9);
    CardsInventory::Instance()->AddSubcards(kCrow, 1);
    Give(Scales, 3);
    // Exactly what is lacking costs: the upgrade takes 20 scales and 3 are held, so 17 at a
    // sixteenth of a crystal come to 1.0625, rounded up to 2, and the missing common subcard costs
    // the third crystal.
    Give(Crystals, 3 - Purse(Crystals));
    Tap("emberfold_cards");
    Look("emberfold-cards");
    Tap("Crow Order");
    Look("emberfold-card-info");

    // One subcard, and 17 scales at 16 to the crystal.
    Tap("emberfold_upgrade");
    Look("emberfold-context-buy");
    Tap("emberfold_buy");
    EXPECT_EQ(Purse(Crystals), 0);
    // The 3 held and the 17 bought. Buying only fills the gap; the upgrade itself takes a second
    // tap and spends them.
    EXPECT_EQ(Purse(Scales), 20);

    Tap("emberfold_upgrade");
    Tap("Continue");
    Run(1.5);
    Look("emberfold-card-upgrade");
    EXPECT_EQ(LevelOf(kCrow), 2);
    EXPECT_EQ(Purse(Scales), 0);
    Tap("Continue");

    // Now both purses are empty, so the purchase cannot be paid and leads to the store. Closing
    // the store must leave nothing bought.
    Tap("emberfold_upgrade");
    Tap("emberfold_buy");
    Tap("emberfold_go_to_store");
    Tap("StoreWindow/Close");
    EXPECT_EQ(Purse(Scales), 0);
}

TEST(EmberfoldContextPrices, FollowRarityAndRoundScalesUp) {
    // The rate 0.0625 is 1/16, which a float holds exactly, so 16 scales cost 1 and do not slip up
    // to 2. 15 give 0.9375 and cost 1, 17 give 1.0625 and cost 2, 100 give 6.25 and cost 7.
    for (const auto [scales, price] : {std::pair(0, 0), {15, 1}, {16, 1}, {17, 2}, {100, 7}}) {
        EXPECT_EQ(ContextBuyWindow::WalletDemand(Scales, scales, 0.0625f).GetPrice(), price);
    }
    // Three rare subcards at 250 each.
    EXPECT_EQ(ContextBuyWindow::SubcardsDemand({{}, CardRarity::Rare}, 3).GetPrice(), 750);
    // The product would not fit an int, so the price must stop at the largest one instead of
    // wrapping round to a small or negative sum.
    EXPECT_EQ(ContextBuyWindow::SubcardsDemand({{}, CardRarity::Legendary}, INT32_MAX).GetPrice(), INT32_MAX);
}

TEST_F(JourneyEmberfoldWindows, AGateLetsNobodyThroughBeforeItsBastionsAreTaken) {
    StartInCastle(5);
    // Kept as a cell, by which the gate is found again further down.
    const Vec2i gateCell = CellObject::Find<Gate>()->BoardOrigin();
    TapCell(gateCell);
    Look("emberfold-gate-closed");
    Tap("Close");
    TapCell(CellObject::Find<MineContainer>()->BoardOrigin());
    Look("emberfold-side-castle");
    EXPECT_FALSE(Shows("emberfold_raise_banner"));
    Tap("Close");

    Break(*At<Gate>(gateCell)->_destructable);
    // The broken gate shows its opened form, but with the side castles still standing it offers
    // only the blocked text.
    Tap("OpenedGateUI");
    EXPECT_TRUE(Shows("emberfold_gate_blocked"));
    EXPECT_FALSE(Shows("emberfold_gate_pass"));
    Tap("Close");

    // The castles are broken before `Mine::All()` is walked, so that the mines found there once
    // they have fallen are activated too.
    for (const auto& castle : CellObject::FindAll<MineContainer>()) Break(*castle->_destructable);
    for (const auto& mine : Mine::All()) mine->Activate();
    Tap("OpenedGateUI");
    Tap("emberfold_gate_pass");
    TapThrough("LootboxOpenWindow");
    // Passing through uses up the opened gate, and the scales come from its chest.
    EXPECT_EQ(GateOpened::Total(), 0);
    EXPECT_GT(Purse(Scales), 0);
}

TEST_F(JourneyEmberfoldWindows, TheFinalGateLeadsOnAfterItsCardsAndChest) {
    StartInCastle(1);
    TapCell(CellObject::Find<GigaGate>()->BoardOrigin());
    Look("emberfold-exit-closed");
    Tap("Close");
    Break(*CellObject::Find<GigaGate>()->_destructable);
    Tap("GigaGateOpenedUI");
    Tap("emberfold_exit_go");
    // The opening goes on without its window.
    Tap("Close");
    Tap("Continue");
    Look("emberfold-new-cards");
    // Still the first castle while the new cards are on show: the level moves on only with the
    // claim.
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 1);
    // Empty until the claim, then whether the chest's window was still there. Comparing with false
    // thus fails both when the claim never came and when it came too early. The handler shares
    // ownership, so it stays valid even if the event outlives this test's locals.
    const auto chestShownAtClaim = std::make_shared<std::optional<bool>>();
    GigaGateOpened::LevelClaimed().Add(
        [chestShownAtClaim] { *chestShownAtClaim = UI::Window::Contains<LootboxOpenWindow>(); });
    TapThrough("GigaGateOpenedClaimWindow");
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 2);
    // The castle is claimed once the final chest's window has closed.
    EXPECT_EQ(*chestShownAtClaim, false);
    EXPECT_GT(CardsInventory::Instance()->FindedCardsCount(), 0);
}

TEST_F(JourneyEmberfoldWindows, TheShufflePaysOneCardForEachSpin) {
    StartInCastle(5);
    // A card may pay scales, crystals or a piece on the board. The sum of all three rises
    // whichever is drawn, so the test need not know the draw.
    const auto holdings = [] { return Purse(Scales) + Purse(Crystals) + Roster<CellObject>::Count(); };
    const int before = holdings();
    Tap("emberfold_shuffle");
    Look("emberfold-shuffle");
    Tap("emberfold_spin_free");
    Run(1);
    Screenshot("emberfold-shuffle-flight");
    WaitFor("Choose a card");
    Tap("ShuffleCard");
    Run(0.4);
    Screenshot("emberfold-shuffle-picked");
    WaitFor("AdSpin");
    EXPECT_GT(holdings(), before);
    EXPECT_TRUE(Shows("5/5"));
    EXPECT_FALSE(Shows("emberfold_spin_free"));

    StartAd("AdSpin");
    FinishAd();
    // The ad's spin comes out of the five shown above.
    EXPECT_EQ(ShuffleTimer::Spins(), 4);

    Tap("ShuffleCard");
    StartAd("AdSpin");
    // The window goes while the second video plays. With no deck left to spin, the ad's end must
    // take no spin: the count stays at 4.
    UI::Window::Destroy<ShuffleWindow>();
    FinishAd();
    EXPECT_EQ(ShuffleTimer::Spins(), 4);
}

TEST_F(JourneyEmberfoldWindows, AShuffleClosedWhileItsCardTurnsPaysThatCard) {
    StartInCastle(5);
    const auto holdings = [] { return Purse(Scales) + Purse(Crystals) + Roster<CellObject>::Count(); };
    Tap("emberfold_shuffle");
    Tap("emberfold_spin_free");
    WaitFor("Choose a card");
    // Taken after the spin and before the pick, so the rise can come only from the card that is
    // turning when the window closes.
    const int before = holdings();
    Tap("ShuffleCard");
    Tap("Close");
    Run(1);
    EXPECT_GT(holdings(), before);
    EXPECT_FALSE(Shows("ShuffleCard"));
}

TEST_F(JourneyEmberfoldWindows, TheBoosterGrowsByAdsUpToItsLimit) {
    StartInCastle(4);
    Tap("emberfold_boost");
    StartAd("Watch Ad");
    FinishAd();
    Look("emberfold-booster");

    // The fill follows the boost from a quarter to a half by one smoothing step a frame, and the ad's result, which
    // sets the window up again, adds none.
    const auto window = UI::Window::Get<IncomeMultiplicatorWindow>();
    StartAd("Add 3h");
    float settled = 0;
    // Remembers the fill of each frame until the boost's time jumps from about three hours to six.
    // The frame that crosses five hours returns before reading, so `settled` is the last fill from
    // before the result.
    ASSERT_TRUE(RunUntil([&] {
        if (IncomeMultiplicator::GetTimeLeft() > 5 * kHour * 1000) return true;
        settled = window->_fill->FillAmount();
        return false;
    }));
    Step();
    // Two frames: the one that brought the result, and the next.
    const float target =
        Emberfold::BigIntegerExtentions::Normalize(IncomeMultiplicator::GetTimeLeft(), 12 * kHour * 1000);
    // The fill was at rest, so the smoothing starts without velocity. The loop repeats the
    // window's own step for the two frames; a third step from setting the window up again would
    // miss the tolerance.
    float expected = settled, velocity = 0;
    for (int frame = 0; frame < 2; ++frame) {
        expected = engine::SmoothDamp(expected, target, velocity, window->_fillSmooth, kFrameSeconds);
    }
    EXPECT_NEAR(window->_fill->FillAmount(), expected, 1e-4);

    StartAd("Add 3h");
    // Unlike a spin, the boost does not need its window: the three hours must still be added, six
    // and three making nine. The tolerance of 60 seconds covers the time that runs off meanwhile.
    UI::Window::Destroy<IncomeMultiplicatorWindow>();
    FinishAd();
    EXPECT_NEAR(IncomeMultiplicator::GetTimeLeft().ToDouble() / 1000, 9 * kHour, 60);

    // Ten hours now; another three would pass the twelve, so the ad must no longer be offered.
    IncomeMultiplicator::AddTime(kHour * 1000);
    Tap("emberfold_boost");
    EXPECT_TRUE(Shows("emberfold_boost_full"));
    EXPECT_FALSE(FindAll("ShowAd").front().As<ui::Button>()->Interactable());
}

TEST_F(JourneyEmberfoldWindows, AnAdDoublesTheGoldOfALongAbsence) {
    StartInCastle(4);
    // Leaves, moves the wall clock on and goes in again; returns the gold that the return has set
    // aside, not yet in the purse.
    const auto comeBackAfter = [&](int seconds) {
        LeaveEmberfold();
        wallClock.Shift(seconds);
        EnterEmberfold();
        return Emberfold::Currency::Get(Money::CurrencyType::Gold)->Buffer().ToInt();
    };
    // Ten minutes away are too short to earn anything or to open the window.
    EXPECT_EQ(comeBackAfter(600), 0);
    EXPECT_FALSE(Shows("ReturnWindow"));

    // Initialised from left to right, so `before` is the purse after the return but before the
    // doubled gold is collected.
    const int earned = comeBackAfter(2 * kHour), before = EmberfoldTest::Gold().ToInt();
    Look("emberfold-return");
    EXPECT_TRUE(Shows("You were offline for: 2h"));
    StartAd("emberfold_double");
    FinishAd();
    // Within a fiftieth of the single earnings: for 1000 earned, between 1980 and 2020 must
    // arrive.
    EXPECT_NEAR(EmberfoldTest::Gold().ToInt() - before, 2 * earned, earned / 50);
}

TEST_F(JourneyEmberfoldWindows, TheTallestWindowsFitAShortScreenInSpanish) {
    StartInCastle(5);
    engine::Screen::Resize({540, 960});
    engine::Localization::SetLanguage("Spanish");
    Look("emberfold-short-hud");
    const auto lookAndClose = [&](const std::string& name) {
        Look("emberfold-short-" + name);
        Tap("Close");
    };

    // These windows are opened directly through `Screens`, without the taps on the board that
    // would normally lead to them.
    Screens::Instance()->GateWindowForClosed(*CellObject::Find<Gate>());
    lookAndClose("gate");
    // A castle has to fall first, so that the last mine is one the automate window can be shown
    // for.
    Break(*CellObject::FindAll<MineContainer>().back()->_destructable);
    Screens::Instance()->SideCastleAutomateWindow(*Mine::All().back());
    lookAndClose("automate");
    for (const std::string feature : {"shuffle", "store", "boost"}) {
        Tap("emberfold_" + feature);
        lookAndClose(feature);
    }

    // Left to the end because the chest is not closed by "Close" like the others but is tapped on
    // to its total.
    Screens::Instance()->LootboxOpenWindow(Emberfold::LootboxType::Royal);
    while (!Shows("emberfold_you_got")) Tap("Continue");
    Look("emberfold-short-chest");
}

TEST_F(JourneyEmberfoldWindows, ATallScreenLowersTheTopBarAndLengthensTheCards) {
    StartInCastle(5);
    CardsInventory::Instance()->AddSubcards(kCrow, 1);
    Tap("emberfold_cards");
    WaitFor("CardsUI");
    // In pixels. The y axis runs upwards, so the button's upper edge is `max.y` and the gap is
    // what remains to the screen's height.
    const auto topGap = [&] { return engine::Screen::Size().y - FindAll("Settings").front()->ScreenRect().max.y; };
    const auto cardHeight = [] {
        const auto crow = UI::Window::Get<CardsUI>()->GetUnit(kCrow);
        return ui::BoxOf(crow->Node()).ActualSize().y;
    };
    // Both in layout units, which are half a pixel on these screens of 540 pixels' width.
    for (const auto& [height, gap, card] : {std::tuple(960, 24.f, 404.f), {1260, 24 + 0.025f * 2520, 470.f}}) {
        engine::Screen::Resize({540, height});
        // Lets the layout follow the new size before anything is measured.
        Step(2);
        // The gap is doubled from pixels to layout units; the card's height is in them already. At
        // 1260 pixels, 2520 units, the bar comes down by a fortieth of the height: 24 and 63 make
        // 87.
        EXPECT_NEAR(topGap() * 2, gap, 1) << height;
        EXPECT_NEAR(cardHeight(), card, 1) << height;
    }
}

TEST_F(JourneyEmberfoldWindows, SettingsKeepTheVolumesAndReachSupport) {
    StartInCastle(1);
    Tap("Settings");
    Look("emberfold-settings");
    const engine::Rect slider = FindAll("MusicVolume").front()->ScreenRect();
    // Ends a tenth of the slider's width beyond its left end, so the value must stop at the
    // minimum.
    Drag(slider.Center(), slider.At({-0.1f, 0.5f}));
    EXPECT_EQ(AudioSettings::GetVolume(AudioSettings::MixerGroup::Music), AudioSettings::Minimum);
    // The other group keeps its volume, so the slider moved the music alone.
    EXPECT_EQ(AudioSettings::GetVolume(AudioSettings::MixerGroup::MenuSFX), 0.75f);

    // The whole id is a guest's password.
    const std::string id = engine::Device::UniqueIdentifier().substr(0, 8);
    EXPECT_TRUE(Shows(id));
    Tap("CopyInfo");
    EXPECT_THAT(engine::Device::Clipboard(), testing::StartsWith("userID: " + id + ", v"));

    std::string link;
    // Added before the tap, since the address is caught as it is opened.
    engine::Device::UrlOpened().Add([&](std::string_view url) { link = url; });
    Tap("emberfold_support");
    EXPECT_THAT(link, testing::AllOf(testing::StartsWith("mailto:"), testing::EndsWith("Support")));
}

TEST_F(JourneyEmberfoldWindows, WithoutAConnectionAnAdLeadsToAReloadThatPlaysOn) {
    log.Allow("ConnectFailed");
    StartInCastle(4);
    Give(Crystals, 7);
    const int crystals = Purse(Crystals);
    // A handle that turns false once this game is destroyed. The wait below relies on it: without
    // `!game`, the old instance, still there and inited, would pass for the new one.
    const auto game = Game::Instance();
    Tap("emberfold_boost");
    StopServer();
    StartAd("Watch Ad");
    WaitFor("NoInternetWindow");
    // The link is back before the video ends, but the window stays, and the way on is still its
    // reload.
    StartServer();
    FinishAd();
    Look("emberfold-no-internet");

    Tap("emberfold_reload");
    WaitUntil("the game is entered again", [&] { return !game && Game::Instance() && Game::Instance()->Inited(); });
    // The reload has made a new game, so the tutorials have to be switched off again before the
    // taps that follow.
    Screens::Instance()->DisableTutorials();
    Tap("emberfold_store");
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 4);
    // Castle and purse must come through the reload as they were before the connection was lost.
    EXPECT_EQ(Purse(Crystals), crystals);
}

} // namespace
