#include "support/emberfold_test.h"
#include "engine/platform/application.h"
#include "engine/platform/database.h"
#include "foundation/storage/prefs_extra.h"
#include "foundation/timing/time_utils.h"
#include "game_ui/dragons/dragons_reward_window.h"
#include "minigame/model/camera/camera_mover.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/cards/player_stats.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/drops/currency_drop.h"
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
#include "minigame/model/spell/spell_caster.h"
#include "minigame/ui/windows/window.h"
#include "standins/server/player.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "state/dragons/dragons_save_manager.h"
#include "support/emberfold_player.h"

namespace {

using namespace Emberfold;
using SaveLoadData::Level;

constexpr double kHour = 3600;

class JourneyEmberfold : public EmberfoldTest {
    bool _drop = false;

protected:
    /// What stands where and at what level, without what the passing of time brings.
    static std::string Layout() {
        std::string layout = Level::Instance()->LevelName();
        for (const auto& piece : Roster<CellObject>::All()) {
            if (piece->ContentType() == ContentType::EggSurprize) continue;
            const auto levelable = piece->Node().Get<ILevelable>();
            layout += Format("\n{0} {1} {2}", piece->ContentType(), V2(piece->Configuration().BoardOrigin()).ToString(),
                             levelable ? levelable->GetLevel() : 0);
        }
        return layout;
    }

    /// With what a return window is still holding back.
    static int Earned() {
        const auto gold = Currency::Get(Money::CurrencyType::Gold);
        return (gold->Value() + gold->Buffer()).ToInt();
    }

    static void Break(Destructable& target) { target.TakeDamage(target.Health()); }

    void Relaunch(double secondsAway = 0) {
        StopEngine();
        wallClock.Shift(secondsAway);
        Launch();
        EnterEmberfold();
    }

    /// Signs in on a new device as the guest of the first one.
    void LaunchTablet() {
        StopEngine();
        LaunchTwin();
    }

    /// Something to recognise a save by, uploaded on the way out.
    std::string PlayAndUpload() {
        StartEmberfold();
        GoToCastle(2);
        Place(ContentType::Dragon, {5, 2}, 4);
        CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 7);
        const std::string layout = Layout();
        LeaveEmberfold();
        return layout;
    }

    static std::string Cards() { return ToJson(CardsInventory::Instance()->GetData()).Dump(); }

    /// The device goes in and finds this castle and these cards.
    void ExpectOn(std::string_view device, int castle, const std::string& cards) {
        Launch(device);
        EnterEmberfold();
        EXPECT_EQ(Game::CurrentLevelHumanIndex(), castle) << device;
        EXPECT_EQ(Cards(), cards) << device;
    }
    static int Purse(Money::CurrencyType type) { return Currency::GetValue(type).ToInt(); }

    /// The player switches away, which uploads the save unless that was done within a quarter of an hour.
    void LoseFocus() {
        engine::Application::SetFocused(false);
        Run(0.5);
        engine::Application::SetFocused(true);
        Step();
    }

    /// Castles that the server has counted and no prize has paid for.
    int CountedCastles() { return CountedCastles(Service<LoginManager>()->Login().Current().UserId); }
    int CountedCastles(int userId) {
        const auto rows = engine::Database(folder.Path() / "server" / "server.db")
                              .Run("SELECT json FROM records WHERE kind = 'player' AND id = ?", {userId});
        return FromJson<standins::Player>(Json::Parse(std::get<std::string>(rows.at(0)[0]))).dragons.unclaimedLevels;
    }

    /// Buys a Silver chest and opens it; the cards that it ends with.
    std::string BuySilverChestsCards() {
        BuySilverChest();
        return Cards();
    }

    /// Puts a save into the server's store, as another device's upload would.
    void WriteServerDragonsSave(int userId, const Json& save) {
        engine::Database(folder.Path() / "server" / "server.db")
            .Run("REPLACE INTO dragons_saves VALUES (?, ?)", {int64_t{userId}, save.Dump()});
    }

    int UserId() const { return Service<LoginManager>()->Login().Current().UserId; }

    /// What the tablet's visit uploaded, and the cards it ended with.
    struct Visit {
        Json upload;
        std::string cards;
    };
    /// The phone takes this castle and uploads; the tablet takes the next one and 8 cards. The server is given the
    /// phone's copy back, as if the tablet had not yet been played, and the phone goes in again.
    Visit PhoneAfterTheTabletsVisit(int castle, const std::function<void(const Visit&)>& beforeTheEntry = {}) {
        StartEmberfold();
        GoToCastle(castle);
        LeaveEmberfold();
        const Json phones = ServerDragonsSave(UserId());

        LaunchTablet();
        EnterEmberfold();
        GoToCastle(castle + 1);
        CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 8);
        Visit visit{{}, Cards()};
        LeaveEmberfold();
        visit.upload = ServerDragonsSave(UserId());
        WriteServerDragonsSave(UserId(), phones);

        Launch("phone");
        if (beforeTheEntry) {
            WaitForRegion();
            beforeTheEntry(visit);
        }
        EnterEmberfold();
        return visit;
    }

    /// How the link fails while the player leaves.
    enum class Link {
        Lost,
        /// The server answers all but the save's requests.
        Slow,
        /// The same, and the game asks for a restart meanwhile.
        SlowAndRestarted,
        /// Cut as the upload is answered.
        DroppedInMidUpload,
    };

    /// The server leaves this action's answers unsent, and answers the rest.
    void Withhold(std::string action) {
        server->SetInterference([action = std::move(action)](std::string text, standins::LocalServer::Send send) {
            if (Json::Parse(text)["action"].AsString() != action) send(std::move(text));
        });
    }

    void Fail(Link link) {
        if (link == Link::Lost) {
            StopServer();
            Run(1);
            return;
        }
        server->SetInterference([this, link](std::string text, standins::LocalServer::Send send) {
            const std::string action = Json::Parse(text)["action"].AsString();
            if (action != "getDragonsData" && action != "setDragonsData") return send(std::move(text));
            if (link == Link::DroppedInMidUpload && action == "getDragonsData") return send(std::move(text));
            if (link == Link::DroppedInMidUpload) _drop = true;
        });
    }

    void BeforeFrame() override {
        EmberfoldTest::BeforeFrame();
        if (server && std::exchange(_drop, false)) server->DropConnections();
    }

    void TabletTakesThreeAfter(const std::string& beforeTheChest, bool phoneSignsIn = false);

    /// A new guest takes castle 4 and leaves, which uploads, and goes in again within a quarter of an hour, so that
    /// only what is owed goes up from here.
    void BackAtCastle4() {
        StartEmberfold();
        GoToCastle(4);
        LeaveEmberfold();
        EnterEmberfold();
    }

    /// The guest at castle 4 buys a Silver chest while the link stands but the server answers none of the save's
    /// requests, goes to the town and logs out; a second later the log-out still waits for its upload. The cards from
    /// before the chest.
    std::string LogOutWhileTheSaveGoesUnanswered() {
        BackAtCastle4();
        const std::string before = Cards();
        Fail(Link::Slow);
        BuySilverChest();
        Game::Instance()->LoadRegion();
        WaitForRegion();
        LogOut();
        Run(1);
        EXPECT_NE(SceneLoader::Current().Current(), SceneType::Login) << "the log-out did not wait";
        return before;
    }

    /// Quits, and leaves nothing of either device for the next round.
    void ForgetDevices() {
        StopEngine();
        std::filesystem::remove_all(folder.Path() / "phone");
        std::filesystem::remove_all(folder.Path() / "tablet");
    }

    /// The link drops as the player leaves Emberfold, and the game is quit in the town; the server comes back after.
    void LeaveOffline() {
        log.Allow("ConnectFailed");
        StopServer();
        Game::Instance()->LoadRegion();
        Run(1);
        StopEngine();
        StartServer();
    }

    /// The server answers this action's first request with a refusal, and the rest as they come.
    void RefuseOnce(std::string action) {
        server->SetInterference(
            [action = std::move(action), refused = false](std::string text, standins::LocalServer::Send send) mutable {
                Json reply = Json::Parse(text);
                if (refused || reply["action"].AsString() != action) return send(std::move(text));
                refused = true;
                send(reply.Set("error", Json::MakeObject({{"code", "ERR_INTERNAL"}})).Dump());
            });
    }

    /// The server does what this action's first request asks, but its answer never comes.
    void LoseFirstAnswer(std::string action) {
        server->SetInterference(
            [action = std::move(action), lost = false](std::string text, standins::LocalServer::Send send) mutable {
                if (lost || Json::Parse(text)["action"].AsString() != action) return send(std::move(text));
                lost = true;
            });
    }

    /// The server fails every request for the save, each of which begins with a read, and notes when each read came.
    void FailTheSaves(std::vector<int64_t>& tries) {
        SetServerSavesReadable(false);
        CountTries(tries);
    }
    void CountTries(std::vector<int64_t>& tries, int* signIns = nullptr) {
        server->SetInterference([this, &tries, signIns](std::string text, standins::LocalServer::Send send) {
            const std::string action = Json::Parse(text)["action"].AsString();
            if (action == "getDragonsData") tries.push_back(wallClock.UnixMs());
            if (action == "signInToken" && signIns) ++*signIns;
            send(std::move(text));
        });
    }

    /// Each wait between two tries is at least the last doubled, from 5 s up to a quarter of an hour, and up to a
    /// quarter longer; `from` is the first try of a run that starts again.
    static void ExpectGrowingApart(const std::vector<int64_t>& tries, size_t from = 0) {
        bool spread = false;
        for (size_t next = from + 1; next < tries.size(); ++next) {
            const double base = std::min(5.0 * std::pow(2.0, static_cast<double>(next - from - 1)), 900.0);
            const double waited = static_cast<double>(tries[next] - tries[next - 1]) / 1000;
            if (waited < base - 0.6 || waited > std::min(base * 1.25, 900.0) + 2.5) {
                ADD_FAILURE() << "try " << next - from << " came " << waited << " s after the one before, where from "
                              << base << " s to a quarter more";
                return;
            }
            spread = spread || std::abs(waited - base) > 1.5;
        }
        EXPECT_TRUE(spread || tries.size() - from < 6) << "every wait is the same on every device";
    }

    void SetServerSavesReadable(bool readable) {
        engine::Database(folder.Path() / "server" / "server.db")
            .Run(readable ? "ALTER TABLE hidden RENAME TO dragons_saves"
                          : "ALTER TABLE dragons_saves RENAME TO hidden");
    }
};

TEST_F(JourneyEmberfold, APlainPlayerTakesAllTenCastlesAndThePrize) {
    StartEmberfold();
    EmberfoldPlayer player(*this);
    std::vector<double> minutes;
    for (int castle = 1; castle <= 10; ++castle) {
        ASSERT_EQ(Game::CurrentLevelHumanIndex(), castle);
        minutes.push_back(player.PlayCastle(kHour) / 60);
        RecordProperty(Format("castle{0}Minutes", castle), ToText(minutes.back(), "0.0"));
        if (castle < 3 || castle == 10) continue;

        WaitForRegion();
        const auto gems = [&] { return Service<LoginManager>()->Wallet().Current().diamond; };
        const float before = gems();
        Tap("ui_hud_emberfold");
        CollectPrize();
        WaitUntil("the prize is paid", [&] { return gems() != before; });
        // As many as the window promised.
        EXPECT_EQ(gems() - before, DragonsRewardWindow::kGemsAmount);
        EnterEmberfold();
    }
    EnterEmberfold();
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 1);
    EXPECT_THAT(minutes.front(), testing::AllOf(testing::Gt(1.5), testing::Lt(5)));
    EXPECT_LT(minutes[1], minutes[4]);
    EXPECT_LT(minutes[4], minutes[9]);
    EXPECT_LT(minutes[9], 30);
}

TEST_F(JourneyEmberfold, TheFirstCastleIsPlayedByTouch) {
    StartEmberfold();
    Look("emberfold-castle-1");
    const auto nest = CellObject::Find<EggSpawner>();
    Pass(30);
    nest->Spawn();
    nest->Spawn();
    Run(1);
    TapCell({4, 2});
    TapCell({5, 2});
    ASSERT_EQ(Digger::TotalDiggers(), 2);

    DragCell({5, 2}, {4, 2});
    ASSERT_EQ(At<Digger>({4, 2})->GetLevel(), 2);
    DragCell({4, 2}, {3, 4});
    Run(0.7);
    Screenshot("emberfold-burning");
    Pass(5);
    const BigInteger goldWithCoin = Gold() + At<CurrencyDrop>({3, 5})->Amount();
    TapCell({3, 5});
    EXPECT_GE(Gold(), goldWithCoin);
    EXPECT_FALSE(At({3, 5}));

    Pass(60);
    Tap("LevelUp");
    EXPECT_EQ(Mine::All().front()->GetLevel(), 2);

    Break(*CellObject::Find<GigaGate>()->_destructable);
    Look("emberfold-final-gate");
    CellObject::Find<GigaGateOpened>()->Open(nullptr);
    Run(1.2);
    Screenshot("emberfold-victory");
}

TEST_F(JourneyEmberfold, BothBiomesShowTheirPieces) {
    StartEmberfold();
    GoToCastle(5);
    for (int level = 1; level <= 6; ++level) Place(ContentType::Dragon, {level + 2, 4}, level);
    Place(ContentType::TimeSkip, {5, 2}, 2);
    Place(ContentType::EggSurprize, {6, 1});
    Look("emberfold-amethyst");

    engine::InputFeed::FingerDown(0, ScreenPointOf({7, 1}));
    Step();
    engine::InputFeed::FingerMove(0, ScreenPointOf({4, 5}));
    Run(0.3);
    Screenshot("emberfold-spell-aim");
    engine::InputFeed::FingerUp(0);
    Run(0.2);
    Screenshot("emberfold-spell");
    EXPECT_EQ(CellObject::Find<SpellCaster>()->Attacks(), 2);
    EXPECT_FALSE(At<Destructable>({4, 6}));

    GoToCastle(6);
    Break(*At<Destructable>({7, 7}));
    Break(*At<Destructable>({1, 9}));
    Break(*CellObject::Find<Gate>()->_destructable);
    At<Mine>({7, 7})->Activate();
    Pass(10);
    Place(ContentType::Dragon, {4, 3}, 3);
    Place(ContentType::Dragon, {8, 3}, 3);
    Run(1);
    engine::InputFeed::FingerDown(0, ScreenPointOf({4, 3}));
    Step();
    engine::InputFeed::FingerMove(0, ScreenPointOf({1, 4}));
    Look("emberfold-emerald");
    engine::InputFeed::FingerUp(0);
    Step();

    const BigInteger goldWithClaim = Gold() + At<Mine>({7, 7})->GetIncome();
    Tap("ClaimIncome");
    EXPECT_GE(Gold(), goldWithClaim);
}

TEST_F(JourneyEmberfold, HoursAwayPayOnceAndAClockSetBackPaysNothing) {
    // The den earns 3 gold in 2 seconds, and a launch takes a few of those.
    constexpr int kTwoHours = 10'800, kSlack = 60;
    StartEmberfold();
    Relaunch(2 * kHour);
    EXPECT_NEAR(Earned(), kTwoHours, kSlack);

    LeaveEmberfold();
    EnterEmberfold();
    EXPECT_NEAR(Earned(), kTwoHours, kSlack);

    // Hours spent inside move no piece, so only leaving can record them.
    Pass(2 * kHour);
    Relaunch();
    EXPECT_NEAR(Earned(), 2 * kTwoHours, 2 * kSlack);

    const int earned = Earned();
    Relaunch(-5 * kHour);
    EXPECT_NEAR(Earned(), earned, 10);
}

TEST_F(JourneyEmberfold, ARestartFindsTheSameBoardItsGateBonusAndItsChests) {
    StartEmberfold();
    GoToCastle(4);
    Break(*At<Destructable>({7, 7}));
    Break(*CellObject::Find<Gate>()->_destructable);
    Break(*CellObject::Find<MineContainer>()->_destructable);
    const auto chests = [] { return std::vector{Mine::All()[1]->LootboxType(), Mine::All()[2]->LootboxType()}; };
    const auto chestsBefore = chests();
    Currency::AddTo(Money::CurrencyType::Gold, BigInteger::Pow(10, 40));
    const std::string layout = Layout();

    Relaunch();
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(chests(), chestsBefore);
    EXPECT_EQ(PlayerStats::Instance()->DragonsLimit(), 11);
    EXPECT_EQ(Gold() / 10'000, BigInteger::Pow(10, 36));
}

TEST_F(JourneyEmberfold, ASecondDeviceGetsTheBoardAndTheCardsButNotTheGold) {
    const std::string layout = PlayAndUpload();
    LaunchTablet();
    EnterEmberfold();
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(PlayerStats::Instance()->DiggerDamageCounter(), 2);

    // What the tablet then uploads is newer than anything on the phone.
    GoToCastle(3);
    LeaveEmberfold();
    Relaunch();
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 3);
}

TEST_F(JourneyEmberfold, ATabletThatOnlyLooksInDoesNotUndoThePhonesCastle) {
    const auto cards = [] { return ToJson(CardsInventory::Instance()->GetData()).Dump(); };
    StartEmberfold();
    GoToCastle(4);
    LeaveEmberfold();
    EnterEmberfold();
    GoToCastle(5);
    CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 8);
    const std::string phoneCards = cards();
    // Within a quarter of an hour of the last upload, and the link drops as the phone leaves, so nothing goes up.
    Pass(60);
    LeaveOffline();

    LaunchTablet();
    EnterEmberfold();
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 4);
    // Ten minutes of the board's own play are no change of the player's.
    for (int minute = 0; minute < 10; ++minute) Pass(60);
    Run(10);
    LeaveEmberfold();

    ExpectOn("phone", 5, phoneCards);

    // Once the phone has uploaded them, the tablet takes them.
    Pass(15 * 60);
    LeaveEmberfold();
    ExpectOn("tablet", 5, phoneCards);
}

TEST_F(JourneyEmberfold, AShuffleCardUploadedDuringItsShowPaysOnlyOnThePhone) {
    StartEmberfold();
    GoToCastle(5);
    Tap("emberfold_shuffle");
    Tap("emberfold_spin_free");
    WaitFor("Choose a card");
    Tap("ShuffleCard");
    // The upload carries the pick that waits for its reward.
    const int pieces = Roster<CellObject>::Count();
    LoseFocus();
    WaitFor("AdSpin");
    LeaveEmberfold();

    LaunchTablet();
    EnterEmberfold();
    Run(2);
    EXPECT_EQ(Purse(Money::CurrencyType::Crystals) + Purse(Money::CurrencyType::Scales), 0);
    EXPECT_EQ(Roster<CellObject>::Count(), pieces);
}

TEST_F(JourneyEmberfold, AFinalChestUploadedDuringItsOpeningIsCreditedAndItsCastleCountedOnce) {
    StartEmberfold();
    Break(*CellObject::Find<GigaGate>()->_destructable);
    const auto openFinalGate = [&] {
        Tap("GigaGateOpenedUI");
        Tap("emberfold_exit_go");
        Tap("Close");
    };
    openFinalGate();
    for (int taps = 0; !Shows("LootboxOpenWindow") && taps < 20; ++taps) {
        Tap("Continue");
        Run(0.5);
    }
    LoseFocus();
    while (Shows("GigaGateOpenedClaimWindow")) {
        if (Shows("Continue")) Tap("Continue");
        Run(0.5);
    }
    ASSERT_EQ(Game::CurrentLevelHumanIndex(), 2);
    const std::string cards = Cards();
    EXPECT_EQ(CountedCastles(), 1);
    // Nothing more goes up.
    LeaveOffline();

    // The tablet takes the copy of the opening's frames: the chest is the phone's, and so is its count.
    LaunchTablet();
    EnterEmberfold();
    Run(2);
    EXPECT_FALSE(Shows("LootboxOpenWindow"));
    ASSERT_EQ(Game::CurrentLevelHumanIndex(), 1);
    EXPECT_EQ(Cards(), cards);
    openFinalGate();
    WaitFor("GigaGateOpenedClaimWindow");
    for (int taps = 0; Shows("GigaGateOpenedClaimWindow") && taps < 20; ++taps) {
        if (Shows("Continue")) Tap("Continue");
        Run(0.5);
    }
    EXPECT_FALSE(Shows("LootboxOpenWindow"));
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 2);
    EXPECT_EQ(Cards(), cards);
    LeaveEmberfold();
    EXPECT_EQ(CountedCastles(), 1);
}

TEST_F(JourneyEmberfold, APrizeCollectedOnThePhoneLeavesTheTabletFreeToPlayAndTheNextPrizeToWhoeverComes) {
    const auto gems = [&] { return Service<LoginManager>()->Wallet().Current().diamond; };
    const auto collect = [&] {
        WaitForRegion();
        const auto before = gems();
        Tap("ui_hud_emberfold");
        WaitFor("DragonsRewardWindow");
        Tap("ui_reward_collect");
        WaitUntilGone("DragonsRewardWindow");
        WaitUntil("the prize is paid", [&] { return gems() != before; });
    };
    // At the first tap, whatever this device's own castles say.
    const auto tapStraightIn = [&](std::string_view device, std::string_view shot = {}) {
        Launch(device);
        WaitForRegion();
        // To the end of the rest that follows a prize, which the button may have counted down from its start.
        Pass(120);
        Run(1);
        if (!shot.empty()) Screenshot(shot);
        Tap("ui_hud_emberfold");
        Run(1);
        ASSERT_FALSE(Shows("DragonsRewardWindow")) << device << " offers a prize that is no longer there";
        WaitForEmberfold();
    };

    StartEmberfold();
    GoToCastle(4);
    LeaveEmberfold();
    LaunchTablet();
    EnterEmberfold();
    ASSERT_EQ(Game::CurrentLevelHumanIndex(), 4);
    GoToCastle(5);
    LeaveEmberfold();

    Launch("phone");
    WaitForRegion();
    const auto start = gems();
    collect();
    EXPECT_EQ(gems() - start, DragonsRewardWindow::kGemsAmount);

    // The tablet took a castle that this prize paid for; so it is let in, restart after restart.
    for (int launch = 0; launch < 2; ++launch) {
        ASSERT_NO_FATAL_FAILURE(tapStraightIn("tablet", launch == 0 ? "hud-tablet-after-phones-prize" : ""));
        LeaveEmberfold();
    }

    // The phone's next castle earns a prize that the tablet, which never collected, is offered and collects.
    Launch("phone");
    EnterEmberfold();
    GoToCastle(Game::CurrentLevelHumanIndex() + 1);
    LeaveEmberfold();
    Launch("tablet");
    collect();
    EXPECT_EQ(gems() - start, 2 * DragonsRewardWindow::kGemsAmount);

    // The phone, whose own castle that was, is not offered it again.
    ASSERT_NO_FATAL_FAILURE(tapStraightIn("phone"));
    LeaveEmberfold();
    EXPECT_EQ(gems() - start, 2 * DragonsRewardWindow::kGemsAmount);
}

TEST_F(JourneyEmberfold, AChestBoughtWithCrystalsOutlastsTheTabletsNextUpload) {
    StartEmberfold();
    GoToCastle(4);
    LeaveEmberfold();
    EnterEmberfold();
    // Within a quarter of an hour of that upload.
    const std::string cards = BuySilverChestsCards();
    LeaveEmberfold();

    LaunchTablet();
    EnterEmberfold();
    Currency::AddTo(Money::CurrencyType::Crystals, 15);
    Tap("emberfold_store");
    Tap("Small Hourglass/Buy");
    Tap("emberfold_buy");
    WaitUntilGone("StoreWindow");
    LeaveEmberfold();

    Launch("phone");
    EnterEmberfold();
    EXPECT_EQ(Cards(), cards);
    EXPECT_TRUE(CellObject::Find<TimeskipDrop>());
}

TEST_F(JourneyEmberfold, AGuestsCastleOutlastsAMailAccountsVisitOnTheSameDevice) {
    constexpr const char* kAddress = "cy@example.invalid";
    StartTown("laptop");
    EXPECT_EQ(Await(Service<PinRequestManager>()->Call(kAddress, PinRequestManager::PinType::Bind)), std::nullopt);
    EXPECT_EQ(Await(Service<LoginManager>()->BindEmail(kAddress, MailedPin(kAddress))), std::nullopt);
    const auto playAsGuest = [&] {
        EnterEmberfold();
        // Within a quarter of an hour of the last upload, so that leaving uploads nothing.
        GoToCastle(Game::CurrentLevelHumanIndex() + 1);
        CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 8);
        std::string cards = Cards();
        LeaveEmberfold();
        return cards;
    };
    const auto visitAsMail = [&] {
        LogOut();
        SignInByMail(kAddress);
        EnterEmberfold();
        EXPECT_EQ(Game::CurrentLevelHumanIndex(), 1);
        LeaveEmberfold();
        LogOut();
        SignInAsGuest();
        EnterEmberfold();
    };

    StartEmberfold();
    GoToCastle(4);
    LeaveEmberfold();
    const std::string cards = playAsGuest();
    visitAsMail();
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 5);
    EXPECT_EQ(Cards(), cards);
    // The upload at the log-out brought it to the server.
    LeaveEmberfold();
    LaunchTablet();
    EnterEmberfold();
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 5);
    EXPECT_EQ(Cards(), cards);

    // When nothing can reach the server at the log-out, the device keeps the guest's save aside.
    LeaveEmberfold();
    Launch("phone");
    WaitForRegion();
    const std::string moreCards = playAsGuest();
    EndSessionUnnoticed();
    log.Allow("setDragonsData");
    visitAsMail();
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 6);
    EXPECT_EQ(Cards(), moreCards);
}

TEST_F(JourneyEmberfold, AFailedFetchLosesNothing) {
    log.Allow("dragons_saves");
    log.Allow("getDragonsData");
    const std::string layout = PlayAndUpload();

    // A device without this player's save goes back to the region.
    LaunchTablet();
    WaitForRegion();
    SetServerSavesReadable(false);
    Tap("ui_hud_emberfold");
    WaitUntil("the fetch fails", [&] { return log.Count("no such table") == 1; });
    WaitForRegion();

    // One that has it plays on, and its changes go up once the server's copy can be read again.
    Relaunch(kHour);
    EXPECT_GE(log.Count("no such table"), 2);
    EXPECT_EQ(Layout(), layout);
    GoToCastle(3);
    Run(10);
    const std::string played = Layout();
    SetServerSavesReadable(true);
    EXPECT_NE(ServerDragonsSave(UserId())["_timestamp"].AsInt64(),
              PrefsExtra::GetObject<int64_t>("Game_localBackupTime"))
        << "uploaded before the server's copy was read";
    LeaveEmberfold();

    Launch("tablet");
    EnterEmberfold();
    EXPECT_EQ(Layout(), played);
}

TEST_F(JourneyEmberfold, PausesUploadAtMostOnceInAQuarterOfAnHour) {
    StartEmberfold();
    // A copy is stamped with its last change, so each pause follows one.
    const auto uploadedOnPause = [&] {
        CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 1);
        Step();
        engine::Application::SetFocused(false);
        Run(0.5);
        engine::Application::SetFocused(true);
        return Await(Service<DragonsSaveManager>()->Get(Service<LoginManager>()->Login().Current().UserId))
            ->Timestamp();
    };
    const int64_t first = uploadedOnPause();
    EXPECT_GT(first, 0);
    Pass(14 * 60);
    EXPECT_EQ(uploadedOnPause(), first);
    Pass(60);
    EXPECT_GT(uploadedOnPause(), first);
}

TEST_F(JourneyEmberfold, APhoneLeftRunningTakesTheTabletsUploadAtItsNextEntry) {
    // Short of the castles that earn a prize in the town.
    const auto [tabletsUpload, tablets] = PhoneAfterTheTabletsVisit(2);
    const int userId = UserId();
    ASSERT_EQ(Game::CurrentLevelHumanIndex(), 2);
    LeaveEmberfold();
    // The phone is put down with its game running, and the tablet uploads.
    WriteServerDragonsSave(userId, tabletsUpload);
    Pass(60);

    EnterEmberfold();
    EXPECT_EQ(Game::CurrentLevelHumanIndex(), 3);
    EXPECT_EQ(Cards(), tablets);
    // What the phone changes next goes up over the tablet's copy, and must carry it.
    CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 2);
    const std::string cards = Cards();
    Pass(15 * 60);
    LeaveEmberfold();
    ExpectOn("tablet", 3, cards);
}

TEST_F(JourneyEmberfold, APhonePickedUpInsideEmberfoldTakesTheTabletsNewerCopyUnlessItsOwnChangeIsNewer) {
    struct Case {
        std::string_view name;
        /// Before it is put down, after the tablet's visit.
        bool phoneChanges = false;
        /// A chest, while the answer to its read of the server's copy is on its way.
        bool paysMeanwhile = false;
        /// Whose copy both devices end with.
        int castle = 0;
    };
    for (const Case& row : {Case{"the tablet's copy is the newer", false, false, 5},
                            Case{"the phone changed after the tablet's upload", true, false, 4},
                            Case{"the phone pays before the answer", false, true, 4}}) {
        SCOPED_TRACE(row.name);
        // Where the store is open.
        const auto [tabletsUpload, tablets] = PhoneAfterTheTabletsVisit(4);
        const int userId = UserId();
        ASSERT_EQ(Game::CurrentLevelHumanIndex(), 4);
        // The tablet's upload lands first, and the phone's change, which its backup reads the server's copy before
        // sending, comes after.
        if (row.phoneChanges) {
            WriteServerDragonsSave(userId, tabletsUpload);
            CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 2);
        }
        const std::string phoneCards = Cards();
        // Put down inside Emberfold, long enough after the last upload for the backup to go up; the tablet uploads
        // meanwhile.
        Pass(15 * 60);
        engine::Application::SetFocused(false);
        Run(0.5);
        if (!row.phoneChanges) WriteServerDragonsSave(userId, tabletsUpload);

        std::function<void()> answer;
        if (row.paysMeanwhile) {
            server->SetInterference([&](std::string text, standins::LocalServer::Send send) {
                if (answer || Json::Parse(text)["action"].AsString() != "getDragonsData") return send(std::move(text));
                answer = [send, text] { send(text); };
            });
        }
        const auto game = Game::Instance();
        engine::Application::SetFocused(true);
        int crystals = 0;
        // A payment's upload goes up at once, and carries the copy that the phone plays.
        const auto buy = [&] {
            crystals = Purse(Money::CurrencyType::Crystals);
            BuySilverChest();
        };
        if (row.paysMeanwhile) {
            Run(1);
            ASSERT_TRUE(answer) << "the phone does not read the server's copy";
            buy();
            server->SetInterference(nullptr);
            answer();
        }
        const bool enteredAgain = RunUntil([&] { return !game && Game::Instance(); }, 3);
        if (enteredAgain) {
            WaitForEmberfold();
            // An entry with the tablet's board, saved a while ago.
            Tap("Collect");
            WaitUntilGone("Collect");
        }
        EXPECT_EQ(enteredAgain, row.castle == 5);
        EXPECT_EQ(Game::CurrentLevelHumanIndex(), row.castle);
        if (!row.paysMeanwhile) {
            EXPECT_EQ(Cards(), row.castle == 5 ? tablets : phoneCards);
            buy();
        }
        EXPECT_EQ(Purse(Money::CurrencyType::Crystals), crystals);
        const std::string cards = Cards();
        EXPECT_NE(cards, row.castle == 5 ? tablets : phoneCards) << "the chest gave no cards";
        Run(2);
        ExpectOn("phone", row.castle, cards);
        ExpectOn("tablet", row.castle, cards);

        ForgetDevices();
    }
}

TEST_F(JourneyEmberfold, AChestWhoseUploadFailedGoesUpAtTheNextEntry) {
    log.Allow("ConnectFailed");
    BackAtCastle4();
    StopServer();
    Run(1);
    const std::string cards = BuySilverChestsCards();
    Run(25);

    // Back with a link, the player restarts, looks in and leaves within a quarter of an hour.
    StartServer();
    ExpectOn("phone", 4, cards);
    Run(2);
    LeaveEmberfold();
    LaunchTablet();
    EnterEmberfold();
    EXPECT_EQ(Cards(), cards);
}

TEST_F(JourneyEmberfold, ALogOutWithAnUnsentChangeNeitherWaitsNorCrashesWithoutALink) {
    log.Allow("ConnectFailed");
    log.Allow("getDragonsData");
    log.Allow("setDragonsData");
    log.Allow("No response on id");
    log.Allow("WebSocket");
    for (const Link link : {Link::Lost, Link::Slow, Link::SlowAndRestarted, Link::DroppedInMidUpload}) {
        SCOPED_TRACE(Format("link {0}", static_cast<int>(link)));
        StartEmberfold();
        GoToCastle(4);
        LeaveEmberfold();
        // Within a quarter of an hour of that upload, so that leaving uploads nothing.
        EnterEmberfold();
        GoToCastle(5);
        LeaveEmberfold();

        Fail(link);
        LogOut();
        const auto signInLoads = [] { return SceneLoader::Current().Current() == SceneType::Login; };
        if (link == Link::SlowAndRestarted) {
            Run(1);
            Service<ISceneLoader>()->Load(SceneType::Init);
        }
        EXPECT_TRUE(RunUntil(signInLoads, 4)) << "the sign-in screen is kept waiting";
        if (link != Link::Lost) {
            EXPECT_FALSE(RunUntil([&] { return Shows("LostConnectionWindow"); }, 25));
        }

        // The device keeps the guest's castle, and it goes up when the guest is back with a link.
        if (link == Link::Lost) StartServer();
        server->SetInterference(nullptr);
        Run(1);
        if (Shows("LostConnectionWindow")) Tap("ui_restart");
        SignInAsGuest();
        EnterEmberfold();
        EXPECT_EQ(Game::CurrentLevelHumanIndex(), 5);
        Run(2);
        Kill();
        LaunchTablet();
        EnterEmberfold();
        EXPECT_EQ(Game::CurrentLevelHumanIndex(), 5);
        ForgetDevices();
    }
}

/// The tablet finds the phone's chest, takes 3 subcards of its own and leaves; the phone's next entry finds them all.
void JourneyEmberfold::TabletTakesThreeAfter(const std::string& beforeTheChest, bool phoneSignsIn) {
    LaunchTablet();
    EnterEmberfold();
    ShowThrough();
    EXPECT_NE(Cards(), beforeTheChest) << "the tablet did not find the phone's chest";
    CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 3);
    const std::string tablets = Cards();
    LeaveEmberfold();
    Launch("phone");
    if (phoneSignsIn) SignInAsGuest();
    EnterEmberfold();
    ShowThrough();
    EXPECT_EQ(Cards(), tablets);
    ForgetDevices();
}

TEST_F(JourneyEmberfold, AChestWhoseUploadCouldNotGoGoesUpFromTheTownOnceTheLinkAllows) {
    log.Allow("ConnectFailed");
    log.Allow("WebSocket");
    log.Allow("getDragonsData");
    log.Allow("setDragonsData");
    log.Allow("No response on id");
    enum class Then {
        /// The link drops before the payment and comes back in the town.
        StandsInTheTown,
        /// As above, but the town cannot read the server's copy; the link drops again, the guest logs out, and the
        /// sign-in screen has the link back; the guest signs in again.
        LogsOutOffline,
        /// With the link, but the game ends in the frame after the payment, and the next start opens the town.
        Killed,
    };
    for (const Then then : {Then::StandsInTheTown, Then::LogsOutOffline, Then::Killed}) {
        SCOPED_TRACE(Format("case {0}", static_cast<int>(then)));
        StartEmberfold();
        GoToCastle(4);
        LeaveEmberfold();
        // Within a quarter of an hour of that upload, so that only what is owed goes up.
        EnterEmberfold();
        const int userId = UserId();
        const std::string before = Cards();
        const auto unsent = [&] {
            return ServerDragonsSave(userId)["_timestamp"].AsInt64() !=
                   PrefsExtra::GetObject<int64_t>("Game_localBackupTime");
        };

        if (then == Then::Killed) {
            // Killed before the frame that follows the payment's.
            struct Stopped {};
            std::optional<Moment> killed;
            const int crystals = Purse(Money::CurrencyType::Crystals);
            watchFrames = [&, toppedUp = false](FramePoint point) mutable {
                if (point != FramePoint::Between || !Currency::Get(Money::CurrencyType::Crystals)) return;
                const int now = Purse(Money::CurrencyType::Crystals);
                toppedUp = toppedUp || now > crystals;
                if (!toppedUp || now != crystals) return;
                killed = Keep();
                throw Stopped();
            };
            try {
                BuySilverChest();
            } catch (const Stopped&) {
            }
            watchFrames = nullptr;
            ASSERT_TRUE(killed);
            LaunchFrom(*killed);
        } else {
            StopServer();
            Run(1);
            BuySilverChest();
            Game::Instance()->LoadRegion();
            StartServer();
            // Until the guest has logged out, the server does not answer the reads of its copy.
            if (then == Then::LogsOutOffline) {
                Withhold("getDragonsData");
            }
            Run(1);
            if (Shows("LostConnectionWindow")) Tap("ui_restart");
        }
        if (then == Then::LogsOutOffline) {
            WaitForRegion();
            Run(10);
            StopServer();
            Run(1);
            LogOut();
            WaitUntil("the sign-in screen", [] { return SceneLoader::Current().Current() == SceneType::Login; });
            StartServer();
            // The guest's own session cannot sign in beside the sign-in screen, so the road waits for the guest.
            Withhold("signInToken");
            Run(1);
            if (Shows("LostConnectionWindow")) Tap("ui_restart");
            Run(15);
            EXPECT_TRUE(unsent());
            SignInAsGuest();
            server->SetInterference(nullptr);
        }
        WaitForRegion();
        // The phone stands in the town with its link.
        Run(10);
        EXPECT_FALSE(unsent()) << "the server lacks the chest";
        StopEngine();
        TabletTakesThreeAfter(before);
    }
}

TEST_F(JourneyEmberfold, WhatAGuestLeftOwingAtALogOutWithoutALinkGoesUpUnderItsOwnSessionOnceTheLinkAllows) {
    log.Allow("ConnectFailed");
    log.Allow("WebSocket");
    log.Allow("getDragonsData");
    log.Allow("setDragonsData");
    log.Allow("No response on id");
    constexpr const char* kAddress = "fy@example.invalid";
    StartTown("laptop");
    EXPECT_EQ(Await(Service<PinRequestManager>()->Call(kAddress, PinRequestManager::PinType::Bind)), std::nullopt);
    EXPECT_EQ(Await(Service<LoginManager>()->BindEmail(kAddress, MailedPin(kAddress))), std::nullopt);
    StopEngine();
    enum class Then {
        /// The sign-in screen has the link back, and the phone is put down there.
        StandsAtTheSignInScreen,
        /// The game is killed at the sign-in screen before the link comes back; the next start has it.
        KilledAtTheSignInScreen,
        /// The guest's session cannot sign in; a mail account plays Emberfold on the phone, which puts the guest's save
        /// aside, and logs out; the guest signs in again and stands in the town.
        PutAsideForAMailAccount,
    };
    for (const Then then :
         {Then::StandsAtTheSignInScreen, Then::KilledAtTheSignInScreen, Then::PutAsideForAMailAccount}) {
        SCOPED_TRACE(Format("case {0}", static_cast<int>(then)));
        StartEmberfold();
        GoToCastle(4);
        LeaveEmberfold();
        EnterEmberfold();
        const int guest = UserId();
        const std::string before = Cards();
        // The link stands but nothing comes back, so the payment's upload cannot land; then the link drops.
        server->SetInterference([](std::string, standins::LocalServer::Send) {});
        BuySilverChest();
        const int64_t paid = PrefsExtra::GetObject<int64_t>("Game_localBackupTime");
        const auto sent = [&] { return ServerDragonsSave(guest)["_timestamp"].AsInt64() == paid; };
        StopServer();
        Game::Instance()->LoadRegion();
        // The town stands with the server but cannot read the guest's copy, so nothing goes up from it.
        StartServer();
        Withhold("getDragonsData");
        Run(1);
        if (Shows("LostConnectionWindow")) Tap("ui_restart");
        WaitForRegion();
        StopServer();
        Run(1);
        // As Emberfold counts a castle taken while the link is down.
        const int counted = CountedCastles(guest);
        Service<DragonsSaveManager>()->SetLevel(guest, 5);
        LogOut();
        WaitUntil("the sign-in screen", [] { return SceneLoader::Current().Current() == SceneType::Login; });
        Run(1);
        ASSERT_FALSE(sent());

        if (then == Then::KilledAtTheSignInScreen) {
            const Moment killed = Keep();
            Kill();
            LaunchFrom(killed);
        } else {
            StartServer();
        }
        if (then == Then::PutAsideForAMailAccount) {
            Withhold("signInToken");
        }
        Run(1);
        if (Shows("LostConnectionWindow")) Tap("ui_restart");
        if (then == Then::PutAsideForAMailAccount) {
            SignInByMail(kAddress);
            EnterEmberfold();
            LeaveEmberfold();
            EXPECT_FALSE(sent());
            LogOut();
            SignInAsGuest();
            server->SetInterference(nullptr);
            WaitForRegion();
        }
        // The phone stands with its link, and is put down.
        Run(10);
        EXPECT_TRUE(sent()) << "the server lacks the chest";
        EXPECT_EQ(CountedCastles(guest), counted + 1);
        StopEngine();
        TabletTakesThreeAfter(before, /*phoneSignsIn=*/then != Then::PutAsideForAMailAccount);
    }
}

TEST_F(JourneyEmberfold, AChestBoughtAfterAFailedReadAtTheEntryReachesTheServer) {
    log.Allow("getDragonsData");
    log.Allow("ERR_INTERNAL");
    StartEmberfold();
    GoToCastle(4);
    LeaveEmberfold();
    bool refused = false;
    server->SetInterference([&](std::string text, standins::LocalServer::Send send) {
        Json reply = Json::Parse(text);
        if (refused || reply["action"].AsString() != "getDragonsData") return send(std::move(text));
        refused = true;
        send(reply.Set("error", Json::MakeObject({{"code", "ERR_INTERNAL"}})).Dump());
    });
    EnterEmberfold();
    ASSERT_TRUE(refused);
    const std::string before = Cards();
    BuySilverChest();
    Run(15);
    LeaveEmberfold();
    StopEngine();
    TabletTakesThreeAfter(before);
}

TEST_F(JourneyEmberfold, ChestsBoughtInTurnOnTwoDevicesAreAllKeptWhateverTheTabletsClockSays) {
    constexpr int64_t kOff = 10 * 60'000;
    for (const int64_t off : {kOff, -kOff}) {
        SCOPED_TRACE(off > 0 ? "the tablet ahead" : "the tablet behind");
        // The correction is measured at sign-in, and the tablet's clock is set right afterwards.
        const auto skew = [&] {
            WaitForRegion();
            TimeUtils::SetDelta(TimeUtils::UnixNowMs() - TimeUtils::UnixNowMsNoDelta() + off);
        };
        StartEmberfold();
        GoToCastle(4);
        std::string cards = BuySilverChestsCards();
        LeaveEmberfold();
        for (int turn = 1; turn < 4; ++turn) {
            SCOPED_TRACE(Format("chest {0}", turn + 1));
            StopEngine();
            wallClock.Shift(150);
            const bool tablet = turn % 2 == 1;
            if (tablet && turn == 1) {
                LaunchTablet();
            } else {
                Launch(tablet ? "tablet" : "phone");
            }
            if (tablet) skew();
            EnterEmberfold();
            ShowThrough();
            EXPECT_EQ(Cards(), cards) << "the copy of the device that bought last is not taken";
            cards = BuySilverChestsCards();
            LeaveEmberfold();
        }
        StopEngine();
        wallClock.Shift(150);
        Launch("phone");
        EnterEmberfold();
        ShowThrough();
        EXPECT_EQ(Cards(), cards);
        ForgetDevices();
    }
}

TEST_F(JourneyEmberfold, AChestLeftOwingAtALogOutReachesTheTabletThoughTheGameStopsDuringTheLogOutsWait) {
    log.Allow("getDragonsData");
    log.Allow("setDragonsData");
    log.Allow("No response on id");
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        const std::string before = LogOutWhileTheSaveGoesUnanswered();
        if (killed) {
            LaunchFrom(Keep());
        } else {
            StopEngine();
            Launch("phone");
        }
        server->SetInterference(nullptr);
        // The next start has a sound link and stands on the sign-in screen.
        Run(10);
        EXPECT_EQ(SceneLoader::Current().Current(), SceneType::Login);
        StopEngine();
        TabletTakesThreeAfter(before, /*phoneSignsIn=*/true);
    }
}

TEST_F(JourneyEmberfold, APhoneThatStaysInsideEmberfoldTakesTheTabletsCopyThoughItsReadFailsAtFirst) {
    log.Allow("getDragonsData");
    log.Allow("ERR_INTERNAL");
    log.Allow("No response on id");
    log.Allow("ConnectFailed");
    log.Allow("WebSocket");
    enum class Read {
        /// At the focus's return: refused once.
        Refused,
        /// The link drops while the phone is put down, and is back 1 s after the focus.
        LinkBackLater,
        /// Its answer never comes.
        Unanswered,
        /// At the entry, the tablet's copy already on the server: refused once.
        RefusedAtTheEntry,
    };
    for (const Read read : {Read::Refused, Read::LinkBackLater, Read::Unanswered, Read::RefusedAtTheEntry}) {
        SCOPED_TRACE(Format("case {0}", static_cast<int>(read)));
        const bool atTheEntry = read == Read::RefusedAtTheEntry;
        const auto [tabletsUpload, tablets] = PhoneAfterTheTabletsVisit(4, [&](const Visit& visit) {
            if (!atTheEntry) return;
            WriteServerDragonsSave(UserId(), visit.upload);
            RefuseOnce("getDragonsData");
        });
        const int userId = UserId();
        const auto game = Game::Instance();
        ASSERT_EQ(Game::CurrentLevelHumanIndex(), 4);
        if (!atTheEntry) {
            // Put down inside Emberfold with its link, while the tablet takes castle 5 and uploads.
            engine::Application::SetFocused(false);
            Run(0.5);
            WriteServerDragonsSave(userId, tabletsUpload);
            if (read == Read::Refused) RefuseOnce("getDragonsData");
            if (read == Read::Unanswered) LoseFirstAnswer("getDragonsData");
            if (read == Read::LinkBackLater) StopServer();
            engine::Application::SetFocused(true);
            Run(1);
            if (read == Read::LinkBackLater) StartServer();
        }
        // The phone stays inside Emberfold.
        ASSERT_TRUE(RunUntil([&] { return !game && Game::Instance(); }, 30))
            << "the phone never takes the tablet's copy";
        ASSERT_FALSE(Shows("LostConnectionWindow"));
        WaitForEmberfold();
        ShowThrough();
        EXPECT_EQ(Game::CurrentLevelHumanIndex(), 5);
        EXPECT_EQ(Cards(), tablets);
        const std::string cards = BuySilverChestsCards();
        Run(2);
        ExpectOn("phone", 5, cards);
        ExpectOn("tablet", 5, cards);
        ForgetDevices();
    }
}

TEST_F(JourneyEmberfold, ChestsBoughtOnOnePhoneAreAllKeptThoughItsClockGoesBackAndAnUploadsAnswerIsLost) {
    log.Allow("ConnectFailed");
    log.Allow("WebSocket");
    log.Allow("setDragonsData");
    log.Allow("No response on id");
    BackAtCastle4();
    // The first chest, and the game is killed before its upload lands.
    StopServer();
    Run(1);
    BuySilverChest();
    Kill();
    StartServer();
    // The server stores the first upload of the next run, which goes up from the town, but its answer is lost.
    LoseFirstAnswer("setDragonsData");
    Launch("phone");
    WaitForRegion();
    // The next start reads the server's time 10 minutes behind the last run.
    TimeUtils::SetDelta(TimeUtils::UnixNowMs() - TimeUtils::UnixNowMsNoDelta() - 10 * 60'000);
    ASSERT_TRUE(RunUntil(
        [&] {
            return !ServerDragonsSave(UserId()).IsNull() && ServerDragonsSave(UserId())["_timestamp"].AsInt64() ==
                                                                PrefsExtra::GetObject<int64_t>("Game_localBackupTime");
        },
        10))
        << "the first chest did not reach the server";
    // In Emberfold before the town has tried again.
    EnterEmberfold();
    const int crystals = Purse(Money::CurrencyType::Crystals);
    const std::string cards = BuySilverChestsCards();
    EXPECT_EQ(Purse(Money::CurrencyType::Crystals), crystals);
    Run(2);
    StopEngine();
    server->SetInterference(nullptr);
    ExpectOn("phone", 4, cards);
    EXPECT_EQ(Purse(Money::CurrencyType::Crystals), crystals);
    LeaveEmberfold();
    LaunchTablet();
    EnterEmberfold();
    EXPECT_EQ(Cards(), cards);
}

TEST_F(JourneyEmberfold, TriesAfterAFailedUploadGrowApartAndStartAgainOnceTheLinkComesBack) {
    log.Allow("dragons_saves");
    log.Allow("getDragonsData");
    log.Allow("ConnectFailed");
    log.Allow("WebSocket");
    BackAtCastle4();
    std::vector<int64_t> tries;
    FailTheSaves(tries);
    BuySilverChest();
    Run(40 * 60, 0.5);
    // 5 s, 10 s, 20 s and so on, up to a quarter of an hour: 8 to 10 tries in 40 minutes, where 480.
    EXPECT_GE(tries.size(), 8U);
    EXPECT_LE(tries.size(), 11U);
    ExpectGrowingApart(tries);

    // A link that comes back starts again from 5 s.
    StopServer();
    Run(1);
    StartServer();
    // The server that starts again makes its table of saves anew; it still fails them.
    engine::Database(folder.Path() / "server" / "server.db").Run("DROP TABLE dragons_saves");
    CountTries(tries);
    const size_t before = tries.size();
    const int64_t back = wallClock.UnixMs();
    Run(20, 0.5);
    if (Shows("LostConnectionWindow")) Tap("ui_restart");
    Run(40, 0.5);
    ASSERT_GE(tries.size(), before + 3) << "no try soon after the link came back";
    EXPECT_LE(tries[before] - back, 15'000);
    EXPECT_LE(tries[before + 2] - tries[before + 1], 15'000);
}

TEST_F(JourneyEmberfold, AnErrandForAGuestWhoLeftOwingSignsInOnceAndTriesAgainEverLessOften) {
    log.Allow("dragons_saves");
    log.Allow("getDragonsData");
    BackAtCastle4();
    const std::string before = Cards();
    std::vector<int64_t> tries;
    FailTheSaves(tries);
    BuySilverChest();
    Game::Instance()->LoadRegion();
    WaitForRegion();
    // From the log-out on, only the errand signs in.
    int signIns = 0;
    CountTries(tries, &signIns);
    LogOut();
    WaitUntil("the sign-in screen", [] { return SceneLoader::Current().Current() == SceneType::Login; });
    tries.clear();
    Run(20 * 60, 0.5);
    EXPECT_EQ(signIns, 1);
    // 5 s, 10 s, 20 s and so on, where one every 5 s.
    EXPECT_GE(tries.size(), 7U);
    EXPECT_LE(tries.size(), 10U);

    // Once the server can store the save, the debt is paid.
    SetServerSavesReadable(true);
    Run(16 * 60, 1);
    EXPECT_EQ(signIns, 1);
    StopEngine();
    TabletTakesThreeAfter(before, /*phoneSignsIn=*/true);
}

TEST_F(JourneyEmberfold, ARestartDuringTheLogOutsWaitSendsNothingOfTheGuestsUnderTheNextAccount) {
    log.Allow("getDragonsData");
    log.Allow("setDragonsData");
    log.Allow("No response on id");
    constexpr const char* kAddress = "ri@example.invalid";
    StartTown("laptop");
    EXPECT_EQ(Await(Service<PinRequestManager>()->Call(kAddress, PinRequestManager::PinType::Bind)), std::nullopt);
    EXPECT_EQ(Await(Service<LoginManager>()->BindEmail(kAddress, MailedPin(kAddress))), std::nullopt);
    const int other = UserId();
    const auto holdings = [&] {
        const Json record = ServerRecord("player", other);
        return record["wallet"].Dump() + record["warehouse"].Dump();
    };
    const std::string held = holdings();
    StopEngine();

    const std::string before = LogOutWhileTheSaveGoesUnanswered();
    Service<ISceneLoader>()->Load(SceneType::Init);
    server->SetInterference(nullptr);
    WaitUntil("the sign-in screen", [] { return SceneLoader::Current().Current() == SceneType::Login; });
    Run(5);
    SignInByMail(kAddress);
    WaitForRegion();
    Run(10);
    EXPECT_EQ(holdings(), held) << "the guest's requests went out under the other account";
    EXPECT_EQ(ServerDragonsSave(other).Dump(), "null");
    // What the guest left owing still reaches the tablet.
    LogOut();
    WaitUntil("the sign-in screen", [] { return SceneLoader::Current().Current() == SceneType::Login; });
    StopEngine();
    TabletTakesThreeAfter(before, /*phoneSignsIn=*/true);
}

} // namespace
