#include <cstdlib>
#include <iostream>
#include <numeric>
#include <random>
#include <ranges>
#include <set>

#include "engine/platform/application.h"
#include "engine/platform/database.h"
#include "foundation/storage/prefs_extra.h"
#include "foundation/timing/time_utils.h"
#include "minigame/model/camera/camera_mover.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/game.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/save/cards_inventory_save_load.h"
#include "minigame/model/save/level.h"
#include "minigame/model/save/level_catalog.h"
#include "minigame/model/save/override_prefs.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/store_free_lootbox.h"
#include "minigame/ui/services/ad.h"
#include "minigame/ui/shuffle/shuffle_timer.h"
#include "minigame/ui/windows/window.h"
#include "server/device/device_id.h"
#include "server/protocol/own_link.h"
#include "server/protocol/typed_requester.h"
#include "state/account/login_manager.h"
#include "state/account/login_messages.h"
#include "state/account/pin_request_manager.h"
#include "state/catalogs/resources.h"
#include "state/dragons/dragons_save_manager.h"
#include "state/rewards/rewards_manager.h"
#include "support/emberfold_test.h"
#include "support/sanitized.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_window.h"

namespace {

using namespace Emberfold;
using enum Money::CurrencyType;

/// Seeds run by default, and acts in each: together they meet every way that the road has been seen to lose what was
/// played. A run of others can be asked for: SAVE_ROAD_SEEDS=40 SAVE_ROAD_FIRST_SEED=100, and SAVE_ROAD_ACTS for longer
/// runs.
#ifdef QUORVANE_SANITIZED
constexpr int kSeeds[] = {14, 28, 37};
constexpr int kActs = 30;
#else
constexpr int kSeeds[] = {1, 9, 14, 18, 21, 24, 26, 28, 31, 37, 49, 58, 65, 146};
constexpr int kActs = 60;
#endif

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::vector<int> Seeds() {
    if (Setting("SAVE_ROAD_SEEDS", 0) <= 0 && Setting("SAVE_ROAD_FIRST_SEED", 0) <= 0)
        return {std::begin(kSeeds), std::end(kSeeds)};
    std::vector<int> seeds(Setting("SAVE_ROAD_SEEDS", 10));
    std::iota(seeds.begin(), seeds.end(), Setting("SAVE_ROAD_FIRST_SEED", 1));
    return seeds;
}

constexpr std::string_view kOtherAddress = "road@example.invalid";
/// A quarter of an hour: the ordinary backup waits this long after its last try.
constexpr int64_t kBackupDelayMs = 900'000;
/// The bound on a log-out without a link, as long as one that has nothing to upload takes.
constexpr double kLogOutSeconds = 30;
/// What a device's change needs to reach the server once the link allows: a reconnection and a request.
constexpr double kUploadSeconds = 8;
/// What a user's change needs to reach the server after that user logged out: a link and a sign-in of its own.
constexpr double kLeftUploadSeconds = 10;
/// The same after the server has just failed a request of the save's, whose tries may still be on their way.
constexpr double kUploadAfterFaultSeconds = 30;
/// What a device picked up inside Emberfold needs to take a copy that another device uploaded meanwhile, though the
/// first read at the focus's return fails.
constexpr double kPickUpSeconds = 30;
/// Long enough for every request of an earlier sign-in to have run out of tries.
constexpr double kSessionEchoSeconds = 25;
/// What the town buys for gems from its storage, one at a time.
constexpr int kWood = 11;
/// The gems that the server gives back to a player who returns after a long while.
constexpr int64_t kGiftGems = 3;
/// A castle's prize is offered from the castle whose index in the catalog is this, on.
constexpr int64_t kPrizeFromIndex = 3;
/// How far a device's clock may be from the server's.
constexpr int64_t kSkews[] = {-600'000, -150'000, -40'000, 40'000, 150'000, 600'000};

enum class Who { Guest, Other };

std::string_view NameOf(Who who) {
    return who == Who::Guest ? "the guest" : "the other account";
}

/// What a save holds that the player can count.
struct View {
    std::string level;
    int castle = 0, subcards = 0, hourglasses = 0, eggs = 0, spins = 0, freeChests = 0;
    bool operator==(const View&) const = default;
    /// The same save, but for what comes by itself with time: spins, the store's free chests, and eggs that the nest
    /// lays.
    bool SameSave(const View& other) const {
        View timed = other;
        timed.spins = spins;
        timed.freeChests = freeChests;
        timed.eggs = eggs;
        return timed == *this;
    }

    std::string Describe() const {
        return Format("castle {0} ({1}), {2} subcards, {3} hourglasses, {4} eggs, {5} spins, {6} free chests", castle,
                      level, subcards, hourglasses, eggs, spins, freeChests);
    }
};

/// The purses that stay on their device, whoever plays there.
struct Purses {
    int64_t crystals = 0, scales = 0;
    bool operator==(const Purses&) const = default;
    std::string Describe() const { return Format("{0} crystals and {1} scales", crystals, scales); }
};

struct Counted {
    View view;
    Purses purses;
    /// When it was counted, and when the next spin and the store's next free chest come back.
    int64_t atMs = 0, spinDueMs = 0, chestDueMs = 0;
};

/// What an act may have left: the counts before it, and whether the counts after it are one of its outcomes.
using Outcome = std::function<std::string(const Counted& before, const Counted& after)>;

enum class Place { Down, SignIn, Town, Emberfold };

struct Device {
    std::string name;
    bool made = false;
    Place place = Place::Down;
    /// Who it signs in as at its next launch, if anyone.
    std::optional<Who> signedIn;
    Purses purses;
    /// Each account's save as this device last held it.
    std::map<Who, View> views;
    /// What a payment changed here, or a copy newer than the server's, waits to go up, for each account: the save as it
    /// was then, or a later one of this device's.
    std::map<Who, View> owes;
    /// A payment made here that the server may still lack, for each account.
    std::set<Who> paidUnsent;
    /// How far the game's corrected clock is from the server's: measured wrong at the sign-in, or the device's clock
    /// set since.
    int64_t skewMs = 0;
    /// What the server's time read at this run's sign-in is taken to be off by.
    int64_t measuredMs = 0;
    /// The link or the server failed since the last sign-in here, so a request of this sign-in may still be running.
    bool faulted = false;
    /// The sign-in after a log-out from a sign-in that met a fault, whose requests must all have ended with it.
    bool watchNext = false;
    /// Logged out: a launch stands at the sign-in screen until someone signs in.
    bool loggedOut = false;
};

/// What an account holds on the server of what the town buys, and what is still to be settled.
struct Account {
    int64_t gems = 0, wood = 0;
    /// What one wood costs.
    int64_t price = 0;
    /// Purchases made over a sound link, which must have landed; and those whose answer never came.
    int sure = 0, doubtful = 0;
    /// The server's return gifts: the last time it gave one, and those given and not yet collected.
    int64_t lastGift = 0;
    int giftsWaiting = 0;
};

/// The server fails one kind of request: it answers with an error, or not at all while the socket stands.
struct Fault {
    std::string action;
    bool silent = false;
    /// Once, or for a while: until the act of this number.
    bool once = true;
    bool used = false;
    int untilAct = 0;
    bool Active() const { return !used; }
    bool OnSave() const { return action == "getDragonsData" || action == "setDragonsData"; }
};

/// How an act that shows something is broken into, at one of its frames.
enum class Interruption { None, Quit, Kill, FocusLoss, LinkLoss };

std::string_view NameOf(Interruption kind) {
    switch (kind) {
        case Interruption::None: return "";
        case Interruption::Quit: return "a quit";
        case Interruption::Kill: return "a kill";
        case Interruption::FocusLoss: return "a focus loss";
        case Interruption::LinkLoss: return "the link lost";
    }
    return "";
}

struct Stopped {};

/// Two devices of one guest and, on either, another account, with one server: acts drawn at random, one device played
/// at a time, and after each act the counts set against a plain model of what the player did. What was paid is
/// granted once, over both devices' purses and the save; every castle taken is counted once; what a device changed
/// outlives its being put down with a link; no act crashes or leaves a screen that stays locked.
class JourneySaveRoad : public EmberfoldTest, public testing::WithParamInterface<int> {
public:
    JourneySaveRoad() {
        // Kills, lost links and a server that is down leave errors behind.
        log.Allow("");
        frameSeconds = 1.0 / 30;
        _devices = {{.name = "phone"}, {.name = "tablet"}};
    }

    void Play() {
        _random.seed(static_cast<unsigned>(GetParam()));
        Prepare();
        const int acts = Setting("SAVE_ROAD_ACTS", kActs);
        for (_act = 1; _act <= acts; ++_act) {
            try {
                Heal();
                Act();
                CheckFree();
                CheckOwed("At the act's end");
                CheckCounts();
                CheckAccounts();
            } catch (const std::exception& error) {
                watchFrames = nullptr;
                Fail(Format("stopped by an error: {0}\n    screen: {1}", error.what(), ScreenText()));
                break;
            }
            if (_failures.size() >= 6) break;
        }
        if (!_failures.empty()) {
            std::string shown;
            for (const std::string& failure : _failures) shown += "\n  " + failure;
            ADD_FAILURE() << "Seed " << GetParam() << " (SAVE_ROAD_FIRST_SEED=" << GetParam() << " SAVE_ROAD_SEEDS=1), "
                          << _failures.size() << " faults:" << shown << "\n  acts:\n"
                          << _story;
        }
    }

protected:
    void BeforeFrame() override {
        if (server) {
            server->SetInterference(
                [this](std::string text, standins::LocalServer::Send send) { Interfere(std::move(text), send); });
        }
        EmberfoldTest::BeforeFrame();
    }

private:
    // The model ------------------------------------------------------------------------------------------------

    Device& Dev() { return _devices.at(_current); }
    Who Playing() { return Dev().signedIn.value_or(Who::Guest); }
    int UserIdOf(Who who) const { return who == Who::Guest ? _guestId : _otherId; }

    std::string Where() {
        if (Dev().place == Place::SignIn && !Dev().signedIn) return Format("{0} at the sign-in screen", Dev().name);
        return Format("{0} as {1}", Dev().name, NameOf(Playing()));
    }

    void Tell(const std::string& act) {
        const std::string line = Format("{0}. {1}: {2}", _act, Where(), act);
        _story += "    " + line + "\n";
        _doing = line;
        // Before the act, so that a crash still names it.
        std::cout << "[save road, seed " << GetParam() << "] " << line << std::endl;
    }

    /// Something that came to pass between acts, or within one.
    void Note(const std::string& what) {
        _story += "    (" + what + ")\n";
        std::cout << "[save road, seed " << GetParam() << "]   (" << what << ")" << std::endl;
    }

    void Fail(const std::string& what) {
        _failures.push_back(Format("act {0}: {1}", _doing, what));
        // At once, so that a crash later in the run does not hide it.
        std::cout << "[save road, seed " << GetParam() << "] FAULT " << _failures.back() << std::endl;
    }

    // Reading what is there --------------------------------------------------------------------------------------

    static int Purse(Money::CurrencyType type) { return Currency::GetValue(type).ToInt(); }

    View Held() const {
        View view{.level = SaveLoadData::Level::Instance()->LevelName(),
                  .castle = Game::CurrentLevelHumanIndex(),
                  .spins = ShuffleTimer::Spins(),
                  .freeChests = StoreFreeLootbox::Instance()->AvalableCount()};
        for (const auto& card : CardsInventory::Instance()->GetData()) view.subcards += card.SubcardsCount;
        std::vector<ContentType> pieces;
        for (const auto& piece : Roster<CellObject>::All()) pieces.push_back(piece->ContentType());
        for (const auto& waiting : SaveLoadData::Level::Instance()->Waiting()) pieces.push_back(waiting.ContentType);
        for (const ContentType kind : pieces) {
            if (kind == ContentType::TimeSkip) ++view.hourglasses;
            if (kind == ContentType::EggDragon) ++view.eggs;
        }
        return view;
    }

    /// As the device's folder holds them; the running game writes its stores at the end of every frame.
    Purses StoredPurses(const Device& device) const {
        Purses purses;
        for (const auto& [purse, key] :
             {std::pair{&purses.crystals, "CrystalsCurrency"}, {&purses.scales, "ScalesCurrency"}}) {
            const std::string text = StoredPreference(device.name, PrefsExtra::GetTrueKey<BigInteger>(key));
            if (!text.empty()) *purse = Json::Parse(text).AsInt64();
        }
        return purses;
    }

    Purses LivePurses() {
        if (Dev().place == Place::Emberfold && Game::Instance() && Game::Instance()->Inited())
            return {Purse(Crystals), Purse(Scales)};
        Step();
        return StoredPurses(Dev());
    }

    Counted Now() {
        const Purses purses = LivePurses();
        const int64_t now = wallClock.UnixMs();
        return {Held(), purses, now, now + ShuffleTimer::TimeLeft(), now + StoreFreeLootbox::Instance()->TimeLeft()};
    }

    template <class T = int64_t>
    int64_t StoredInt(const Device& device, std::string_view key) const {
        const std::string text = StoredPreference(device.name, PrefsExtra::GetTrueKey<T>(key));
        return text.empty() ? 0 : Json::Parse(text).AsInt64();
    }

    /// The value of a stored entry whose key holds this name, or a null.
    Json StoredLike(const Device& device, std::string_view name) const {
        const auto file = folder.Path() / device.name / "preferences.db";
        if (!std::filesystem::exists(file)) return {};
        engine::Database database(file);
        const auto rows = database.Run("SELECT value FROM preferences WHERE key LIKE ?", {Format("%{0}%", name)});
        return rows.empty() ? Json() : Json::Parse(std::get<std::string>(rows.front().front()));
    }

    /// What the server's copy of the account's save holds of what a view counts, but for the castle's number, the
    /// spins and the free chests, and the board's pieces (-1) when the board was saved for another castle; none when it
    /// holds no copy.
    std::optional<View> ServerView(Who who) const {
        const Json copy = ServerDragonsSave(UserIdOf(who));
        if (copy.IsNull()) return std::nullopt;
        const Json& fields = copy["_fields"];
        const auto value = [&](std::string_view key) -> const Json* {
            const Json* section = fields.Find(key);
            return section ? section->Find("Value") : nullptr;
        };
        View view;
        if (const Json* level = value("Game_actualLevelName")) view.level = level->AsString();
        if (const Json* cards = value("CardsInventory_Save")) {
            for (const Json& card : (*cards)["Cards"].Items())
                view.subcards += static_cast<int>(card["SubcardsCount"].AsInt64());
        }
        // A board saved for another castle than the current one is not loaded: that castle starts afresh.
        const Json* board = value("LevelInitilizer_save");
        if (board && (*board)["Name"].IsString() && (*board)["Name"].AsString() != view.level) {
            view.hourglasses = view.eggs = -1;
        } else if (board) {
            const auto count = [&](const Json& piece) {
                const int64_t kind = piece["ContentType"].AsInt64();
                if (kind == static_cast<int64_t>(ContentType::TimeSkip)) ++view.hourglasses;
                if (kind == static_cast<int64_t>(ContentType::EggDragon)) ++view.eggs;
            };
            for (const char* list : {"Cells", "Waiting"}) {
                if (const Json* pieces = board->Find(list); pieces && pieces->IsArray()) {
                    for (const Json& piece : pieces->Items()) count(piece);
                }
            }
        }
        return view;
    }

    /// The server's copy holds what the view counts.
    bool OnServer(Who who, const View& view) const {
        const auto held = ServerView(who);
        return held && held->level == view.level && held->subcards == view.subcards &&
               (held->hourglasses == -1 || held->hourglasses == view.hourglasses);
    }

    /// The server holds what the account's save counts as this device last showed it.
    bool ShownOnServer(const Device& device, Who who) const {
        const auto view = device.views.find(who);
        return view == device.views.end() || OnServer(who, view->second);
    }

    /// What this device changed of the account's save has reached the server: its copy there counts what the device
    /// last showed, and is stamped at least as late as the device's last change. A copy that only counts the same, an
    /// older one of this device's or another's, may lack what the counts do not tell, and need not be taken.
    bool Reached(const Device& device, Who who) const {
        return !device.views.contains(who) || (ShownOnServer(device, who) && Acknowledged(device, who));
    }

    int CountedCastles(Who who) const {
        return static_cast<int>(ServerRecord("player", UserIdOf(who))["dragons"]["unclaimedLevels"].AsInt64());
    }

    /// The server holds a castle's prize for the account now, and its castle is one that earns prizes.
    bool PrizeDue(Who who, int64_t inMs) {
        const Json prize = ServerRecord("player", UserIdOf(who))["dragons"];
        const auto known = _reached.find({Dev().name, who});
        std::optional<int64_t> reached;
        if (known != _reached.end()) reached = known->second;
        // A take that a stop broke into counts here once the device has recorded the castle it leads to.
        const Json record = StoredLike(Dev(), "DragonsSaveManager_claimData");
        if (_taking && record.IsObject() && record["UserId"].AsInt64() == UserIdOf(who) &&
            record["Level"].AsInt64() == _takingTo)
            reached = _takingTo;
        return reached >= kPrizeFromIndex && prize["unclaimedLevels"].AsInt64() > 0 &&
               prize["nextClaim"].AsInt64() <= wallClock.UnixMs() + inMs;
    }

    /// The stamp of the device's last change of the account's save, wherever the device keeps that save: in play or
    /// put aside while another account played; none when it keeps none.
    std::optional<int64_t> LocalStamp(const Device& device, Who who) const {
        if (StoredInt<int>(device, "Game_userId") == UserIdOf(who)) return StoredInt(device, "Game_localBackupTime");
        const Json kept = StoredLike(device, "Game_otherUsers");
        if (!kept.IsArray()) return std::nullopt;
        for (const Json& save : kept.Items()) {
            if (save["UserId"].AsInt64() == UserIdOf(who)) return save["LocalBackupTime"].AsInt64();
        }
        return std::nullopt;
    }

    /// The server's copy is stamped at least as late as the device's last change: what it changed has gone up.
    bool Acknowledged(const Device& device, Who who) const {
        const Json copy = ServerDragonsSave(UserIdOf(who));
        const auto stamp = LocalStamp(device, who);
        return stamp && !copy.IsNull() && copy["_timestamp"].AsInt64() >= *stamp;
    }

    /// The server's copy is stamped later than the device's last change.
    bool Overtaken(const Device& device, Who who) const {
        const Json copy = ServerDragonsSave(UserIdOf(who));
        const auto stamp = LocalStamp(device, who);
        return stamp && !copy.IsNull() && copy["_timestamp"].AsInt64() > *stamp;
    }

    /// Castle counts that some device still has to send.
    bool CountsUnsent() const {
        for (const Device& device : _devices) {
            const Json unsent = StoredLike(device, "DragonsSaveManager_unsentLevels");
            if (unsent.IsArray() && !unsent.Items().empty()) return true;
        }
        return false;
    }

    // Getting about ----------------------------------------------------------------------------------------------

    bool LinkUp() const { return server.has_value(); }

    /// The server fails a request of the save's now, or will at its next.
    bool SaveFaulted() const { return _fault && _fault->Active() && _fault->OnSave(); }
    bool Faulted(std::string_view action) const { return _fault && _fault->Active() && _fault->action == action; }

    /// Without a word in the story: the link comes back before a launch.
    void RestoreLink() {
        if (LinkUp()) return;
        StartServer();
        Note("the link is back");
    }

    void Interfere(std::string text, const standins::LocalServer::Send& send) {
        const int64_t skew = Dev().measuredMs;
        if (!_fault && skew == 0) {
            // An answer to a request of the save's ends a run of failures.
            if (_failingSinceMs && text.find(Format("\"{0}\"", _failing)) != std::string::npos) _failingSinceMs.reset();
            return send(std::move(text));
        }
        Json message = Json::Parse(text);
        const Json& action = message["action"];
        const std::string name = action.IsString() ? action.AsString() : "";
        if (name == "getTimeData" && skew != 0 && message["data"].IsObject()) {
            Json data = message["data"];
            data.Set("serverTime", data["serverTime"].AsInt64() + skew);
            message.Set("data", std::move(data));
            return send(message.Dump());
        }
        if (!_fault || !_fault->Active() || name != _fault->action) {
            if (name == _failing) _failingSinceMs.reset();
            return send(std::move(text));
        }
        if (_fault->once) _fault->used = true;
        if (_fault->OnSave()) {
            _saveFaultAct = _act;
            _lastFailureMs = wallClock.UnixMs();
            if (!_failingSinceMs || _failing != name) _failingSinceMs = _lastFailureMs;
            _failing = name;
        }
        Dev().faulted = true;
        if (_fault->silent) return;
        send(message.Set("error", Json::MakeObject({{"code", "ERR_INTERNAL"}})).Dump());
    }

    /// A fault that has had its time ends before the next act.
    void Heal() {
        if (!LinkUp()) Dev().faulted = true;
        if (!_fault || (_fault->Active() && _act < _fault->untilAct)) return;
        Note(Format("the server answers \"{0}\" again", _fault->action));
        _fault.reset();
    }

    /// A fault of the save's read is the device's own: another device's entry does not meet it.
    void HealTheRead() {
        if (!_fault || _fault->action != "getDragonsData") return;
        Note("the server answers \"getDragonsData\" again");
        _fault.reset();
    }

    /// Closes Emberfold's windows, newest first, by their close buttons.
    void CloseWindows() {
        for (int windows = 0; windows < 5; ++windows) {
            const auto live = UI::Window::Live();
            const auto newest = std::ranges::find_if(live | std::views::reverse, [&](const Ref<UI::Window>& window) {
                return Shows(Format("{0}/Close", window->Node().Name()));
            });
            if (newest == (live | std::views::reverse).end()) break;
            Tap(Format("{0}/Close", (*newest)->Node().Name()));
            Run(0.5);
        }
    }

    /// From a launch, wherever it leads: the sign-in screen or the town. A new device signs in as the guest.
    void Arrive() {
        Device& device = Dev();
        if (!device.signedIn) {
            WaitFor("ui_play_as_guest", 60);
            device.place = Place::SignIn;
            if (device.loggedOut) return;
            SignInAsGuest();
            device.signedIn = Who::Guest;
        }
        WaitForRegion();
        device.place = Place::Town;
    }

    void LaunchDevice() {
        Device& device = Dev();
        if (!device.made) {
            std::filesystem::create_directories(folder.Path() / device.name);
            std::filesystem::copy(folder.Path() / "phone" / "device-id", folder.Path() / device.name);
            device.made = true;
        }
        LaunchHere();
        Arrive();
    }

    /// By the HUD's button, which may first open the window of a castle's prize; the counts then, once Emberfold
    /// shows what waited.
    Counted Enter() {
        const Who who = Playing();
        const bool due = PrizeDue(who, 150'000);
        RestTheButton();
        Run(0.5);
        for (int prizes = 0;; ++prizes) {
            // A clock behind the server's keeps the button counting down for longer, by as much as it is behind.
            const int64_t patience = 20 + std::max<int64_t>(0, -Dev().skewMs) / 60'000;
            for (int64_t minutes = 0; !ButtonOpen(); ++minutes) {
                if (minutes == patience)
                    throw std::runtime_error(
                        Format("the HUD's Emberfold button stays closed for {0} minutes", patience));
                Pass(60);
                Step(2);
            }
            Tap("ui_hud_emberfold");
            if (!RunUntil(
                    [&] {
                        return Shows("DragonsRewardWindow") || SceneLoader::Current().Current() == SceneType::Emberfold;
                    },
                    10))
                throw std::runtime_error("the HUD's Emberfold button leads nowhere");
            if (prizes == 0 && due && !Shows("DragonsRewardWindow")) {
                Fail(
                    Format("the HUD's first tap enters Emberfold, where the server holds {0} castles of {1}'s waiting "
                           "for their prize",
                           CountedCastles(who), NameOf(who)));
            }
            if (!Shows("DragonsRewardWindow")) break;
            if (prizes > 0)
                throw std::runtime_error(
                    "Emberfold does not open: the castle's prize window comes again after its Collect");
            CollectPrize();
        }
        WaitUntil("the scene is built", [] { return SceneLoader::Current().Current() == SceneType::Emberfold; });
        return Settled();
    }

    /// Once Emberfold's scene is up: what it shows again tapped through, and the counts then.
    Counted Settled() {
        if (Game::Instance()->Inited()) Screens::Instance()->DisableTutorials();
        Screens::Instance()->EnableTutorials.Clear();
        Screens::Instance()->DisableTutorials.Clear();
        WaitUntil("the save is loaded", [] { return Game::Instance()->Inited(); }, 60);
        WaitUntilGone("SplashScreenWindow");
        Dev().place = Place::Emberfold;
        ShowThrough();
        // A castle claimed as what waited was shown may lead back to the town.
        if (SceneLoader::Current().Current() != SceneType::Emberfold || !Game::Instance() ||
            !Game::Instance()->Inited()) {
            WaitForRegion();
            Dev().place = Place::Town;
            return Enter();
        }
        return Now();
    }

    bool ButtonOpen() {
        return std::ranges::any_of(FindAll("ui_hud_emberfold"), [](const Ref<ui::Box>& box) {
            const auto control = box->Node().GetInParents<ui::Control>();
            return control && control->AcceptsInput();
        });
    }

    void CollectPrize() {
        const Who who = Playing();
        const auto gems = [&] { return Service<LoginManager>()->Wallet().Current().diamond; };
        const float before = gems();
        Tap("ui_reward_collect");
        WaitUntilGone("DragonsRewardWindow");
        Run(2);
        const float gained = gems() - before;
        if (gained != 0) {
            if (_counted[who] == 0 && !_taking)
                Fail(Format("the castles' prize paid {0} gems, but no castle was counted since the last", gained));
            else if (gained != 20)
                Fail(Format("the castles' prize paid {0} gems, not 20", gained));
            _counted[who] = 0;
            _accounts[who].gems += static_cast<int64_t>(gained);
            // The castle being taken counts after this prize if the device has not yet moved on to the next.
            _prizeWhileTaking = _taking;
            if (_taking) {
                const Json reached = StoredLike(Dev(), "DragonsSaveManager_claimData");
                _takeAfterPrize = !reached.IsObject() || reached["Level"].AsInt64() != _takingTo;
            }
        }
        Pass(120);
    }

    // Checks -----------------------------------------------------------------------------------------------------

    /// What an entry should show: the copy of the device that changed the save last, if its change reached the
    /// server, or else this device's own, as long as no other device has changed the save since.
    std::optional<std::pair<View, std::string>> Expected(Who who) {
        const auto own = Dev().views.find(who);
        const auto last = _lastChanger.find(who);
        if (last != _lastChanger.end() && last->second != Dev().name) {
            if (!_changeReached[who]) return std::nullopt;
            return std::pair{_views[who].at(last->second),
                             Format("the copy of the {0}, which reached the server", last->second)};
        }
        if (own == Dev().views.end()) return std::nullopt;
        // What was played here and not paid for, and has not gone up, may be overtaken by another device's later
        // upload, though that device changed nothing that a view counts.
        if (!Reached(Dev(), who) && !Dev().paidUnsent.contains(who) && Overtaken(Dev(), who)) return std::nullopt;
        return std::pair{own->second, std::string("this device's own copy, changed here last")};
    }

    void CheckEntry(Who who, const std::optional<std::pair<View, std::string>>& expected, const Counted& now) {
        if (expected && !expected->first.SameSave(now.view))
            Fail(Format("Emberfold shows {0}, where {1} holds {2}", now.view.Describe(), expected->second,
                        expected->first.Describe()));
        CheckPurses(now.purses);
        Adopt(who, now.view);
        // A copy newer than what the server has goes up as soon as the link allows.
        if (_lastChanger[who] == Dev().name && !Reached(Dev(), who)) Dev().owes[who] = Dev().views[who];
    }

    void CheckPurses(const Purses& now) {
        if (now != Dev().purses)
            Fail(Format("the {0} holds {1}, where it should hold {2}", Dev().name, now.Describe(),
                        Dev().purses.Describe()));
        Dev().purses = now;
    }

    void Adopt(Who who, const View& view) {
        Dev().views[who] = view;
        _views[who][Dev().name] = view;
    }

    /// The act changed the save here.
    void Changed(Who who, const View& view) {
        Adopt(who, view);
        _lastChanger[who] = Dev().name;
        _changeReached[who] = false;
    }

    /// What this device owes the server is there, once the link has had time to carry it, wherever the device stands
    /// while it runs: in Emberfold, in the town or at the sign-in screen, for the account signed in here and for one
    /// that left owing.
    void CheckOwed(std::string_view when) {
        if (!LinkUp() || SaveFaulted() || Dev().place == Place::Down || Shows("LostConnectionWindow")) return;
        for (const Who who : {Who::Guest, Who::Other}) {
            const auto owes = Dev().owes.find(who);
            if (owes == Dev().owes.end()) continue;
            const View owed = owes->second;
            Dev().owes.erase(owes);
            // A change made since on another device is newer: the two changes conflict, which is not judged.
            if (_lastChanger[who] != Dev().name) continue;
            const bool playing = Dev().signedIn == who && Dev().place != Place::SignIn;
            const double bound = UploadBound(playing);
            if (RunUntil([&] { return OnServer(who, owed) || ShownOnServer(Dev(), who); }, bound)) {
                Dev().paidUnsent.erase(who);
                continue;
            }
            const auto held = ServerView(who);
            Fail(
                Format("{0}, {1}, the server still lacks the {2}'s change of {3}'s save ({4}), {5} s after the link "
                       "allowed it; it holds {6}",
                       when, StandingText(who), Dev().name, NameOf(who), Dev().views[who].Describe(), bound,
                       held ? held->Describe() : std::string("no copy")));
        }
    }

    /// Where the device stands, as seen by an account whose save it holds.
    std::string StandingText(Who who) {
        const std::string_view place = Dev().place == Place::SignIn ? "at the sign-in screen"
                                       : Dev().place == Place::Town ? "in the town"
                                                                    : "in Emberfold";
        if (Dev().place == Place::SignIn || Dev().signedIn == who) return std::string(place);
        return Format("{0} of {1}, after {2} logged out", place, NameOf(Playing()), NameOf(who));
    }

    /// The signed-in account's debt goes up over the game's own link; one that a user left behind at a log-out over a
    /// link of its own, signed in for that user.
    double UploadBound(bool playing = true) const {
        // Tries grow apart while the save's requests fail: the next may come as long after the last as they had
        // been failing, and a quarter more.
        if (_failingSinceMs)
            return kUploadAfterFaultSeconds + 2.5 * static_cast<double>(_lastFailureMs - *_failingSinceMs) / 1000;
        if (_act - _saveFaultAct <= 1) return kUploadAfterFaultSeconds;
        return playing ? kUploadSeconds : kLeftUploadSeconds;
    }

    /// Emberfold's window for a lost link: its button enters Emberfold again, once the link is back.
    bool ReloadIfOffline() {
        if (!Shows("NoInternetWindow")) return false;
        RestoreLink();
        const Ref<Game> game = Game::Instance();
        Tap("emberfold_reload");
        WaitUntil(
            "the game is entered again", [&] { return !game && Game::Instance() && Game::Instance()->Inited(); }, 60);
        return true;
    }

    /// The screen that the act left takes the player's next tap: the town's HUD, or Emberfold's.
    void CheckFree() {
        if (Dev().place == Place::SignIn) return LetInAtSignIn();
        if (Dev().place == Place::Emberfold && ReloadIfOffline()) Settled();
        const char* free = Dev().place == Place::Town        ? "HudWindow"
                           : Dev().place == Place::Emberfold ? "GameWindow"
                                                             : nullptr;
        if (!free) return;
        // Without a link, "Connection lost" is what the game should say.
        if (!LinkUp() && Shows("LostConnectionWindow")) return;
        if (RunUntil([&] { return Shows(free) && !Shows("LostConnectionWindow") && !Shows("WaitingWindow"); }, 30))
            return;
        if (!Shows("LostConnectionWindow"))
            throw std::runtime_error(Format("the screen stays locked: {0}", ScreenText()));
        if (!Dev().faulted)
            Fail("\"Connection lost\" opens, though the link and the server have been sound since the sign-in");
        RestartFromLostConnection();
    }

    /// Once the link is back, "Connection lost" over the sign-in screen is answered by Restart.
    void LetInAtSignIn() {
        if (!LinkUp() || !Shows("LostConnectionWindow")) return;
        if (!Dev().faulted)
            Fail(
                "\"Connection lost\" opens over the sign-in screen, with the link and the server sound since the "
                "log-out");
        RestartFromLostConnection();
    }

    /// The player waits for a sound link, then takes Restart, which leads to the town.
    void RestartFromLostConnection() {
        if (_fault) {
            Note(Format("the server answers \"{0}\" again, and the player takes Restart", _fault->action));
            _fault.reset();
        }
        RestoreLink();
        Tap("ui_restart");
        if (Dev().signedIn) {
            WaitForRegion();
            Dev().place = Place::Town;
        } else {
            WaitFor("ui_play_as_guest", 60);
        }
    }

    void CheckCounts() {
        if (!LinkUp() || (_fault && _fault->Active() && _fault->action == "incDragonsLevelsCounter")) return;
        Run(1);
        if (CountsUnsent()) return;
        for (const Who who : {Who::Guest, Who::Other}) {
            if (const int counted = CountedCastles(who); counted != _counted[who]) {
                Fail(Format("the server counts {0} castles of {1}'s since the last prize, where {2} were taken",
                            counted, NameOf(who), _counted[who]));
                _counted[who] = counted;
            }
        }
    }

    /// Each account holds on the server what it bought in the town and no more: another's purchase is not its own.
    void CheckAccounts() {
        for (const Who who : {Who::Guest, Who::Other}) CheckAccount(who);
    }

    void CheckAccount(Who who) {
        const Json record = ServerRecord("player", UserIdOf(who));
        Account& account = _accounts[who];
        if (const int64_t last = record["lastGift"].AsInt64(); last != account.lastGift) {
            account.lastGift = last;
            ++account.giftsWaiting;
        }
        if (!GiftListed(record) && account.giftsWaiting > 0) {
            account.gems += kGiftGems * account.giftsWaiting;
            account.giftsWaiting = 0;
        }
        const auto [gems, wood] = Holdings(record);
        for (int late = 0; late <= account.doubtful; ++late) {
            const int64_t bought = account.sure + late;
            if (gems != account.gems - bought * account.price || wood != account.wood + bought) continue;
            account.gems = gems;
            account.wood = wood;
            account.sure = 0;
            account.doubtful -= late;
            return;
        }
        Fail(
            Format("{0} holds {1} gems and {2} wood on the server, where it bought wood {3} times since it held {4} "
                   "gems and {5} wood, and {6} more purchases of its own had no answer",
                   NameOf(who), gems, wood, account.sure, account.gems, account.wood, account.doubtful));
        account = {.gems = gems,
                   .wood = wood,
                   .price = account.price,
                   .lastGift = account.lastGift,
                   .giftsWaiting = account.giftsWaiting};
    }

    /// An account's gems and wood, as the server's record of the player holds them.
    static std::pair<int64_t, int64_t> Holdings(const Json& record) {
        int64_t wood = 0;
        const Json& stock = record["warehouse"];
        if (stock.IsObject()) {
            if (const Json* held = stock.Find(std::to_string(kWood))) wood = static_cast<int64_t>(held->AsDouble());
        } else if (stock.IsArray()) {
            for (const Json& pair : stock.Items()) {
                if (pair.IsArray() && pair.Items().size() == 2 && pair.Items()[0].AsInt64() == kWood)
                    wood = static_cast<int64_t>(pair.Items()[1].AsDouble());
            }
        }
        return {static_cast<int64_t>(record["wallet"]["diamond"].AsDouble()), wood};
    }

    static bool GiftListed(const Json& record) {
        const Json& rewards = record["rewards"];
        if (!rewards.IsArray()) return false;
        return std::ranges::any_of(rewards.Items(), [](const Json& reward) {
            const Json& type = reward["rewardType"];
            return type.IsString() ? type.AsString() == "Gift"
                                   : type.AsInt64() == static_cast<int64_t>(RewardsManager::RewardType::Gift);
        });
    }

    // Acts -------------------------------------------------------------------------------------------------------

    int Draw(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }

    void Prepare() {
        // The other account, made once, with a save of its own.
        Launch("other");
        SignInAsGuest();
        Await(Service<PinRequestManager>()->Call(std::string(kOtherAddress), PinRequestManager::PinType::Bind));
        Await(Service<LoginManager>()->BindEmail(std::string(kOtherAddress), MailedPin(kOtherAddress)));
        _otherId = Service<LoginManager>()->Login().Current().UserId;
        EnterEmberfold();
        ShowThrough();
        _views[Who::Other]["other"] = Held();
        LeaveEmberfold();
        _lastChanger[Who::Other] = "other";
        _changeReached[Who::Other] = true;

        _current = 0;
        Launch("phone");
        SignInAsGuest();
        _guestId = Service<LoginManager>()->Login().Current().UserId;
        Dev().made = true;
        Dev().signedIn = Who::Guest;
        EnterEmberfold();
        Dev().place = Place::Emberfold;
        GoToCastle(4);
        Run(1);
        _counted = {{Who::Guest, 3}, {Who::Other, 0}};
        _reached = {{{"phone", Who::Guest}, 3}};
        Dev().purses = LivePurses();
        Changed(Who::Guest, Held());
        LeaveEmberfold();
        Dev().place = Place::Town;
        _changeReached[Who::Guest] = RunUntil([&] { return Reached(Dev(), Who::Guest); }, kUploadSeconds);
        for (const Who who : {Who::Guest, Who::Other}) {
            const Json record = ServerRecord("player", UserIdOf(who));
            const auto [gems, wood] = Holdings(record);
            _accounts[who] = {.gems = gems,
                              .wood = wood,
                              .lastGift = record["lastGift"].AsInt64(),
                              .giftsWaiting = GiftListed(record) ? 1 : 0};
        }
        _story = "    (the phone's guest at castle 4; the other account made on a device of its own)\n";
    }

    void Act() {
        switch (Dev().place) {
            case Place::Emberfold: return ActInEmberfold();
            case Place::Town: return ActInTown();
            case Place::SignIn: return ActAtSignIn();
            case Place::Down: Tell("picks the device up"); return LaunchDevice();
        }
    }

    void ActInTown() {
        if (!LinkUp()) return ActInTownOffline();
        const int pick = Draw(26);
        if (pick >= 23) {
            if (pick == 23) return EnterWithFailedRead();
            EnterNow();
            if (Dev().place == Place::Emberfold && LinkUp() && Playing() == Who::Guest) PutDown(false, true);
            return;
        }
        if (pick < 7) return EnterNow();
        if (pick < 8) return BuyWood();
        if (pick < 9) return Chance(0.5) ? BuyWood(true) : BuyLackingWoodAndLogOut();
        if (pick < 11) return PutDown();
        if (pick < 12) return LoseLink();
        if (pick < 14) return DropLink();
        if (pick < 16) return StartFault();
        if (pick < 17) return MoveClock();
        if (pick < 20) return LogOutHere();
        if (pick < 21) return KillNow();
        if (pick < 22) return Stand("stands in the town");
        Tell("switches away and back");
        LoseFocus();
    }

    /// The link is down: the town can still buy, log out, be put down, or wait for the link.
    void ActInTownOffline() {
        const int pick = Draw(10);
        if (pick < 2) return LinkBack();
        if (Shows("LostConnectionWindow")) return pick < 8 ? Stand("stands in the town") : PutDown();
        if (pick < 4) {
            // Before the lost purchase's window comes, the player may log out.
            BuyWood();
            if (!Shows("LostConnectionWindow") && Chance(0.6)) LogOutHere();
            return;
        }
        if (pick < 7) return LogOutHere();
        if (pick < 8) return PutDown();
        return Stand("stands in the town");
    }

    void EnterNow() {
        Tell("enters Emberfold");
        const Who who = Playing();
        // An entry whose read fails plays the device's own copy.
        const auto expected = Faulted("getDragonsData") ? std::nullopt : Expected(who);
        const Counted now = Enter();
        CheckEntry(who, expected, now);
        CheckOwed("After the entry");
    }

    /// The entry's read of the server's copy fails, refused or unanswered, and the player stays inside: the read is
    /// tried again while the entry runs, and then the copy of another device that changed the save since is taken, and
    /// what is paid here goes up.
    void EnterWithFailedRead() {
        const Who who = Playing();
        if (StoredInt<int>(Dev(), "Game_userId") != UserIdOf(who)) return EnterNow();
        const bool silent = Chance(0.5);
        Tell(Format("enters Emberfold as the server {0} its read of the save once, and stays there",
                    silent ? "leaves unanswered" : "refuses"));
        _fault = Fault{.action = "getDragonsData", .silent = silent, .once = true, .untilAct = _act + 1};
        const auto expected = Expected(who);
        Counted now = Enter();
        // The device's own copy is played until the read lands; then a copy that differs is taken.
        const Ref<Game> first = Game::Instance();
        const bool differs = expected && !expected->first.SameSave(now.view);
        const auto entered = [&] {
            return Game::Instance() != first && Game::Instance() && Game::Instance()->Inited();
        };
        bool judged = true;
        if (RunUntil(entered, differs ? kPickUpSeconds : 10 + Draw(10))) {
            now = Settled();
        } else if (differs) {
            judged = false;
            Fail(Format("entered with a failed read, the {0} has not taken within {1} s {2} ({3}); it shows {4}",
                        Dev().name, kPickUpSeconds, expected->second, expected->first.Describe(), now.view.Describe()));
        }
        CheckEntry(who, judged ? expected : std::nullopt, now);
        if (Dev().place == Place::Emberfold && StoreOpen() && who == Who::Guest) PayCrystals(true);
    }

    void Leave() {
        Tell(LinkUp() ? "leaves Emberfold" : "leaves Emberfold without a link");
        CloseWindows();
        Game::Instance()->LoadRegion();
        Dev().place = Place::Town;
        // Without a link the town's loading ends in "Connection lost".
        if (!LinkUp() && RunUntil([&] { return Shows("HudWindow") || Shows("LostConnectionWindow"); }, 120) &&
            !Shows("HudWindow"))
            return;
        WaitForRegion();
    }

    /// The sign-in screen, after a log-out: someone signs in once the link allows. Before that the device may stand
    /// there with the link, be quit, or be killed, and what the last user left owed goes up all the same.
    void ActAtSignIn() {
        if (!LinkUp()) {
            const int pick = Draw(20);
            if (pick < 8) return LinkBack();
            if (pick < 11) return LinkBackAndPutDown();
            if (pick < 14) return LinkBackAndKill();
            if (pick < 18) return LinkBackAndSignIn();
            return PutDown();
        }
        const int pick = Draw(12);
        if (pick < 2) return PutDown();
        if (pick < 3) return Stand("waits at the sign-in screen");
        if (pick < 4) return KillNow();
        SignIn(pick < 9 ? Who::Other : Who::Guest);
    }

    /// The link comes back, and the game is quit at once.
    void LinkBackAndPutDown() {
        const int seconds = Draw(4);
        Tell(Format("gets the link back and is put down {0} s later", seconds));
        StartServer();
        Run(seconds);
        PutDown(true);
    }

    /// The link comes back, and the game is killed at a frame of the next few seconds and started again.
    void LinkBackAndKill() {
        const int frames = Draw(120);
        Tell(Format("gets the link back, is killed {0} s later and started again",
                    ToText(frames * frameSeconds, "0.0")));
        StartServer();
        Step(frames);
        KillAndStart();
    }

    /// The link comes back and someone signs in at once, before what the last user left owed need have gone up; the
    /// other account may go straight into Emberfold, which puts that user's save aside.
    void LinkBackAndSignIn() {
        const int seconds = Draw(3);
        Tell(Format("gets the link back, and someone signs in {0} s later", seconds));
        StartServer();
        Run(seconds);
        SignIn(Chance(0.7) ? Who::Other : Who::Guest);
        if (Chance(0.6)) EnterNow();
    }

    void ActInEmberfoldOffline() {
        const int pick = Draw(10);
        if (pick < 2) return LinkBack();
        if (Shows("LostConnectionWindow")) return pick < 8 ? Stand("plays on without a link") : PutDown();
        if (pick < 4) return Leave();
        if (pick < 7 && (StoreOpen() || Playing() == Who::Guest)) return PayCrystals(Chance(0.5));
        if (pick < 8) return BuyEgg();
        if (pick < 9) return KillNow();
        Stand("plays on without a link");
    }

    /// The other account plays the first castles only.
    void ActAsOther() {
        const int pick = Draw(10);
        if (pick < 3) return Leave();
        if (pick < 5) return BuyEgg();
        if (pick < 8) return TakeCastle();
        if (pick < 9 && StoreOpen()) return PayCrystals(Chance(0.5));
        DropLink();
    }

    void ActInEmberfold() {
        if (!LinkUp()) return ActInEmberfoldOffline();
        if (Playing() == Who::Other) return ActAsOther();
        const int pick = Draw(26);
        if (pick < 3) return Leave();
        if (pick >= 20) {
            if (pick < 22) return DropLink();
            if (pick < 23) return StartFault();
            if (pick < 24) return MoveClock();
            if (StoreOpen() && Chance(0.7)) return PayAndLeaveUnanswered();
            return Stand("plays on");
        }
        if (pick < 5) return BuyEgg();
        if (pick < 12 && !StoreOpen()) return TakeCastle();
        if (pick < 8) return PayCrystals(Chance(0.5));
        if (pick < 10) return PayRealMoney();
        if (pick < 12) return OpenFreeChest();
        if (pick < 14) return Spin();
        if (pick < 16) return TakeCastle();
        if (pick < 17) {
            Tell("switches away and back");
            const Ref<Game> game = Game::Instance();
            LoseFocus();
            // A copy that another device uploaded since is taken at the focus's return.
            if (RunUntil([&] { return Game::Instance() != game && Game::Instance() && Game::Instance()->Inited(); },
                         3)) {
                const Who who = Playing();
                const auto expected = Expected(who);
                CheckEntry(who, expected, Settled());
            }
            return CheckOwed("After the focus came back");
        }
        if (pick < 18) return LoseLink();
        if (pick < 19) return PutDown();
        return KillNow();
    }

    void LoseFocus() {
        engine::Application::SetFocused(false);
        Run(0.5);
        engine::Application::SetFocused(true);
        Step();
    }

    /// Plays the act's taps, broken into at a frame drawn at random, and judges what the device then counts: on the
    /// running game, or after the next start and entry when the break stopped it.
    void Shown(
        const std::string& name, const std::function<void()>& pay, const Outcome& outcome,
        const std::function<bool()>& paid = [] { return false; }) {
        // A link that is down already cannot be lost again.
        const bool downBefore = !LinkUp();
        const Interruption kind = std::exchange(_unbroken, false) || Chance(0.5)
                                      ? Interruption::None
                                      : static_cast<Interruption>(1 + Draw(downBefore ? 3 : 4));
        // Half of the breaks come within a few frames of the one that pays or changes the save.
        const bool atPayment = kind != Interruption::None && Chance(0.5);
        int frame = atPayment ? 0 : 1 + Draw(kind == Interruption::LinkLoss ? 45 : 60);
        // A short outage heals unseen; a long one outlasts the tries of a request.
        const bool longOutage = kind == Interruption::LinkLoss && Chance(0.5);
        const int offset = Draw(4), outage = longOutage ? 600 + Draw(900) : 10 + Draw(50);
        const std::string lasting =
            kind == Interruption::LinkLoss ? Format(" for {0} s", ToText(outage * frameSeconds, "0.0")) : "";
        Tell(kind == Interruption::None ? name
             : atPayment ? Format("{0}, with {1}{2} {3} frames after the payment", name, NameOf(kind), lasting, offset)
                         : Format("{0}, with {1}{2} at its frame {3}", name, NameOf(kind), lasting, frame));
        const Who who = Playing();
        const Counted before = Now();
        bool hasPaid = false;
        std::optional<Moment> killed;
        watchFrames = [&, frames = 0](FramePoint point) mutable {
            if (point != FramePoint::Between) return;
            hasPaid = hasPaid || paid();
            ++frames;
            if (atPayment && frame == 0 && SceneLoader::Current().Current() == SceneType::Emberfold &&
                Game::Instance() && Game::Instance()->Inited() &&
                (hasPaid || Purse(Crystals) != before.purses.crystals || Held() != before.view))
                frame = frames + offset;
            const int back = frame + outage;
            if (frame == 0) return;
            switch (kind) {
                case Interruption::None: break;
                case Interruption::Quit:
                    if (frames == frame) throw Stopped();
                    break;
                case Interruption::Kill:
                    if (frames != frame) break;
                    killed = Keep(Dev().name);
                    throw Stopped();
                case Interruption::FocusLoss:
                    if (frames == frame || frames == frame + 1) engine::Application::SetFocused(frames != frame);
                    break;
                case Interruption::LinkLoss:
                    if (frames == frame) StopServer();
                    if (frames == back) StartServer();
                    break;
            }
        };
        bool stopped = false;
        try {
            pay();
        } catch (const Stopped&) {
            stopped = true;
        } catch (const std::exception&) {
            // A window for the lost link may stand in the way of the act's taps.
            if (!Shows("NoInternetWindow") && !Shows("LostConnectionWindow")) throw;
        }
        // The outage lasts its time, whatever the act's taps did meanwhile.
        if (!stopped && !LinkUp() && !downBefore) static_cast<void>(RunUntil([&] { return LinkUp(); }, 60));
        watchFrames = nullptr;
        engine::Application::SetFocused(true);
        if (!LinkUp() && (!downBefore || stopped)) RestoreLink();
        // A link lost for long enough ends in "Connection lost", whose Restart stops the act as a quit does.
        bool restarted = false;
        if (!stopped && Shows("LostConnectionWindow")) {
            // The player waits for the link before taking it.
            RestoreLink();
            Tap("ui_restart");
            stopped = restarted = true;
            WaitForRegion();
            Dev().place = Place::Town;
        }
        Counted after;
        if (!stopped && ReloadIfOffline()) {
            stopped = true;
            after = Settled();
        } else if (restarted) {
            after = Enter();
        } else if (stopped) {
            if (killed) Restore(*killed, Dev().name);
            LaunchHere();
            Arrive();
            // The next start opens the town, where the player may stand a while before going in again.
            if (killed && Chance(0.7)) StandAfterKill(name, who, before.purses);
            after = Enter();
        } else {
            Run(1);
            if (!Shows("LostConnectionWindow")) CloseWindows();
            after = Now();
        }
        const bool nothing = Expect(before, after, before.view, before.purses).empty();
        if (!(nothing && !hasPaid && stopped)) {
            if (const std::string wrong = outcome(before, after); !wrong.empty()) {
                Fail(Format("{0} changed {1}, {2} into {3}, {4}: {5}", name, before.view.Describe(),
                            before.purses.Describe(), after.view.Describe(), after.purses.Describe(), wrong));
            }
        }
        Dev().purses = after.purses;
        if (after.view != before.view) {
            Changed(who, after.view);
        } else {
            Adopt(who, after.view);
        }
        if (!nothing && (hasPaid || name.find("pays") != std::string::npos)) {
            Dev().owes[who] = Dev().views[who];
            Dev().paidUnsent.insert(who);
        }
        CheckOwed(Format("After {0}", name));
    }

    /// Started again after a kill, the device stands in the town with the link: when crystals were spent before the
    /// kill, what they paid for goes up from there.
    void StandAfterKill(const std::string& name, Who who, const Purses& before) {
        const int seconds = 10 + Draw(21);
        Note(Format("started again in the town, where it stands {0} s", seconds));
        const bool owes = StoredPurses(Dev()).crystals < before.crystals &&
                          StoredInt(Dev(), "Game_localBackupTime") > StoredInt(Dev(), "Game_serverStamp") &&
                          StoredInt<int>(Dev(), "Game_userId") == UserIdOf(who);
        Run(seconds);
        CheckFree();
        if (!owes || SaveFaulted() || !LinkUp()) return;
        if (!RunUntil([&] { return Acknowledged(Dev(), who); }, UploadBound())) {
            Fail(
                Format("started again in the town after {0}, the {1}'s change stamped {2} is not on the server {3} s "
                       "after the link allowed it; the server's copy is stamped {4}",
                       name, Dev().name, StoredInt(Dev(), "Game_localBackupTime"), seconds + UploadBound(),
                       ServerDragonsSave(UserIdOf(who))["_timestamp"].AsInt64()));
        }
    }

    /// Exactly the view and purses given.
    /// A spin that came back meanwhile is allowed for.
    static std::string Expect(const Counted& before, const Counted& after, View view, const Purses& purses) {
        if (after.atMs >= before.spinDueMs && after.view.spins == view.spins + 1) view.spins = after.view.spins;
        if (after.atMs >= before.chestDueMs && after.view.freeChests == view.freeChests + 1)
            view.freeChests = after.view.freeChests;
        // The nest lays eggs of its own as time passes.
        if (after.view.eggs > view.eggs) view.eggs = after.view.eggs;
        if (after.view == view && after.purses == purses) return {};
        return Format("expected {0}, {1}", view.Describe(), purses.Describe());
    }

    /// Cards exact, scales within the chest's range, the rest as given.
    static std::string ExpectChest(const Counted& before, const Counted& after, View view, Purses purses,
                                   LootboxType type) {
        const auto drop = Lootbox::GetDrop(type);
        view.subcards += drop->CardsCount();
        const int64_t scales = after.purses.scales - purses.scales;
        if (scales < drop->MinimalScales() || scales > drop->MaximumScales())
            return Format("a chest of {0} to {1} scales gave {2}", drop->MinimalScales(), drop->MaximumScales(),
                          scales);
        purses.scales = after.purses.scales;
        return Expect(before, after, view, purses);
    }

    /// The store opens from the fourth castle on.
    static bool StoreOpen() { return Game::CurrentLevelHumanIndex() >= 4; }

    void BuyEgg() {
        const auto nest = CellObject::Find<EggSpawner>();
        if (!nest || !nest->GetSpawnPoint()) {
            Tell("finds no room by the nest");
            return;
        }
        Currency::AddTo(Money::CurrencyType::Gold, nest->GetSpawnPrice());
        Step();
        if (!nest->CanSpawn()) {
            Tell("finds the nest unable to lay");
            return;
        }
        Tell("buys an egg at the nest with gold");
        const Counted before = Now();
        try {
            Tap("BuyEgg");
        } catch (const std::exception&) {
            // Without a link, "Connection lost" may come before the tap.
            if (LinkUp() || !Shows("LostConnectionWindow")) throw;
            return Note("\"Connection lost\" comes before the tap");
        }
        Run(1);
        const Counted after = Now();
        View expected = before.view;
        ++expected.eggs;
        if (const std::string wrong = Expect(before, after, expected, before.purses); !wrong.empty())
            Fail(Format("the egg changed {0} into {1}: {2}", before.view.Describe(), after.view.Describe(), wrong));
        Changed(Playing(), after.view);
    }

    /// Crystals for what the act costs, as a gift of the test's; the purse is counted with them.
    void TopUp(int price) {
        if (Purse(Crystals) >= price) return;
        Currency::AddTo(Crystals, price - Purse(Crystals));
        Step();
        Dev().purses.crystals = Purse(Crystals);
    }

    /// A silver chest or a small hourglass from Emberfold's store.
    void PayCrystals(bool chest) {
        const int price = chest ? 60 : 15;
        const std::string item = chest ? "Silver" : "Small Hourglass";
        TopUp(price);
        Shown(
            Format("pays {0} crystals for {1}", price, chest ? "a silver chest" : "a small hourglass"),
            [&] {
                Tap("emberfold_store");
                Tap(item + "/Buy");
                Tap("emberfold_buy");
                if (chest) TapThrough("LootboxOpenWindow");
                Run(1.5);
            },
            [chest, price](const Counted& before, const Counted& after) {
                View view = before.view;
                Purses purses = before.purses;
                purses.crystals -= price;
                if (chest) return ExpectChest(before, after, view, purses, LootboxType::Silver);
                ++view.hourglasses;
                return Expect(before, after, view, purses);
            });
    }

    void PayRealMoney() {
        bool sheet = false;
        Shown(
            "pays real money for 80 crystals",
            [&] {
                Tap("emberfold_store");
                Tap("CristalsSet1/Buy");
                WaitFor("standin_buy");
                sheet = true;
                Tap("standin_buy");
                WaitUntilGone("TestPurchase");
                WaitUntilGone("WaitingWindow");
                Run(1.5);
            },
            [](const Counted& before, const Counted& after) {
                Purses purses = before.purses;
                purses.crystals += 80;
                return Expect(before, after, before.view, purses);
            },
            // Once the store's sheet has taken the tap, the money is gone whatever comes of it.
            [&] { return sheet && !Shows("TestPurchase"); });
    }

    void OpenFreeChest() {
        if (StoreFreeLootbox::Instance()->AvalableCount() <= 0) return BuyEgg();
        const LootboxType type = StoreFreeLootbox::Instance()->ActualLootbox();
        const bool ad = StoreFreeLootbox::Instance()->NeedAd();
        Shown(
            ad ? "opens the store's free chest for an ad" : "opens the store's free chest",
            [&] {
                Tap("emberfold_store");
                Tap("FreeLootbox");
                if (ad) {
                    WaitUntil("an ad is ready", Ad::Ready);
                    Tap("emberfold_open_for_ad");
                    Tap("TestVideo/Close");
                } else {
                    Tap("emberfold_open_free");
                }
                TapThrough("LootboxOpenWindow");
            },
            [type](const Counted& before, const Counted& after) {
                View view = before.view;
                --view.freeChests;
                return ExpectChest(before, after, view, before.purses, type);
            });
    }

    void Spin() {
        if (Game::CurrentLevelHumanIndex() < 5 || !ShuffleTimer::CanFreeSpin()) return TakeCastle();
        Shown(
            "spins the shuffle and picks a card",
            [&] {
                Tap("emberfold_shuffle");
                Tap("emberfold_spin_free");
                WaitFor("Choose a card");
                Tap("ShuffleCard");
                WaitFor("AdSpin");
                Run(1);
            },
            [](const Counted& before, const Counted& after) -> std::string {
                View view = before.view;
                --view.spins;
                Purses purses = before.purses;
                // A spin spent is not given back when the window closes before a card is picked.
                if (Expect(before, after, view, purses).empty()) return {};
                for (const auto& [crystals, scales, eggs, hourglasses] : {std::tuple{4, 0, 0, 0},
                                                                          {0, 25, 0, 0},
                                                                          {0, 0, 1, 0},
                                                                          {0, 0, 0, 1},
                                                                          {12, 0, 0, 0},
                                                                          {0, 80, 0, 0}}) {
                    View won = view;
                    won.eggs += eggs;
                    won.hourglasses += hourglasses;
                    if (Expect(before, after, won, {purses.crystals + crystals, purses.scales + scales}).empty())
                        return {};
                }
                return "expected one spin less and one card's reward";
            });
    }

    void TakeCastle() {
        // The test's own hand: every gate and side castle broken, every bastion's banner raised.
        for (const auto& gate : CellObject::FindAll<Gate>()) Break(*gate->_destructable);
        for (const auto& castle : CellObject::FindAll<MineContainer>()) Break(*castle->_destructable);
        Step();
        for (const auto& mine : Mine::All()) {
            if (!mine->Activated()) mine->Activate();
        }
        // A break into an earlier take may have left it broken.
        if (const auto gate = CellObject::Find<GigaGate>()) Break(*gate->_destructable);
        Step();
        if (!CellObject::Find<GigaGateOpened>())
            throw std::runtime_error("the great gate is neither standing nor open");
        CameraMoverSingleton::Instance()->Mover().LookAt(CellObject::Find<GigaGateOpened>()->Node().Position());
        Run(1);
        const LootboxType type = CellObject::Find<GigaGateOpened>()->LootboxType();
        const int castle = Game::CurrentLevelHumanIndex();
        const std::string next = LevelCatalog::Instance().GetNextName(SaveLoadData::Level::Instance()->LevelName());
        const Who who = Playing();
        // A copy saved between a final chest's credit and the move to the next castle holds that chest already, and
        // the castle was counted where the chest was credited: the take then only moves on.
        const bool credited = Credited(SaveLoadData::Level::Instance()->LevelName());
        if (credited) Note("the copy played holds this castle's final chest already");
        const int counted = _counted[who], taken = credited ? counted : counted + 1;
        bool claimed = false;
        _taking = true;
        _prizeWhileTaking = false;
        _takingTo = LevelCatalog::Instance().GetIndex(next);
        Shown(
            Format("takes castle {0} and its final chest", castle),
            [&] {
                Tap("GigaGateOpenedUI");
                Tap("emberfold_exit_go");
                TapThrough("GigaGateOpenedClaimWindow");
                claimed = true;
                _counted[who] = taken;
                _reached[{Dev().name, who}] = _takingTo;
                Run(1);
                // From the third castle on, the claim leads back to the town.
                if (castle > 2) {
                    WaitForRegion();
                    Dev().place = Place::Town;
                    Enter();
                }
            },
            [&, type, castle, next, credited](const Counted& before, const Counted& after) {
                View view = before.view;
                view.castle = castle % 10 + 1;
                view.level = next;
                view.hourglasses = after.view.hourglasses;
                view.eggs = after.view.eggs;
                if (credited) return Expect(before, after, view, before.purses);
                return ExpectChest(before, after, view, before.purses, type);
            });
        _taking = false;
        if (!claimed && Held().level == next) {
            _counted[who] = _prizeWhileTaking ? int{_takeAfterPrize && !credited} : taken;
            _reached[{Dev().name, who}] = _takingTo;
        }
    }

    static void Break(Destructable& target) { target.TakeDamage(target.Health()); }

    /// The save records the castle's final chest as credited, on whichever device.
    static bool Credited(const std::string& castle) {
        const Json* section = OverridePrefs<>("LootboxOpenWindow_castleClaims").TryGetValue();
        const Json* claims = section ? section->Find("Value") : nullptr;
        return claims && claims->IsArray() && std::ranges::any_of(claims->Items(), [&](const Json& claim) {
                   return claim["Castle"].IsString() && claim["Castle"].AsString() == castle;
               });
    }

    void LoseLink() {
        const bool briefly = Chance(0.6);
        Tell(briefly ? "loses the link for a moment" : "loses the link until the game says so, and restarts");
        StopServer();
        Dev().faulted = true;
        if (briefly) {
            Run(0.5 + Draw(15) / 10.0);
            StartServer();
            Run(3);
            if (Shows("LostConnectionWindow")) Tap("ui_restart");
        } else {
            WaitFor("LostConnectionWindow", 90);
            StartServer();
            Tap("ui_restart");
            Dev().place = Place::Town;
        }
        if (Dev().place == Place::Emberfold && SceneLoader::Current().Current() != SceneType::Emberfold)
            Dev().place = Place::Town;
        if (Dev().place == Place::Town) WaitForRegion();
        if (Dev().place == Place::Emberfold && ReloadIfOffline()) Settled();
        if (Dev().place == Place::Emberfold) CheckOwed("Once the link was back");
    }

    void KillNow() {
        Tell(Dev().place == Place::Emberfold ? "is killed in Emberfold and started again"
             : Dev().place == Place::SignIn  ? "is killed at the sign-in screen and started again"
                                             : "is killed and started again");
        KillAndStart();
    }

    void KillAndStart() {
        const Moment moment = Keep(Dev().name);
        Restore(moment, Dev().name);
        LaunchHere();
        Arrive();
    }

    /// Each run measures the server's time at its sign-in, and may measure it wrong, by another amount at each start.
    void LaunchHere() {
        RestoreLink();
        Device& device = Dev();
        device.measuredMs = Chance(0.4) ? 0 : kSkews[Draw(std::size(kSkews))];
        device.skewMs = device.measuredMs;
        if (device.measuredMs != 0)
            Note(Format("the {0} takes the server's time {1} s off at its sign-in", device.name,
                        device.measuredMs / 1000));
        Launch(device.name);
    }

    /// The device's clock is set while the game runs, which keeps the correction that it measured at the sign-in.
    void MoveClock() {
        const int64_t by = kSkews[Draw(std::size(kSkews))];
        Tell(Format("has its clock set {0} s {1}", std::abs(by) / 1000, by > 0 ? "ahead" : "back"));
        TimeUtils::SetDelta(TimeUtils::UnixNowMs() - wallClock.UnixMs() + by);
        Dev().skewMs += by;
        Step();
    }

    void Stand(const std::string& what) {
        const int seconds = 5 + Draw(26);
        Tell(Format("{0} for {1} s", what, seconds));
        Run(seconds);
    }

    void DropLink() {
        Tell("loses the link, which stays down");
        StopServer();
        Dev().faulted = true;
        Run(1 + Draw(5));
    }

    void LinkBack() {
        const int seconds = 10 + Draw(21);
        Tell(Format("gets the link back and stands there {0} s", seconds));
        StartServer();
        Run(seconds);
    }

    /// The server fails one kind of request, once or for a few acts.
    void StartFault() {
        static constexpr std::pair<std::string_view, bool> kFaults[] = {
            {"getDragonsData", false},          {"setDragonsData", false},         {"setDragonsData", true},
            {"incDragonsLevelsCounter", false}, {"incDragonsLevelsCounter", true}, {"instantPurchase", false},
            {"instantPurchase", true}};
        const auto [action, silent] = kFaults[Draw(std::size(kFaults))];
        Fault fault{.action = std::string(action), .silent = silent, .once = Chance(0.5)};
        // A read that fails is met by this device's next entry only when its own copy is the one to play.
        if (fault.action == "getDragonsData" && _lastChanger[Playing()] != Dev().name) fault.action = "setDragonsData";
        fault.untilAct = _act + (fault.once ? 8 : 1 + Draw(4));
        Tell(Format("meets a server that answers \"{0}\" {1}, {2}", fault.action,
                    fault.silent ? "not at all" : "with an error",
                    fault.once ? std::string("once") : Format("until act {0}", fault.untilAct)));
        _fault = fault;
    }

    /// Gems enough for the price, as a gift of the test's through the server, which counts them for the account; none
    /// can come without a link.
    bool Afford(Who who, int64_t price) {
        const auto gems = [&] { return Service<LoginManager>()->Wallet().Current().diamond; };
        if (gems() >= static_cast<float>(price)) return true;
        if (!LinkUp()) return false;
        Service<LoginManager>()->AddMoney(100, Core::Network::Data::CurrencyType::diamond);
        WaitUntil("the gems arrive", [&] { return gems() >= static_cast<float>(price); });
        _accounts[who].gems += 100;
        return true;
    }

    /// A wood for gems from the town's storage. The link may drop just before the tap that buys, and the player then
    /// log out at once, before the game has said that the link is lost.
    void BuyWood(bool dropping = false) {
        const Who who = Playing();
        const auto price = static_cast<int64_t>(Service<Resources>()->CalculateGemsAmount(kWood, 1, true));
        if (!Afford(who, price)) {
            Tell("has too few gems for wood");
            return;
        }
        const bool sound = LinkUp() && !dropping && !Faulted("instantPurchase");
        Tell(Format("buys a wood for {0} gems in the storage{1}", price,
                    dropping ? " as the link drops, and logs out at once"
                    : sound  ? ""
                             : ", where no answer may come"));
        _accounts[who].price = price;
        bool sent = false;
        try {
            Tap("ui_hud_storage");
            Tap("Wood");
            if (dropping) {
                StopServer();
                Dev().faulted = true;
            }
            Tap("WarehouseWindow/Buy");
            sent = true;
            if (dropping) {
                ++_accounts[who].doubtful;
                return LogOutAtOnce(1 + Draw(4));
            }
            Run(0.5);
            WaitUntilGone("WaitingWindow", 40);
            Run(1);
        } catch (const std::exception&) {
            // Without a link, "Connection lost" may come in the middle of the taps.
            if (LinkUp() || !Shows("LostConnectionWindow")) throw;
        }
        if (sent) ++(sound ? _accounts[who].sure : _accounts[who].doubtful);
        if (!Shows("LostConnectionWindow")) CloseTownWindows();
    }

    /// The town lacks a wood for what the player would make, and offers it for gems. The link drops; once the game
    /// has seen it go, the player buys the wood, closes the offer before any answer and logs out, and the link comes
    /// back before the game gives up on it: the purchase's request, kept for the link, is the leaving user's only.
    void BuyLackingWoodAndLogOut() {
        const Who who = Playing();
        const auto price = static_cast<int64_t>(Service<Resources>()->CalculateGemsAmount({{kWood, 1}}));
        static_cast<void>(Afford(who, price));
        Tell(Format("lacks a wood, buys it for {0} gems once the link has dropped, and logs out at once", price));
        _accounts[who].price = price;
        Service<WindowsManager>()->Spawn<NotEnoughWindow>()->Init(kWood, 1);
        Run(0.5);
        StopServer();
        Dev().faulted = true;
        Run(0.2 + Draw(5) * 0.2);
        Tap("NotEnoughWindow/Buy");
        ++_accounts[who].doubtful;
        LogOutAtOnce(0.2 * Draw(6), 0.1);
    }

    /// The server stops answering the save's uploads while the socket stands; the player pays, leaves and logs out,
    /// and the server answers again before the next sign-in, over which nothing of the last may then open. Or the
    /// server fails every read of the save, which an upload makes first, and the link is lost as the player logs
    /// out: the chest is still owed at the sign-in screen. Or the server answers none of the save's reads while the
    /// link stands, and the game is quit or killed while the log-out waits for it: the next start finds the debt.
    /// (An upload that is not answered has still been stored.)
    void PayAndLeaveUnanswered() {
        const int how = Draw(3);
        const bool linkless = how == 0, stopped = how == 2;
        Tell(linkless  ? "meets a server that fails every read of the save, and pays, leaves and logs out as the link "
                         "is lost"
             : stopped ? "meets a server that answers no read of the save, and pays, leaves and logs out"
                       : "meets a server that answers \"setDragonsData\" not at all, and pays, leaves and logs out");
        _fault = Fault{.action = how == 1 ? "setDragonsData" : "getDragonsData",
                       .silent = !linkless,
                       .once = false,
                       .untilAct = _act + 1};
        // A read that nothing answers would keep a restart's entry waiting.
        _unbroken = stopped;
        PayCrystals(true);
        if (Dev().place == Place::Emberfold) Leave();
        if (Dev().place == Place::Town && !Shows("LostConnectionWindow") && stopped) {
            LogOutAndStop();
        } else if (Dev().place == Place::Town && !Shows("LostConnectionWindow")) {
            LogOutHere(linkless ? std::optional(true) : std::nullopt);
        }
        if (_fault) {
            Note(Format("the server answers \"{0}\" again", _fault->action));
            _fault.reset();
        }
        if (Dev().place == Place::SignIn && LinkUp() && !stopped) SignIn(Chance(0.5) ? Who::Guest : Who::Other);
    }

    /// The game is quit, or killed, while the log-out still waits for the server to take what the user owes; the
    /// server answers again, and the next start stands at the sign-in screen with a sound link.
    void LogOutAndStop() {
        const Who who = Playing();
        const bool kill = Chance(0.5);
        const double seconds = 0.5 + 0.5 * Draw(5);
        if (!AcceptLogOut()) return;
        Run(seconds);
        Note(Format("{0} {1} s after the log-out was accepted, and started again", kill ? "killed" : "quit",
                    ToText(seconds, "0.0")));
        const std::optional<Moment> moment = kill ? std::optional(Keep(Dev().name)) : std::nullopt;
        LeftFor(who);
        if (_fault) {
            Note(Format("the server answers \"{0}\" again", _fault->action));
            _fault.reset();
        }
        if (moment) Restore(*moment, Dev().name);
        LaunchHere();
        Arrive();
    }

    /// From the town's settings; false when "Connection lost" comes first.
    bool AcceptLogOut() {
        try {
            Tap("Settings");
            Tap("SettingsWindow/ui_log_out");
            Tap("ui_log_out_accept");
            return true;
        } catch (const std::exception&) {
            if (!Shows("LostConnectionWindow")) throw;
            Note("\"Connection lost\" comes before the log-out");
            return false;
        }
    }

    /// Before the game has said that the link is lost; the link comes back as the log-out goes on, and someone
    /// signs in at once.
    void LogOutAtOnce(double seconds, double settle = 0.5) {
        const Who who = Playing();
        CloseTownWindows(settle);
        if (!AcceptLogOut()) return;
        Run(seconds);
        Note(Format("the link is back {0} s after the log-out", ToText(seconds, "0.0")));
        StartServer();
        ReachSignIn();
        LeftFor(who);
        Run(1 + Draw(8));
        SignIn(Chance(0.7) ? Who::Other : Who::Guest);
    }

    /// Whatever the player was left with leads to the sign-in screen once the link is back.
    void ReachSignIn() {
        static_cast<void>(RunUntil([&] { return Shows("ui_play_as_guest") || Shows("LostConnectionWindow"); }, 60));
        for (int tries = 0; !Shows("ui_play_as_guest") || Shows("LostConnectionWindow"); ++tries) {
            if (tries == 2) throw std::runtime_error("the sign-in screen stays behind \"Connection lost\"");
            RestoreLink();
            if (Shows("LostConnectionWindow")) Tap("ui_restart");
            static_cast<void>(
                RunUntil([&] { return Shows("ui_play_as_guest") && !Shows("LostConnectionWindow"); }, 60));
        }
    }

    /// The device stands at the sign-in screen, left by this account.
    void LeftFor(Who who) {
        HealTheRead();
        if (_lastChanger[who] == Dev().name) _changeReached[who] = Reached(Dev(), who);
        Dev().place = Place::SignIn;
        Dev().signedIn.reset();
        Dev().loggedOut = true;
        Dev().watchNext = Dev().faulted;
        Dev().faulted = !LinkUp() || (_fault && _fault->Active());
    }

    void CloseTownWindows(double settle = 0.5) {
        for (const char* window : {"WarehouseWindow", "NotEnoughGemsWindow", "NotEnoughWindow"}) {
            if (Shows(Format("{0}/Close", window))) Tap(Format("{0}/Close", window));
        }
        Run(settle);
    }

    /// Put down, with its game quit or left running, and the other device picked up; or, while the game is left
    /// running inside Emberfold, in the town or at the sign-in screen, another tablet of the guest's plays and is put
    /// down, and this device is picked up again. In a hurry, the game is quit before what it owes need have gone up.
    void PutDown(bool hurried = false, std::optional<bool> running = std::nullopt) {
        const bool leftRunning = !hurried && LinkUp() && Playing() == Who::Guest &&
                                 running.value_or(Chance(Dev().place == Place::Emberfold ? 0.5 : 0.35));
        const bool withoutLink = !LinkUp() || (!hurried && !leftRunning && Chance(0.2));
        const int minutes = 1 + Draw(30);
        const std::string_view where = Dev().place == Place::Emberfold ? "inside Emberfold"
                                       : Dev().place == Place::Town    ? "in the town"
                                                                       : "at the sign-in screen";
        Tell(Format("is put down{0}, its game {1}, for {2} minutes", withoutLink ? " without a link" : "",
                    leftRunning ? Format("left running {0}", where) : std::string("quit"), minutes));
        const Who who = Playing();
        const bool inEmberfold = Dev().place == Place::Emberfold;
        const int64_t lastTry = StoredInt(Dev(), "Game_cloudBackupTime");
        HealTheRead();
        if (withoutLink && LinkUp()) StopServer();
        // The screen goes dark: the game loses its focus.
        engine::Application::SetFocused(false);
        Run(1);
        if (LinkUp() && !hurried) {
            CheckOwed("Put down");
            // Only Emberfold backs its save up as the focus goes.
            const bool due = inEmberfold && TimeUtils::UnixNowMs() - 1000 - lastTry >= kBackupDelayMs;
            if (due && !SaveFaulted() && _lastChanger[who] == Dev().name &&
                !RunUntil([&] { return ShownOnServer(Dev(), who); }, kUploadSeconds))
                Fail(
                    Format("put down a quarter of an hour after its last upload, the {0}'s change is not on the server",
                           Dev().name));
        }
        for (const Who account : {Who::Guest, Who::Other}) {
            if (_lastChanger[account] == Dev().name) _changeReached[account] = Reached(Dev(), account);
        }
        if (leftRunning) {
            const bool strict = Acknowledged(Dev(), Who::Guest);
            if (StandInTablet(minutes)) return PickUp(strict);
            engine::Application::SetFocused(true);
            Step();
            return;
        }

        StopEngine();
        Dev().place = Place::Down;
        wallClock.Shift(minutes * 60.0);
        engine::Application::SetFocused(true);
        _current = 1 - _current;
        LaunchDevice();
    }

    /// While this device's game runs, put down, another tablet of the guest's takes 8 subcards from the server's copy
    /// and uploads it over a link of its own, signed in as the guest, as a tablet that plays and leaves does. It plays
    /// on what the server holds: what this device played and did not pay for since its last upload may be overtaken so,
    /// but the tablet waits for what was paid here to have gone up. False when it did not play.
    bool StandInTablet(int minutes) {
        wallClock.Shift(minutes * 60.0);
        const Json stored = ServerDragonsSave(_guestId);
        const auto held = ServerView(Who::Guest);
        const bool reached = Reached(Dev(), Who::Guest);
        if (stored.IsNull() || !held || !LinkUp() || SaveFaulted() || !Dev().views.contains(Who::Guest) ||
            (!reached && (Dev().paidUnsent.contains(Who::Guest) || held->hourglasses < 0))) {
            Step();
            return false;
        }
        View view = reached ? Dev().views[Who::Guest] : *held;
        if (!reached) view.castle = static_cast<int>(LevelCatalog::Instance().GetIndex(view.level)) + 1;
        view.subcards += 8;
        auto copy = FromJson<DragonsSaveManager::Save>(stored);
        Json& section = copy._fields["CardsInventory_Save"];
        auto cards = section.IsObject() && section.Contains("Value")
                         ? FromJson<CardsInventorySaveLoad::Data>(*section.Find("Value"))
                         : CardsInventorySaveLoad::Data{};
        if (cards.Cards.empty()) {
            cards.Cards.push_back({.Signature = {CardType::DragonsDamage, CardRarity::Rare}, .Level = 1});
        }
        cards.Cards.front().SubcardsCount += 8;
        section = Json::MakeObject();
        section.Set("Value", ToJson(cards));
        const int64_t tabletSkew = Chance(0.5) ? 0 : kSkews[Draw(std::size(kSkews))];
        const auto link = Service<OwnLinks>()->Open();
        bool sent = false;
        if (Await(link->Open())) {
            const auto signedIn = Await(link->Requester()->Send<UserInfo>(
                "signInDeviceId", ToJson(LoginManager::SignInDeviceIdRequest{::DeviceId().Value()}),
                IConnection::kSignInPriority, false));
            if (signedIn.Success && signedIn.Result.userId == _guestId) {
                link->SignedIn();
                // Stamped by the tablet's own clock when it uploads, which may be well behind the server's or this
                // device's: the copy is newer all the same, since it came after the one this device last heard of.
                copy._timestamp = _tabletStamp = wallClock.UnixMs() + tabletSkew;
                sent = Await(link->Requester()->Send("setDragonsData", ToJson(DragonsSaveManager::Request{copy}),
                                                     IConnection::kOrdinaryPriority, true))
                           .Success;
            }
        }
        link->Dispose();
        Tell(Format("meanwhile another tablet of the guest's takes 8 subcards and uploads them{0}{1}",
                    reached ? "" : ", on the server's copy, which lacks what this device played since",
                    tabletSkew == 0 ? std::string()
                                    : Format(", by a clock {0} s {1}", std::abs(tabletSkew) / 1000,
                                             tabletSkew > 0 ? "ahead" : "behind")));
        // A server that fails the request may still have stored the copy.
        if (!sent && !OnServer(Who::Guest, view)) return false;
        _views[Who::Guest]["other tablet"] = view;
        _lastChanger[Who::Guest] = "other tablet";
        _changeReached[Who::Guest] = true;
        return true;
    }

    /// A device left running is picked up after another tablet played. Inside Emberfold the return of the focus reads
    /// the server's copy, which may be refused once, come to no answer, or meet the link back only a second later: the
    /// tablet's copy is taken all the same, within half a minute, when this device had nothing that the server lacked.
    void PickUp(bool strict) {
        if (Dev().place != Place::Emberfold) {
            engine::Application::SetFocused(true);
            Step();
            return;
        }
        const int how = Draw(4);
        Tell(how == 0   ? "is picked up inside Emberfold"
             : how == 1 ? "is picked up inside Emberfold, where the read at the focus's return is refused once"
             : how == 2 ? "is picked up inside Emberfold, where the read at the focus's return gets no answer"
                        : "is picked up inside Emberfold, the link back a second after the focus");
        if (how == 1 || how == 2)
            _fault = Fault{.action = "getDragonsData", .silent = how == 2, .once = true, .untilAct = _act + 1};
        if (how == 3) {
            StopServer();
            Dev().faulted = true;
        }
        const Ref<Game> game = Game::Instance();
        engine::Application::SetFocused(true);
        Run(1);
        if (how == 3) StartServer();
        const auto entered = [&] { return Game::Instance() != game && Game::Instance() && Game::Instance()->Inited(); };
        if (!RunUntil(entered, kPickUpSeconds)) {
            // Changed here since it last heard from the server, and later by its own clock, the device's copy may be
            // kept over the tablet's: the two conflict.
            const int64_t own = LocalStamp(Dev(), Who::Guest).value_or(0);
            if (strict || own <= _tabletStamp) {
                return Fail(Format(
                    "picked up inside Emberfold, the {0} has not taken the copy that another tablet "
                    "uploaded while it was down, {1} s after the focus came back; it shows {2}; its "
                    "last change is stamped {3}, the tablet's upload {4}, and it {5} changed the save "
                    "since its last upload",
                    Dev().name, kPickUpSeconds, Held().Describe(), own, _tabletStamp, strict ? "had not" : "had"));
            }
            _lastChanger[Who::Guest] = Dev().name;
            _changeReached[Who::Guest] = Reached(Dev(), Who::Guest);
            return;
        }
        const Counted now = Settled();
        CheckEntry(Who::Guest, Expected(Who::Guest), now);
        CheckOwed("After the copy was taken");
    }

    /// From the town to the sign-in screen, with the link as it is, or lost as the player accepts.
    void LogOutHere(std::optional<bool> lose = std::nullopt) {
        const Who who = Playing();
        const bool losing = LinkUp() && lose.value_or(Chance(0.3));
        const bool offline = losing || !LinkUp();
        const bool restarts = offline && Chance(0.5);
        Tell(Format("logs out{0}", !offline   ? ""
                                   : losing   ? restarts ? " as the link is lost, taking Restart if the game offers it"
                                                         : " as the link is lost, and waits"
                                   : restarts ? " without a link, taking Restart if the game offers it"
                                              : " without a link, and waits"));
        try {
            Tap("Settings");
            Tap("SettingsWindow/ui_log_out");
            if (losing) StopServer();
            Tap("ui_log_out_accept");
        } catch (const std::exception&) {
            // Without a link, "Connection lost" may come first.
            if (LinkUp() || !Shows("LostConnectionWindow")) throw;
            return Note("\"Connection lost\" comes before the log-out");
        }
        const int64_t start = wallClock.UnixMs();
        const auto seconds = [&] { return static_cast<double>(wallClock.UnixMs() - start) / 1000; };
        if (restarts) {
            // "Connection lost" may come while the link is down; the player takes its Restart at once.
            if (!RunUntil([&] { return Shows("ui_play_as_guest") || Shows("LostConnectionWindow"); }, 90))
                throw std::runtime_error("the log-out reaches neither the sign-in screen nor \"Connection lost\"");
            if (Shows("LostConnectionWindow") && !Shows("ui_play_as_guest")) {
                Tap("ui_restart");
                static_cast<void>(
                    RunUntil([&] { return Shows("ui_play_as_guest") || Shows("LostConnectionWindow"); }, 60));
            }
        } else if (!RunUntil([&] { return Shows("ui_play_as_guest"); }, 90)) {
            throw std::runtime_error("the log-out reaches no sign-in screen");
        } else if (seconds() > kLogOutSeconds) {
            Fail(Format("the log-out took {0} s to reach the sign-in screen", ToText(seconds(), "0")));
        }
        // The player who waits stays at the sign-in screen without the link, behind "Connection lost" once the game
        // has given up on it.
        if (offline && !restarts) return LeftFor(who);
        ReachSignIn();
        LeftFor(who);
    }

    /// From the sign-in screen into the town. When the sign-in before met a fault, nothing of it may open a window
    /// over this one.
    void SignIn(Who who) {
        Tell(who == Who::Guest ? "signs in as the guest" : "signs in by mail as the other account");
        LetInAtSignIn();
        const bool watch = Dev().watchNext && !(_fault && _fault->Active());
        Run(1);
        if (who == Who::Guest) {
            SignInAsGuest();
        } else {
            SignInByMail(kOtherAddress);
        }
        Dev().signedIn = who;
        Dev().loggedOut = false;
        WaitForRegion();
        Dev().place = Place::Town;
        Dev().watchNext = false;
        Dev().faulted = !LinkUp() || (_fault && _fault->Active());
        if (!watch) return;
        const int64_t start = wallClock.UnixMs();
        if (RunUntil([&] { return Shows("LostConnectionWindow"); }, kSessionEchoSeconds)) {
            Fail(
                Format("\"Connection lost\" opens over the town of {0}, {1} s after a sign-in made with the link and "
                       "the server sound, as a request of the sign-in before it runs out of tries",
                       NameOf(who), (wallClock.UnixMs() - start) / 1000));
            Dev().faulted = true;
            RestartFromLostConnection();
        }
    }

    std::mt19937 _random;
    std::vector<Device> _devices;
    size_t _current = 0;
    int _guestId = 0, _otherId = 0;
    /// Each account's save as each device, or the stand-in tablet, last held it.
    std::map<Who, std::map<std::string, View>> _views;
    /// The device that last changed each account's save, and whether that change reached the server when the device
    /// was put down.
    std::map<Who, std::string> _lastChanger;
    std::map<Who, bool> _changeReached;
    /// Castles taken since the last prize, and the catalog's index of the castle that each account reached last on each
    /// device, which keeps its own record of it.
    std::map<Who, int> _counted;
    std::map<std::pair<std::string, Who>, int64_t> _reached;
    std::map<Who, Account> _accounts;
    std::optional<Fault> _fault;
    /// The last act in which the server failed a request of the save's; since when it has failed them, without one
    /// answered between, and when last.
    int _saveFaultAct = -10;
    std::optional<int64_t> _failingSinceMs;
    std::string _failing;
    int64_t _lastFailureMs = 0;
    /// A castle is being taken, and a prize was collected meanwhile, before the take was counted here.
    bool _taking = false, _prizeWhileTaking = false, _takeAfterPrize = false;
    /// The catalog's index of the castle that the take leads to.
    int64_t _takingTo = 0;
    /// The stamp of the last copy that the stand-in tablet uploaded.
    int64_t _tabletStamp = 0;
    /// The next act that shows something is played through without a break.
    bool _unbroken = false;
    int _act = 0;
    std::string _doing, _story;
    std::vector<std::string> _failures;
};

TEST_P(JourneySaveRoad, WhatIsPaidOrPlayedOnTwoDevicesIsKeptOnceThroughRandomActs) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, JourneySaveRoad, testing::ValuesIn(Seeds()),
                         [](const auto& info) { return Format("Seed{0}", info.param); });

} // namespace
