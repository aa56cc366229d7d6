#include <regex>
#include <set>

#include "engine/platform/application.h"
#include "foundation/storage/prefs_extra.h"
#include "game_ui/dragons/dragons_reward_window.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/gate_opened.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/save/level.h"
#include "minigame/model/store/store_free_lootbox.h"
#include "minigame/ui/services/ad.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/store/free_timeskip.h"
#include "state/account/login_manager.h"
#include "state/account/pin_request_manager.h"
#include "state/building/pocket_manager.h"
#include "support/emberfold_test.h"
#include "support/sanitized.h"

namespace {

using namespace Emberfold;
using enum Money::CurrencyType;

/// What the player can count, by name.
using Holdings = std::map<std::string, int64_t>;

std::string Describe(const Holdings& holdings) {
    if (holdings.empty()) return "nothing";
    std::string text;
    for (const auto& [name, amount] : holdings) text += Format("{0}{1} {2}", text.empty() ? "" : ", ", amount, name);
    return text;
}

/// Entries of `after` less those of `before`, over what `before` counts; unchanged ones left out.
Holdings Change(const Holdings& before, const Holdings& after) {
    Holdings change;
    for (const auto& [name, amount] : before) {
        const auto found = after.find(name);
        const int64_t now = found == after.end() ? 0 : found->second;
        if (now != amount) change[name] = now - amount;
    }
    return change;
}

Holdings Sum(Holdings a, const Holdings& b) {
    for (const auto& [name, amount] : b) {
        if ((a[name] += amount) == 0) a.erase(name);
    }
    return a;
}

/// "Quit at frame 5", "Quit at frame 6" and "Quit at frame 7" as "Quit at frames 5-7".
std::string Ranges(const std::vector<std::string>& stops) {
    static const std::regex kAtFrame("(.*) at frame (\\d+)");
    std::string text, kind;
    int first = 0, last = -1;
    const auto add = [&](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    const auto close = [&] {
        if (last >= 0)
            add(kind + (first == last ? Format(" at frame {0}", first) : Format(" at frames {0}-{1}", first, last)));
        last = -1;
    };
    for (const std::string& stop : stops) {
        std::smatch match;
        if (!std::regex_match(stop, match, kAtFrame)) {
            close();
            add(stop);
            continue;
        }
        const int frame = std::stoi(match[2]);
        if (last >= 0 && match[1] == kind && frame == last + 1) {
            last = frame;
            continue;
        }
        close();
        kind = match[1];
        first = last = frame;
    }
    close();
    return text;
}

/// Every frame is quit at in a plain build. Under the sanitizers, which run the game many times slower, the quits
/// are at the frames about each one whose writes differ from the frame's before, and at every so many frames between.
#ifdef QUORVANE_SANITIZED
constexpr int kQuitStride = 8;
#else
constexpr int kQuitStride = 1;
#endif

/// A focus loss uploads what the frame before wrote. Under the sanitizers the focus is lost only at the frames that
/// write something new and at the last, and of the moments that a kill can find, only every so many, and the last,
/// are also followed by a tablet that plays and by another account on the phone.
#ifdef QUORVANE_SANITIZED
constexpr bool kFocusLostAtEveryFrame = false;
constexpr int kMomentStride = 6;
#else
constexpr bool kFocusLostAtEveryFrame = true;
constexpr int kMomentStride = 1;
#endif

/// A payment's change of the save is on the server within this much of its being written: the time of a request.
constexpr double kUploadSeconds = 0.5;

/// The phone's other account, which signs in by mail.
constexpr std::string_view kOtherAddress = "other@example.invalid";

/// Purses that stay on their device, whoever plays there, and come with no save.
bool DeviceOnly(const std::string& name) {
    return name == "crystals" || name == "scales" || name == "gold";
}

Holdings Negated(Holdings holdings) {
    for (auto& [name, amount] : holdings) amount = -amount;
    return holdings;
}

/// Where, and what went wrong.
using Failures = std::vector<std::pair<std::string, std::string>>;

/// One line for each way of going wrong, with the stops that went so, frames in a row told as a range.
void ReportStops(const Failures& failures, const std::string& samples) {
    testing::Test::RecordProperty("stops", samples);
    if (failures.empty()) return;
    std::vector<std::pair<std::string, std::vector<std::string>>> byWhat;
    for (const auto& [where, what] : failures) {
        auto found = std::ranges::find(byWhat, what, &decltype(byWhat)::value_type::first);
        if (found == byWhat.end()) found = byWhat.insert(byWhat.end(), {what, {}});
        found->second.push_back(where);
    }
    std::string shown;
    for (const auto& [what, wheres] : byWhat) shown += "\n  " + Ranges(wheres) + ": " + what;
    ADD_FAILURE() << failures.size() << " stops fail, of " << samples << ":" << shown;
}

/// The purses that the save does not carry, as a device's folder holds them once no game runs there. Gold is left
/// out: it starts every castle at nothing, and the bastions earn it meanwhile.
Holdings StoredPurses(const JourneyTest& test, std::string_view device) {
    Holdings purses;
    for (const auto& [name, key] : {std::pair{"crystals", "CrystalsCurrency"}, {"scales", "ScalesCurrency"}}) {
        const std::string text = test.StoredPreference(device, PrefsExtra::GetTrueKey<BigInteger>(key));
        if (!text.empty()) purses[name] = engine::Json::Parse(text).AsInt64();
    }
    return purses;
}

class JourneyExactlyOnce;

/// A way of paying for something, or of earning it, and what it gives.
struct Flow {
    std::string name;
    /// Where the flow is played; 0 is the town, without Emberfold.
    int castle = 0;
    /// Once, before anything is kept: what the flow needs, in the save.
    std::function<void(JourneyExactlyOnce&)> prepare = [](auto&) {};
    /// After each launch, from the region up to the tap that pays.
    std::function<void(JourneyExactlyOnce&)> open;
    /// The tap that pays, and the whole show after it, tapped through as a player does.
    std::function<void(JourneyExactlyOnce&)> pay;
    Holdings price, grant;
    /// Paid in the phone's store: once its sheet has taken the tap that pays, the money is gone whatever comes of it.
    bool realMoney = false;
    /// A chest of the holder that `prepare` made, whose scales and cards are drawn at its opening.
    bool chest = false;
    /// The flow's reward is drawn among several; what is wrong with the change, or nothing.
    std::function<std::string(JourneyExactlyOnce&, Holdings change)> drawn;
    /// Not entered from the region before the tap that pays.
    bool inRegion = false;
    /// What the player does at the next start before counting, once what it shows again is tapped through.
    std::function<void(JourneyExactlyOnce&)> makeRoom = [](auto&) {};
    /// Until the player has made this choice, and a frame has written it, a stop may leave the price paid and nothing
    /// granted, as closing the flow's window then does; empty for a flow that never does.
    std::function<bool(JourneyExactlyOnce&)> forfeitsUntil;
    /// Goes the very way of the row before it, for other amounts. The sanitizers, which look for faults of memory and
    /// run the game many times slower, leave it out.
    bool twin = false;
};

/// The same flow as the row before it.
Flow Twin(Flow flow) {
    flow.twin = true;
    return flow;
}

const std::vector<Flow>& Flows();

/// Stops the game at every frame of a paid or earned flow, from its payment to the end of its show, by quitting, by a
/// kill (a launch from the device's and the server's folders as they stood at that frame) and by a kill that a second
/// device's visit follows; each time, the next start, with whatever it shows again, must have granted what was paid
/// exactly once.
class JourneyExactlyOnce : public EmberfoldTest, public testing::WithParamInterface<int> {
public:
    /// The gold that the hourglass of the flow skips to, and the chest that the flow opens.
    BigInteger skippedGold;
    /// Dragons' eggs on the board, which only the shuffle's reward changes within one castle.
    bool countsEggs = false;
    /// The phone's guest.
    int guest = 0;
    /// What the other account holds in Emberfold when nothing waits for it, counted on a device of its own.
    Holdings otherBase;
    struct {
        int cards = 0, minScales = 0, maxScales = 0;
    } chest;

    JourneyExactlyOnce() {
        // Kills leave unconfirmed purchases and unanswered requests behind.
        log.Allow("");
        // A phone's usual rate, which keeps the frames of a show few.
        frameSeconds = 1.0 / 30;
    }

    const Flow& flow() const { return Flows().at(GetParam()); }
    /// Played in Emberfold, whose save a second device and another account share with the phone.
    bool InEmberfold() const { return flow().castle > 0 && !flow().inRegion; }

    int UserId() const { return Service<LoginManager>()->Login().Current().UserId; }

    static int Purse(Money::CurrencyType type) { return Emberfold::Currency::GetValue(type).ToInt(); }

    void KeepChestOf(LootboxType type) {
        const auto drop = Lootbox::GetDrop(type);
        chest = {drop->CardsCount(), drop->MinimalScales(), drop->MaximumScales()};
    }

    Holdings Held() const {
        const auto& wallet = Service<LoginManager>()->Wallet().Current();
        Holdings held{{"gems", static_cast<int64_t>(wallet.diamond)},
                      {"town gold", static_cast<int64_t>(wallet.gold)},
                      {"buildings to place", std::ssize(Service<PocketManager>()->Catalog().Values())}};
        if (!Game::Instance() || !Game::Instance()->Inited()) return held;
        held["crystals"] = Purse(Crystals);
        held["scales"] = Purse(Scales);
        held["castle"] = Game::CurrentLevelHumanIndex();
        held["free chests"] = StoreFreeLootbox::Instance()->AvalableCount();
        held["gifts"] = StoreFreeTimeskipCounter::Count();
        held["spins"] = ShuffleTimer::Spins();
        held["opened gates"] = GateOpened::Total();
        held["active bastions"] = Mine::GetActivatedCount();
        held["subcards"] = 0;
        for (const auto& card : CardsInventory::Instance()->GetData()) held["subcards"] += card.SubcardsCount;
        // On the board, and waiting by the nest for a cell.
        std::vector<ContentType> pieces;
        for (const auto& piece : Roster<CellObject>::All()) pieces.push_back(piece->ContentType());
        for (const auto& waiting : SaveLoadData::Level::Instance()->Waiting()) pieces.push_back(waiting.ContentType);
        for (const ContentType kind : pieces) {
            if (kind == ContentType::TimeSkip) ++held["hourglasses"];
            if (countsEggs && kind == ContentType::EggDragon) ++held["eggs"];
        }
        held.try_emplace("hourglasses", 0);
        if (countsEggs) held.try_emplace("eggs", 0);
        if (skippedGold > 0) held["gold"] = Gold().ToInt();
        // The castles that the server has counted towards the player's prize.
        if (InEmberfold())
            held["castles counted"] = ServerRecord("player", UserId())["dragons"]["unclaimedLevels"].AsInt64();
        return held;
    }

    /// From a fresh launch up to the tap that pays.
    void Reach() {
        if (flow().castle == 0 || flow().inRegion) {
            WaitForRegion();
        } else {
            EnterEmberfold();
        }
        flow().open(*this);
    }

    /// What the next start shows again, tapped through; then what it holds.
    Holdings Settle() {
        if (flow().inRegion) {
            WaitForRegion();
            RestTheButton();
            Tap("ui_hud_emberfold");
            Run(1);
            if (Shows("DragonsRewardWindow")) CollectPrize();
        } else if (flow().castle == 0) {
            WaitForRegion();
        } else {
            EnterEmberfold();
        }
        ShowThrough();
        flow().makeRoom(*this);
        Run(1);
        return Held();
    }

    /// How far the game that stopped had gone.
    struct Progress {
        /// The phone's store had taken the money.
        bool paid = false;
        /// The player's choice that the grant follows had been made and written.
        bool chosen = false;
    };

    /// At each point of a frame of the flow.
    void Follow(Progress& progress, FramePoint point) {
        progress.paid = progress.paid || (flow().realMoney && !Shows("TestPurchase"));
        // Between frames the one that took the choice has been written.
        if (flow().forfeitsUntil && point == FramePoint::Between && !progress.chosen)
            progress.chosen = flow().forfeitsUntil(*this);
    }

    /// What is wrong with the change, if anything.
    std::string Judge(const Holdings& change, const Progress& progress) {
        const bool paid = progress.paid;
        if (change.empty() && !paid) return {};
        if (flow().forfeitsUntil && !progress.chosen && change == flow().price) return {};
        if (flow().drawn) return flow().drawn(*this, change);
        Holdings expected = Sum(flow().price, flow().grant);
        Holdings rest = change;
        if (flow().chest) {
            const int64_t cards = rest["subcards"], scales = rest["scales"] - expected["scales"];
            if (cards != chest.cards || scales < chest.minScales || scales > chest.maxScales)
                return Format("a chest of {0} cards and {1} to {2} scales gave {3} cards and {4} scales", chest.cards,
                              chest.minScales, chest.maxScales, cards, scales);
            rest.erase("subcards");
            rest["scales"] -= scales;
            rest = Sum(rest, {});
            expected = Sum(expected, {});
        }
        if (rest == expected) return {};
        return Format("expected {0}{1}", Describe(Sum(flow().price, flow().grant)), paid ? "" : " or nothing");
    }

    void Record(const std::string& where, const Progress& progress, const Holdings& change) {
        if (const std::string wrong = Judge(change, progress); !wrong.empty()) {
            _failures.emplace_back(where, Format("{0} changed by {1}; {2}", flow().name, Describe(change), wrong));
        }
    }

    /// How far the game that stopped had gone, and what changed meanwhile on another device or account: the second
    /// device's own purses, and the other account's save.
    struct Outcome {
        Progress progress;
        Holdings elsewhere;
    };

    /// Stops the game as `stop` does, and then judges the next start, with what changed elsewhere added.
    void Try(const std::string& where, const Holdings& before, const std::function<Outcome()>& stop) {
        try {
            const Outcome outcome = stop();
            Record(where, outcome.progress, Sum(Change(before, Settle()), outcome.elsewhere));
        } catch (const std::exception& error) {
            watchFrames = nullptr;
            _failures.emplace_back(where, error.what());
        }
    }

    /// A new guest with what the flow needs, the save uploaded; the folders then. For a flow in Emberfold the other
    /// account is made first, and its save too.
    Moment Prepare() {
        if (InEmberfold()) {
            Launch("other");
            SignInAsGuest();
            Await(Service<PinRequestManager>()->Call(std::string(kOtherAddress), PinRequestManager::PinType::Bind));
            Await(Service<LoginManager>()->BindEmail(std::string(kOtherAddress), MailedPin(kOtherAddress)));
            EnterEmberfold();
            ShowThrough();
            otherBase = Held();
            LeaveEmberfold();
        }
        Launch();
        SignInAsGuest();
        guest = UserId();
        if (flow().castle == 0) {
            WaitForRegion();
            flow().prepare(*this);
            return Keep();
        }
        EnterEmberfold();
        GoToCastle(flow().castle);
        flow().prepare(*this);
        Run(1);
        // Uploaded on the way out, so that a second device finds this save.
        LeaveEmberfold();
        return Keep();
    }

    /// Plays the flow again from the start and quits at that frame of it.
    Progress QuitAt(const Moment& base, int frame) {
        struct Stopped {};
        LaunchFrom(base);
        Reach();
        Progress progress;
        watchFrames = [&, frames = 0](FramePoint point) mutable {
            Follow(progress, point);
            if (point == FramePoint::Between && ++frames == frame) throw Stopped();
        };
        try {
            flow().pay(*this);
        } catch (const Stopped&) {
        }
        watchFrames = nullptr;
        Launch();
        return progress;
    }

    void Report(const std::string& samples) { ReportStops(_failures, samples); }

    /// Plays the flow again from the start with a focus loss at that frame, as when the player switches away and
    /// back, and then to its end.
    Progress LoseFocusAt(const Moment& base, int frame) {
        LaunchFrom(base);
        WaitForRegion();
        // As if the last upload were long past, so that the focus loss uploads.
        PrefsExtra::SetObject<int64_t>("Game_cloudBackupTime", 0);
        Reach();
        Progress progress;
        watchFrames = [&, frames = 0](FramePoint point) mutable {
            Follow(progress, point);
            if (point != FramePoint::Between) return;
            ++frames;
            if (frames == frame || frames == frame + 1) engine::Application::SetFocused(frames != frame);
        };
        flow().pay(*this);
        watchFrames = nullptr;
        engine::Application::SetFocused(true);
        Run(1);
        return progress;
    }

    Holdings DevicePurses(std::string_view device) const { return StoredPurses(*this, device); }

    /// A second device of the same guest, new, opens Emberfold and leaves, which uploads its save. One that `plays`
    /// taps through what Emberfold shows and buys an egg at the nest, with gold that it is given, which changes the
    /// board (`TabletBuys`). What its purses gained.
    Holdings Visit(bool plays = false) {
        LaunchTwin();
        WaitForRegion();
        RestTheButton();
        EnterEmberfold();
        if (plays) {
            ShowThrough();
            flow().makeRoom(*this);
            Emberfold::Currency::AddTo(Money::CurrencyType::Gold, CellObject::Find<EggSpawner>()->GetSpawnPrice());
            Tap("BuyEgg");
            Run(1);
        }
        LeaveEmberfold();
        StopEngine();
        return DevicePurses("tablet");
    }

    /// What the tablet's egg adds to what the phone counts.
    Holdings TabletBuys() const { return countsEggs ? Holdings{{"eggs", 1}} : Holdings{}; }

    /// On the phone, from the guest's town: the other account signs in by mail, opens Emberfold and leaves, and the
    /// guest signs in again. What the other account's save gained: its purses are the phone's, counted with the guest.
    Holdings VisitAsTheOtherAccount() {
        WaitForRegion();
        LogOut();
        SignInByMail(kOtherAddress);
        RestTheButton();
        EnterEmberfold();
        ShowThrough();
        Holdings gained = Change(otherBase, Held());
        std::erase_if(gained, [](const auto& entry) { return DeviceOnly(entry.first); });
        LeaveEmberfold();
        LogOut();
        SignInAsGuest();
        return gained;
    }

    /// The server holds the phone's last change of the save: its copy is stamped no earlier, as the folders hold them.
    bool Reached() const {
        const std::string local = StoredPreference("phone", PrefsExtra::GetTrueKey<int64_t>("Game_localBackupTime"));
        const engine::Json copy = ServerDragonsSave(guest);
        return !copy.IsNull() &&
               copy["_timestamp"].AsInt64() >= (local.empty() ? 0 : engine::Json::Parse(local).AsInt64());
    }

private:
    Failures _failures;
};

TEST_P(JourneyExactlyOnce, GrantsWhatWasPaidOnceWhereverTheGameStops) {
#ifdef QUORVANE_SANITIZED
    if (flow().twin) GTEST_SKIP() << "The row before it goes the same way";
#endif
    const Moment base = Prepare();
    LaunchFrom(base);
    Reach();
    const Holdings before = Held();

    // Once without a stop: how many frames the flow takes, and the folders as each of them left them.
    struct Stop {
        std::string where;
        Progress progress;
        Moment moment;
        int frame = 0;
        /// The server held the phone's last change of the save.
        bool reached = true;
        /// The store had taken the money, or the phone's folder held a purse changed.
        bool spent = false;
    };
    std::vector<Stop> moments;
    std::set<int> writing;
    int frames = 0;
    Progress progress;
    const Holdings purses = DevicePurses("phone");
    watchFrames = [&](FramePoint point) {
        Follow(progress, point);
        if (point == FramePoint::Between) ++frames;
        Moment moment = Keep();
        if (!moments.empty() && moments.back().moment == moment) return;
        writing.insert(frames);
        const char* within = point == FramePoint::Between ? "" : ", before it was written";
        moments.push_back({Format("frame {0}{1}", frames, within), progress, std::move(moment), frames,
                           !InEmberfold() || Reached(), progress.paid || DevicePurses("phone") != purses});
    };
    flow().pay(*this);
    watchFrames = nullptr;
    Run(1);
    Launch();
    Record("After the show and a quit", {.paid = true, .chosen = true}, Change(before, Settle()));

    const auto thinned = [&](int at) {
        return at % kQuitStride != 0 && at != frames && !writing.contains(at) && !writing.contains(at + 1);
    };
    int quits = 0;
    for (int at = 1; at <= frames; ++at) {
        if (thinned(at)) continue;
        Try(Format("Quit at frame {0}", at), before, [&] { return Outcome{QuitAt(base, at)}; });
        ++quits;
    }
    for (const bool visit : {false, true}) {
        for (const Stop& stop : moments) {
            Try(Format("{0} at {1}", visit ? "Visit" : "Kill", stop.where), before, [&] {
                Restore(stop.moment);
                Holdings tablet;
                if (visit) tablet = Visit();
                Launch();
                return Outcome{stop.progress, tablet};
            });
        }
    }
    if (!InEmberfold()) return Report(Format("{0} quits, {1} kills and as many visits", quits, moments.size()));

    // The phone switches away and back at a frame, which uploads the save; once the show has ended the player quits,
    // and the guest's tablet opens Emberfold before the phone does again.
    int focusLosses = 0;
    for (int at = 1; at <= frames; ++at) {
        if (!kFocusLostAtEveryFrame && at != frames && !writing.contains(at)) continue;
        Try(Format("Focus lost at frame {0}", at), before, [&] {
            const Progress lost = LoseFocusAt(base, at);
            const Holdings tablet = Visit();
            Launch();
            return Outcome{lost, tablet};
        });
        ++focusLosses;
    }

    // After a kill the tablet plays and uploads, or another account opens Emberfold on the phone before the guest
    // comes back. A tablet that plays on a copy which lacks the phone's last change replaces that change: whole
    // copies cannot be merged, so such a stop is not judged, unless the phone paid, with money or crystals, more than
    // the time of an upload before, since what a payment changes goes to the server at once.
    const bool pays = flow().realMoney || flow().price.contains("crystals");
    const auto unsent = std::ranges::find_if(moments, [](const Stop& stop) { return stop.spent && !stop.reached; });
    const int uploadDue = unsent == moments.end() ? frames : unsent->frame + CeilToInt(kUploadSeconds / frameSeconds);
    int plays = 0, conflicts = 0, accounts = 0;
    for (size_t i = 0; i < moments.size(); ++i) {
        if (i % kMomentStride != 0 && i + 1 != moments.size()) continue;
        const Stop& stop = moments[i];
        if (stop.reached || (pays && stop.frame > uploadDue)) {
            Try(Format("Tablet plays after a kill at {0}", stop.where), before, [&] {
                Restore(stop.moment);
                const Holdings tablet = Visit(true);
                Launch();
                return Outcome{stop.progress, Sum(tablet, Negated(TabletBuys()))};
            });
            ++plays;
        } else {
            ++conflicts;
        }
        Try(Format("Another account after a kill at {0}", stop.where), before, [&] {
            Restore(stop.moment);
            Launch();
            return Outcome{stop.progress, VisitAsTheOtherAccount()};
        });
        ++accounts;
    }
    Report(
        Format("{0} quits, {1} kills and as many visits, {2} focus losses, {3} tablets that play and {4} kills "
               "left to the tablet unjudged, the phone's change not yet on the server; {5} other accounts",
               quits, moments.size(), focusLosses, plays, conflicts, accounts));
}

// Flows ------------------------------------------------------------------------------------------------------------

void Break(Destructable& target) {
    target.TakeDamage(target.Health());
}

void OpenStore(JourneyExactlyOnce& test) {
    test.Tap("emberfold_store");
}

/// On the stand-in store's sheet, and until what follows has settled.
void PayInTheStore(JourneyExactlyOnce& test) {
    test.Tap("standin_buy");
    test.WaitUntilGone("TestPurchase");
    test.WaitUntilGone("WaitingWindow");
    test.Run(1.5);
}

/// Rocks on every free cell of the castle's near end, where the nest puts what it is given.
void FillTheBoard(JourneyExactlyOnce& test) {
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (!JourneyExactlyOnce::At({x, y})) test.Place(ContentType::ImmortalRock1x1, {x, y});
        }
    }
}

void ClearTheRocks(JourneyExactlyOnce& test) {
    for (const auto& rock : CellObject::FindAll(ContentType::ImmortalRock1x1)) Board::Instance()->DestroyObject(*rock);
    test.Run(2);
}

/// One of Emberfold's products, from the store's shelf or its banner.
Flow Product(std::string name, Holdings grant) {
    const std::string button = name == "FirstOffer" ? "Offer" : name + "/Buy";
    return {.name = name,
            .castle = 4,
            .open =
                [button](JourneyExactlyOnce& test) {
                    OpenStore(test);
                    test.Tap(button);
                    if (button == "Offer") test.Tap("OfferWindow/Buy");
                    test.WaitFor("standin_buy");
                },
            .pay = PayInTheStore,
            .grant = std::move(grant),
            .realMoney = true};
}

/// One of the main game's market packs.
Flow Pack(std::string name, int gems) {
    return {.name = name,
            .open =
                [name](JourneyExactlyOnce& test) {
                    test.Tap("diamond");
                    test.Tap(name + "/Buy");
                    test.WaitFor("standin_buy");
                },
            .pay = PayInTheStore,
            .grant = {{"gems", gems}},
            .realMoney = true};
}

/// Something on a shelf of Emberfold's store, for crystals.
Flow StoreItem(std::string name, int crystals, Holdings grant, bool chest = false) {
    return {.name = name,
            .castle = 4,
            .prepare =
                [name, crystals, chest](JourneyExactlyOnce& test) {
                    Emberfold::Currency::AddTo(Crystals, crystals - test.Purse(Crystals));
                    if (chest) test.KeepChestOf(engine::ParseEnum<LootboxType>(name).value());
                },
            .open =
                [name](JourneyExactlyOnce& test) {
                    OpenStore(test);
                    test.Tap(name + "/Buy");
                },
            .pay =
                [chest](JourneyExactlyOnce& test) {
                    test.Tap("emberfold_buy");
                    if (chest) test.TapThrough("LootboxOpenWindow");
                    test.Run(1.5);
                },
            .price = {{"crystals", -crystals}},
            .grant = std::move(grant),
            .chest = chest};
}

/// The store's free chest; the last of three takes an ad.
Flow FreeChest(bool ad) {
    return {.name = ad ? "ChestForAnAd" : "FreeChest",
            .castle = 4,
            .prepare =
                [ad](JourneyExactlyOnce& test) {
                    if (ad) {
                        StoreFreeLootbox::Instance()->Substract();
                        StoreFreeLootbox::Instance()->Substract();
                    }
                    test.KeepChestOf(StoreFreeLootbox::Instance()->ActualLootbox());
                },
            .open =
                [](JourneyExactlyOnce& test) {
                    OpenStore(test);
                    test.Tap("FreeLootbox");
                },
            .pay =
                [ad](JourneyExactlyOnce& test) {
                    if (ad) {
                        test.WaitUntil("an ad is ready", Ad::Ready);
                        test.Tap("emberfold_open_for_ad");
                        test.Tap("TestVideo/Close");
                    } else {
                        test.Tap("emberfold_open_free");
                    }
                    test.TapThrough("LootboxOpenWindow");
                },
            .price = {{"free chests", -1}},
            .chest = true};
}

/// What a card of the shuffle may give: one of these.
const std::vector<Holdings> kShuffleResults = {{{"crystals", 4}},    {{"scales", 25}},   {{"eggs", 1}},
                                               {{"hourglasses", 1}}, {{"crystals", 12}}, {{"scales", 80}}};

const std::vector<Flow>& Flows() {
    static const std::vector<Flow> flows = [] {
        std::vector<Flow> all{
            Product("FirstOffer", {{"crystals", 300}, {"scales", 1000}, {"hourglasses", 1}}),
            Product("CristalsSet1", {{"crystals", 80}}),
            Twin(Product("CristalsSet2", {{"crystals", 450}})),
            Twin(Product("CristalsSet3", {{"crystals", 1000}})),
            Twin(Product("CristalsSet4", {{"crystals", 2200}})),
            Twin(Product("CristalsSet5", {{"crystals", 6000}})),
            Twin(Product("CristalsSet6", {{"crystals", 13000}})),
            [] {
                Flow crowded = Product("FirstOffer", {{"crystals", 300}, {"scales", 1000}, {"hourglasses", 1}});
                crowded.name = "FirstOfferOnAFullBoard";
                crowded.prepare = FillTheBoard;
                crowded.makeRoom = ClearTheRocks;
                return crowded;
            }(),
            Pack("gems_small", 80),
            Twin(Pack("gems_medium", 250)),
            Twin(Pack("gems_large", 600)),
            Twin(Pack("gems_huge", 1400)),
            {.name = "offer_starter",
             .open =
                 [](JourneyExactlyOnce& test) {
                     test.Tap("Offer");
                     test.Tap("ui_offer_buy");
                     test.WaitFor("standin_buy");
                 },
             .pay = PayInTheStore,
             .grant = {{"gems", 100}, {"town gold", 3000}},
             .realMoney = true},
            {.name = "building_store",
             .open =
                 [](JourneyExactlyOnce& test) {
                     test.Tap("ui_market");
                     test.Tap("building_store/Buy");
                     test.WaitFor("standin_buy");
                 },
             .pay = PayInTheStore,
             .grant = {{"buildings to place", 1}},
             .realMoney = true},
            StoreItem("Silver", 60, {}, true),
            Twin(StoreItem("Golden", 150, {}, true)),
            Twin(StoreItem("Royal", 400, {}, true)),
            StoreItem("Few Scales", 20, {{"scales", 100}}),
            Twin(StoreItem("Heap of Scales", 100, {{"scales", 600}})),
            Twin(StoreItem("Hoard of Scales", 500, {{"scales", 3500}})),
            StoreItem("Small Hourglass", 15, {{"hourglasses", 1}}),
            Twin(StoreItem("Hourglass", 45, {{"hourglasses", 1}})),
            Twin(StoreItem("Great Hourglass", 140, {{"hourglasses", 1}})),
            FreeChest(false),
            FreeChest(true),
        };
        all.push_back({.name = "GiftOfTwoHourglasses",
                       .castle = 4,
                       .prepare = [](auto&) { StoreFreeTimeskipCounter::Add(1); },
                       .open = OpenStore,
                       .pay =
                           [](JourneyExactlyOnce& test) {
                               test.Tap("FreeTimeskip");
                               test.Run(1.5);
                           },
                       .price = {{"gifts", -1}},
                       .grant = {{"hourglasses", 2}}});
        all.push_back({.name = "Shuffle",
                       .castle = 5,
                       .prepare = [](JourneyExactlyOnce& test) { test.countsEggs = true; },
                       .open = [](JourneyExactlyOnce& test) { test.Tap("emberfold_shuffle"); },
                       .pay =
                           [](JourneyExactlyOnce& test) {
                               test.Tap("emberfold_spin_free");
                               test.WaitFor("Choose a card");
                               test.Tap("ShuffleCard");
                               test.WaitFor("AdSpin");
                               test.Run(1);
                           },
                       .price = {{"spins", -1}},
                       .drawn = [](JourneyExactlyOnce& test, Holdings change) -> std::string {
                           for (const Holdings& result : kShuffleResults) {
                               if (change == Sum(test.flow().price, result)) return {};
                           }
                           return "expected one spin less and one card's reward";
                       },
                       // A spin already spent is not given back when the window closes before a card is picked.
                       .forfeitsUntil =
                           [](auto&) {
                               const auto deck = UI::Window::Get<ShuffleWindow>();
                               return deck && std::ranges::any_of(deck->Node().GetAllInChildren<ShuffleCard>(),
                                                                  &ShuffleCard::Showing);
                           }});
        all.push_back({.name = "HourglassOnTheBastion",
                       .castle = 4,
                       .prepare =
                           [](JourneyExactlyOnce& test) {
                               const auto hourglass = test.Place<TimeskipDrop>(ContentType::TimeSkip, {5, 2}, 5);
                               const auto mine = Mine::All().front();
                               test.skippedGold = hourglass->Time() / mine->CycleTimeMS() * mine->GetIncome();
                           },
                       .open = [](auto&) {},
                       .pay =
                           [](JourneyExactlyOnce& test) {
                               test.DragCell({5, 2}, Mine::All().front()->BoardOrigin());
                               test.WaitFor("emberfold_collect");
                               test.Run(1.6);
                               test.Tap("emberfold_collect");
                               test.Run(1);
                           },
                       .drawn = [](JourneyExactlyOnce& test, Holdings change) -> std::string {
                           const int64_t gold = change["gold"], skipped = test.skippedGold.ToInt();
                           change.erase("gold");
                           // Bastions earn a little gold of their own meanwhile.
                           if (change.empty() && gold < skipped / 2) return {};
                           if (change == Holdings{{"hourglasses", -1}} && gold >= skipped && gold < skipped * 3 / 2)
                               return {};
                           return Format("expected one hourglass less and about {0} gold", skipped);
                       }});
        all.push_back({.name = "GateChest",
                       .castle = 5,
                       .prepare =
                           [](JourneyExactlyOnce& test) {
                               Break(*CellObject::Find<Gate>()->_destructable);
                               for (const auto& castle : CellObject::FindAll<MineContainer>())
                                   Break(*castle->_destructable);
                               for (const auto& mine : Mine::All()) mine->Activate();
                               test.KeepChestOf(CellObject::Find<GateOpened>()->LootboxType());
                           },
                       .open = [](JourneyExactlyOnce& test) { test.Tap("OpenedGateUI"); },
                       .pay =
                           [](JourneyExactlyOnce& test) {
                               test.Tap("emberfold_gate_pass");
                               test.TapThrough("LootboxOpenWindow");
                           },
                       .price = {{"opened gates", -1}},
                       .chest = true});
        all.push_back({.name = "SideCastleChest",
                       .castle = 4,
                       .prepare =
                           [](JourneyExactlyOnce& test) {
                               Break(*CellObject::Find<MineContainer>()->_destructable);
                               test.Step();
                               test.KeepChestOf(Mine::All().back()->LootboxType());
                           },
                       .open = [](JourneyExactlyOnce& test) { test.Tap("Activate"); },
                       .pay =
                           [](JourneyExactlyOnce& test) {
                               test.Tap("emberfold_raise_banner");
                               test.TapThrough("LootboxOpenWindow");
                           },
                       .grant = {{"active bastions", 1}},
                       .chest = true});
        all.push_back({.name = "FinalChest",
                       .castle = 1,
                       .prepare =
                           [](JourneyExactlyOnce& test) {
                               Break(*CellObject::Find<GigaGate>()->_destructable);
                               test.Step();
                               test.KeepChestOf(CellObject::Find<GigaGateOpened>()->LootboxType());
                           },
                       .open = [](JourneyExactlyOnce& test) { test.Tap("GigaGateOpenedUI"); },
                       .pay =
                           [](JourneyExactlyOnce& test) {
                               test.Tap("emberfold_exit_go");
                               test.TapThrough("GigaGateOpenedClaimWindow");
                               test.Run(1);
                           },
                       .grant = {{"castle", 1}, {"castles counted", 1}},
                       .chest = true});
        all.push_back({.name = "CastlePrize",
                       .castle = 4,
                       .open =
                           [](JourneyExactlyOnce& test) {
                               test.RestTheButton();
                               test.Tap("ui_hud_emberfold");
                               test.WaitFor("DragonsRewardWindow");
                           },
                       .pay =
                           [](JourneyExactlyOnce& test) {
                               test.Tap("ui_reward_collect");
                               test.WaitUntilGone("DragonsRewardWindow");
                               test.Run(2);
                           },
                       .grant = {{"gems", DragonsRewardWindow::kGemsAmount}},
                       .inRegion = true});
        return all;
    }();
    return flows;
}

INSTANTIATE_TEST_SUITE_P(Flows, JourneyExactlyOnce, testing::Range(0, static_cast<int>(Flows().size())),
                         [](const auto& info) {
                             std::string name = Flows().at(info.param).name;
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace

/// Stops the game at every frame of a road that crosses screens and sessions: a Silver chest bought in castle 4 while
/// the server answers nothing, with castle 4 itself taken just before (the server counts it, but its answer never
/// comes, so the phone still holds the count as unsent), the link dropping as the player goes back to the town, a
/// town whose server answers neither the reads of the guest's copy nor the count, a log-out without a link, and the
/// sign-in screen, where the link comes back and what the guest left owing goes up under the guest's own session.
/// After each kill the phone starts again with the link and stands on its first screen; the guest's tablet goes in,
/// must find the chest's cards exactly once, takes 3 subcards and leaves; the phone's next entry as the guest must
/// find the tablet's copy, with the crystals paid once; the castle must be counted once.
class JourneyLeftOwing : public EmberfoldTest {
public:
    JourneyLeftOwing() {
        // Kills, and a server that stops, leave unanswered requests behind.
        log.Allow("");
        frameSeconds = 1.0 / 30;
    }

    /// Where the road stands, for the names of its stops.
    std::string stage;
    int guest = 0;
    /// Castles that the server had counted before the one taken offline.
    int64_t counted = 0;
    /// What the phone's folder held just before the payment, and its cards then.
    Holdings purses;
    int64_t subcards = 0;
    int chestCards = 0;

    int UserId() const { return Service<LoginManager>()->Login().Current().UserId; }
    static int64_t Subcards() {
        int64_t count = 0;
        for (const auto& card : CardsInventory::Instance()->GetData()) count += card.SubcardsCount;
        return count;
    }
    static std::string Cards() { return ToJson(CardsInventory::Instance()->GetData()).Dump(); }
    int64_t Counted() const { return ServerRecord("player", guest)["dragons"]["unclaimedLevels"].AsInt64(); }

    /// The server holds the phone's last change of the guest's save, and has counted the castle taken offline.
    bool Settled() const {
        const std::string local = StoredPreference("phone", PrefsExtra::GetTrueKey<int64_t>("Game_localBackupTime"));
        const engine::Json copy = ServerDragonsSave(guest);
        return !local.empty() && !copy.IsNull() &&
               copy["_timestamp"].AsInt64() == engine::Json::Parse(local).AsInt64() && Counted() == counted + 1;
    }

    /// The server leaves these actions' answers unsent, and answers the rest.
    void Withhold(std::set<std::string> actions) {
        server->SetInterference([actions = std::move(actions)](std::string text, standins::LocalServer::Send send) {
            if (!actions.contains(engine::Json::Parse(text)["action"].AsString())) send(std::move(text));
        });
    }

    void RestartIfLost() {
        Run(1);
        if (Shows("LostConnectionWindow")) Tap("ui_restart");
    }

    /// The guest at castle 3, uploaded; then inside again, the link stands but nothing comes back, castle 4 is taken,
    /// and the store's Silver chest waits for the tap that pays.
    void Prepare() {
        Launch();
        SignInAsGuest();
        guest = UserId();
        EnterEmberfold();
        GoToCastle(3);
        LeaveEmberfold();
        counted = Counted();
        EnterEmberfold();
        server->SetInterference([](std::string, standins::LocalServer::Send) {});
        GoToCastle(4);
        chestCards = Lootbox::GetDrop(LootboxType::Silver)->CardsCount();
        Emberfold::Currency::AddTo(Crystals, 60);
        Tap("emberfold_store");
        Tap("Silver/Buy");
        Run(1);
        purses = StoredPurses(*this, "phone");
        subcards = Subcards();
    }

    /// From the tap that pays, while nothing comes back, to the debt's landing. `signInScreen` is the moment at which
    /// the sign-in screen stands without a link, just before it comes back.
    void Road(Moment& signInScreen) {
        stage = "in Emberfold";
        Tap("emberfold_buy");
        WaitFor("LootboxOpenWindow");
        while (Shows("LootboxOpenWindow")) {
            Tap("Continue");
            Run(0.5);
        }
        // The link drops.
        StopServer();
        Game::Instance()->LoadRegion();
        stage = "in the town";
        StartServer();
        // The town stands with the server, which answers neither the reads of the guest's copy nor the castle's count,
        // so that nothing of the guest's debt is paid from there.
        Withhold({"getDragonsData", "incDragonsLevelsCounter"});
        RestartIfLost();
        WaitForRegion();
        Run(3);
        StopServer();
        Run(1);
        stage = "at the log-out";
        LogOut();
        WaitUntil("the sign-in screen", [] { return SceneLoader::Current().Current() == SceneType::Login; });
        stage = "at the sign-in screen without a link";
        Run(1);
        signInScreen = Keep();
        StartServer();
        stage = "at the sign-in screen with the link";
        RestartIfLost();
        if (!RunUntil([&] { return Settled(); }, 30)) {
            failures.emplace_back("The road", "the debt is not settled 30 s after the link came back");
        }
        Run(2);
    }

    /// The phone starts with the link, or has just, and stands on its first screen; the tablet goes in, takes 3
    /// subcards and leaves; the phone goes in as the guest. `kept` is what the phone's folder held of its purses
    /// at the stop. What went wrong, or nothing.
    std::string Settle(const Holdings& kept) {
        const bool paid = kept.at("crystals") == purses.at("crystals") - 60;
        std::vector<std::string> wrong;
        if (!paid && kept != purses)
            return Format("the phone's folder holds {0} where {1} before the payment", Describe(kept),
                          Describe(purses));
        Run(10);
        if (const int64_t now = Counted(); now != counted + 1)
            wrong.push_back(Format("the server counted the castle taken offline {0} times", now - counted));
        StopEngine();

        LaunchTwin();
        EnterEmberfold();
        ShowThrough();
        if (const int64_t found = Subcards() - subcards; found != (paid ? chestCards : 0)) {
            wrong.push_back(Format("the tablet found {0} subcards of a chest of {1}{2}", found, chestCards,
                                   paid ? "" : " not yet paid for"));
        }
        if (Game::CurrentLevelHumanIndex() != 4)
            wrong.push_back(Format("the tablet found castle {0} where 4", Game::CurrentLevelHumanIndex()));
        CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 3);
        const std::string tablets = Cards();
        LeaveEmberfold();
        StopEngine();

        Launch();
        WaitUntil("the first screen", [&] { return Shows("ui_play_as_guest") || Shows("HudWindow"); });
        if (Shows("ui_play_as_guest")) SignInAsGuest();
        EnterEmberfold();
        ShowThrough();
        if (Cards() != tablets) wrong.push_back("the phone's next entry did not take the tablet's copy");
        StopEngine();
        if (const Holdings now = StoredPurses(*this, "phone"); now != kept)
            wrong.push_back(Format("the phone ends with {0} where {1}", Describe(now), Describe(kept)));
        std::string text;
        for (const std::string& each : wrong) text += (text.empty() ? "" : "; ") + each;
        return text;
    }

    /// Judges the start that `launch` makes, and names it so when something went wrong.
    void Try(const std::string& where, const std::function<Holdings()>& launch) {
        try {
            const Holdings kept = launch();
            if (const std::string wrong = Settle(kept); !wrong.empty()) failures.emplace_back(where, wrong);
        } catch (const std::exception& error) {
            failures.emplace_back(where, error.what());
        }
    }

    /// The game is started again at the sign-in screen without a link, and quit there: before the link comes back
    /// when `answered` is empty; else once it is back, in the frame after the server has answered that action, or
    /// "landed": once the debt has. What the phone's folder held of its purses before.
    Holdings QuitAtTheSignInScreen(const Moment& signInScreen, const std::string& answered) {
        Restore(signInScreen);
        StopServer();
        const Holdings kept = StoredPurses(*this, "phone");
        Launch();
        Run(1);
        if (answered.empty()) {
            Launch();
            StartServer();
            return kept;
        }
        StartServer();
        bool seen = false;
        server->SetInterference([&](std::string text, standins::LocalServer::Send send) {
            seen = seen || engine::Json::Parse(text)["action"].AsString() == answered;
            send(std::move(text));
        });
        const bool came = RunUntil([&] { return answered == "landed" ? Settled() : seen; }, 20);
        server->SetInterference(nullptr);
        if (!came) throw std::runtime_error(Format("no answer to {0} within 20 s of the link's return", answered));
        Launch();
        return kept;
    }

    Failures failures;
};

TEST_F(JourneyLeftOwing, AChestLeftOwingAtALogOutWithoutALinkReachesTheTabletOnceWhereverTheGameStops) {
    Prepare();
    struct Stop {
        std::string where;
        Moment moment;
    };
    std::vector<Stop> moments;
    int frames = 0;
    watchFrames = [&](FramePoint point) {
        if (point == FramePoint::Between) ++frames;
        Moment moment = Keep();
        if (!moments.empty() && moments.back().moment == moment) return;
        const char* within = point == FramePoint::Between ? "" : ", before it was written";
        moments.push_back({Format("{0} at frame {1}{2}", stage, frames, within), std::move(moment)});
    };
    Moment signInScreen;
    try {
        Road(signInScreen);
    } catch (...) {
        watchFrames = nullptr;
        throw;
    }
    watchFrames = nullptr;
    Try("Without a stop", [&] {
        Launch();
        return StoredPurses(*this, "phone");
    });

    int kills = 0;
    for (size_t i = 0; i < moments.size(); ++i) {
        const auto stageOf = [&](size_t at) {
            return moments[at].where.substr(0, moments[at].where.find(" at frame"));
        };
        const bool edge =
            i == 0 || i + 1 == moments.size() || stageOf(i) != stageOf(i - 1) || stageOf(i) != stageOf(i + 1);
        if (i % kMomentStride != 0 && !edge) continue;
        Try("Kill " + moments[i].where, [&] {
            Restore(moments[i].moment);
            const Holdings kept = StoredPurses(*this, "phone");
            Launch();
            return kept;
        });
        ++kills;
    }

    // Quits at the sign-in screen: before the link is back, as each of the errand's requests is answered, and once
    // the debt has landed.
    const std::vector<std::pair<std::string, std::string>> quits = {
        {"before the link comes back", ""},
        {"as the sign-in under the guest's session is answered", "signInToken"},
        {"as the castle's count is answered", "incDragonsLevelsCounter"},
        {"as the read of the guest's copy is answered", "getDragonsData"},
        {"as the upload is answered", "setDragonsData"},
        {"once the debt has landed", "landed"},
    };
    for (const auto& [when, answered] : quits) {
        Try("Quit at the sign-in screen " + when, [&] { return QuitAtTheSignInScreen(signInScreen, answered); });
    }
    ReportStops(failures,
                Format("{0} frames, {1} kills of {2} moments, {3} quits", frames, kills, moments.size(), quits.size()));
}
