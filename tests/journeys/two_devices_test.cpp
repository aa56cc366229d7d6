#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/database.h"
#include "foundation/timing/time_utils.h"
#include "server/protocol/own_link.h"
#include "state/account/login_manager.h"
#include "state/account/login_messages.h"
#include "state/catalogs/constants.h"
#include "state/catalogs/resources.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/craft/craft_manager.h"
#include "state/craft/craft_messages.h"
#include "state/market/market_manager.h"
#include "state/market/market_messages.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/orders/orders_messages.h"
#include "state/prices/building_build_price_func.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/quests/quests_manager.h"
#include "state/region/region_manager.h"
#include "state/region/region_messages.h"
#include "state/rewards/rewards_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/sanitized.h"
#include "support/town_test.h"
#include "windows/building_info/craft_building_short_window.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
#include "windows/popups/clean_window.h"
#include "windows/popups/penalty_window.h"
#include "windows/upgrade/building_upgrade_price.h"
#include "windows/upgrade/building_upgrade_window.h"

namespace {

using enum CurrencyType;
using Send = standins::LocalServer::Send;

constexpr int kFarm = 201, kWood = 11, kStone = 13, kWheat = 21;

/// The guest's other device, in the same town: it signs in on a link of its own, with the phone's device id, and acts
/// on what the server holds. The phone's link can be taken down meanwhile, and the tablet's stays up.
class TwoDevicesTest : public TownTest {
public:
    TwoDevicesTest() {
        // A link that goes down leaves its traces.
        log.Allow("");
    }

    /// Every answer and push for the phone is lost from now on; its link is cut, and the sign-in on the next one goes
    /// unanswered.
    void PhoneLinkDown() {
        _phoneDown = true;
        server->DropConnections();
        Run(0.5);
    }
    /// The phone cannot reach the server at all, so it keeps trying to connect, and the town takes taps meanwhile.
    void PhoneUnreachable() {
        _phoneDown = _unreachable = true;
        server->DropConnections();
        Run(0.5);
    }
    /// Every answer and push for the phone is lost from now on, while its link still stands.
    void PhoneDeaf() { _phoneDown = true; }
    /// Every answer and push for the phone comes this many seconds late, in order, until it is set back to 0.
    void PhoneLinkSlow(double seconds) { _lateBy = seconds; }
    /// Seconds until the last of the phone's late messages has come.
    double LateFor() const {
        return _late.empty() ? 0 : std::max(0.0, _late.back().due - engine::Time::PreciseUnscaledNow());
    }
    /// The phone's next link is answered.
    void PhoneLinkUp() {
        _phoneDown = _unreachable = false;
        server->DropConnections();
    }

    /// Sends one request from the tablet and waits for its answer.
    template <class T = void, class Data = Json>
    Response<T> FromTablet(std::string_view label, const Data& data = {}) {
        if (!_tablet) OpenTablet();
        Message message = Message::Create(label, ToJson(data));
        _tabletIds.insert(message.id);
        return Await(_tablet->Requester()->Send<T>(std::move(message), IConnection::kOrdinaryPriority, false));
    }

    void CloseTablet() {
        if (_tablet) _tablet->Dispose();
        _tablet = nullptr;
    }

    Json OnServer(const Building& building) const { return ServerRecord("building", building.buildingId); }

protected:
    void BeforeFrame() override {
        // Again after every start of the server.
        if (server) {
            server->SetInterference([this](std::string text, Send send) { Pass(std::move(text), send); });
            server->SetReachable([this] { return !_unreachable || _openingTablet; });
        }
        DeliverLate();
        TownTest::BeforeFrame();
    }

    /// What reaches the phone, given that it is not for the tablet; false loses it.
    virtual bool ToPhone(Json&) { return true; }

private:
    void OpenTablet() {
        _tablet = Service<OwnLinks>()->Open();
        _openingTablet = true;
        const bool opened = Await(_tablet->Open());
        _openingTablet = false;
        if (!opened) throw std::runtime_error("the tablet cannot reach the server");
        Message signIn = Message::Create(
            "signInDeviceId",
            ToJson(LoginManager::SignInDeviceIdRequest{engine::ReadFile(folder.Path() / "phone" / "device-id")}));
        _tabletIds.insert(signIn.id);
        const auto reply =
            Await(_tablet->Requester()->Send<UserInfo>(std::move(signIn), IConnection::kSignInPriority, false));
        if (!reply.Success || reply.Result.userId != PlayerId())
            throw std::runtime_error("the tablet cannot sign in as the guest: " + reply.ErrorText());
        _tablet->SignedIn();
    }

    void Pass(std::string text, const Send& send) {
        Json message = Json::Parse(text);
        const Json& id = message["id"];
        if (id.IsString() && _tabletIds.contains(id.AsString())) return send(std::move(text));
        if (_phoneDown || !ToPhone(message)) return;
        // Behind the late ones, even once the link is quick again.
        if (_lateBy > 0 || !_late.empty()) {
            _late.push_back({engine::Time::PreciseUnscaledNow() + _lateBy, message.Dump(), send});
            return;
        }
        send(message.Dump());
    }

    /// What is due goes out, on the connection it was meant for. A server that stopped took its late ones along: each
    /// journey here lets a frame pass between a stop and a start, and has no late ones left when it launches again.
    void DeliverLate() {
        if (!server) return _late.clear();
        while (!_late.empty() && _late.front().due <= engine::Time::PreciseUnscaledNow()) {
            Late late = std::move(_late.front());
            _late.pop_front();
            late.send(std::move(late.text));
        }
    }

    struct Late {
        double due;
        std::string text;
        Send send;
    };
    std::deque<Late> _late;
    double _lateBy = 0;

    std::shared_ptr<OwnLink> _tablet;
    std::set<std::string> _tabletIds;
    bool _phoneDown = false, _unreachable = false, _openingTablet = false;
};

/// Whether the phone has the Farm's upgrade window open while its link is down.
class FarmRaisedElsewhere : public TwoDevicesTest, public testing::WithParamInterface<bool> {};

TEST_P(FarmRaisedElsewhere, ShowsAndCostsItsNewLevelOnThePhoneOnceItsLinkIsBack) {
    const bool windowOpen = GetParam();
    Grant(gold, 500);
    for (const auto& [resourceId, amount] : {std::pair{kWood, 15.f}, {kStone, 8.f}}) {
        ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(resourceId, amount)));
    }
    const Building farm = Own(kFarm).value();
    ASSERT_EQ(farm.level, 1);
    const auto openTheUpgrade = [&] {
        TapBuilding(*Own(kFarm));
        Tap("CraftBuildingShortWindow/ui_upgrade_buy");
        WaitFor("ui_upgrade_choose_first");
    };
    if (windowOpen) {
        openTheUpgrade();
        ASSERT_TRUE(Reads("120"));
    }

    PhoneLinkDown();
    const auto raised = FromTablet<RegionManager::BuildingLevelUpResponse>(
        "levelupBuilding", RegionManager::BuildingLevelUpRequest{farm.buildingId, BonusUpgradeIndex::Second});
    ASSERT_TRUE(raised.Success) << raised.ErrorText();
    CloseTablet();
    Run(1);
    PhoneLinkUp();
    Run(15);
    ASSERT_FALSE(Shows("LostConnectionWindow"));

    EXPECT_EQ(Own(kFarm)->level, 2);
    const float gold = Money(CurrencyType::gold);
    EXPECT_EQ(gold, ServerRecord("player", PlayerId())["wallet"]["gold"].AsFloat());
    if (!windowOpen) openTheUpgrade();
    EXPECT_TRUE(Reads("240")) << ScreenText();
    EXPECT_FALSE(Reads("120")) << ScreenText();
    const auto window = Service<WindowsManager>()->Get<BuildingUpgradeWindow>();
    EXPECT_EQ(window->_currentLevel->GetText(), "2");
    EXPECT_EQ(window->_nextLevel->GetText(), "3");
    Tap("ui_upgrade_volume");
    Tap("BuildingUpgradeWindow/ui_upgrade_buy");
    WaitFor("BuildingLevelUpWindow");
    Tap("ui_level_up_accept");
    Run(1);
    EXPECT_EQ(OnServer(farm)["level"].AsInt64(), 3);
    EXPECT_EQ(Own(kFarm)->level, 3);
    EXPECT_EQ(Money(CurrencyType::gold), gold - 240);
}

INSTANTIATE_TEST_SUITE_P(TwoDevices, FarmRaisedElsewhere, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithItsUpgradeOpen" : "OpeningItsUpgradeLater"; });

/// How long the phone cannot reach the server after the player tapped Upgrade on it: back before the act's time-out,
/// only after it, or once "Connection lost" has come up and the player takes Restart.
struct Outage {
    double seconds;
    std::string_view name;
};

class UpgradeTappedOffline : public TwoDevicesTest, public testing::WithParamInterface<Outage> {};

TEST_P(UpgradeTappedOffline, IsNeverChargedForALevelThatTheWindowDidNotShow) {
    Grant(gold, 500);
    for (const auto& [resourceId, amount] : {std::pair{kWood, 15.f}, {kStone, 8.f}}) {
        ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(resourceId, amount)));
    }
    const Building farm = Own(kFarm).value();
    TapBuilding(farm);
    Tap("CraftBuildingShortWindow/ui_upgrade_buy");
    WaitFor("ui_upgrade_choose_first");
    Tap("ui_upgrade_volume");
    // As the player taps, the window shows "1 → 2" for 120 gold, while the tablet makes it 2.
    ASSERT_TRUE(Reads("120"));

    PhoneUnreachable();
    const double tapped = engine::Time::PreciseUnscaledNow();
    Tap("BuildingUpgradeWindow/ui_upgrade_buy");
    ASSERT_TRUE(
        FromTablet("levelupBuilding", RegionManager::BuildingLevelUpRequest{farm.buildingId, BonusUpgradeIndex::Second})
            .Success);
    CloseTablet();
    const float goldOnServer = ServerRecord("player", PlayerId())["wallet"]["gold"].AsFloat();
    Run(std::max(0.0, tapped + GetParam().seconds - engine::Time::PreciseUnscaledNow()));
    PhoneLinkUp();
    Run(2);
    if (Shows("LostConnectionWindow")) {
        Tap("ui_restart");
        WaitForRegion();
    }
    Run(12);
    ASSERT_FALSE(Shows("LostConnectionWindow"));

    EXPECT_EQ(OnServer(farm)["level"].AsInt64(), 2) << "the phone's tap went through at the server's level";
    EXPECT_EQ(ServerRecord("player", PlayerId())["wallet"]["gold"].AsFloat(), goldOnServer);
    EXPECT_FALSE(Shows("BuildingLevelUpWindow")) << "the phone says that it upgraded what the tablet did";
    EXPECT_EQ(Own(kFarm)->level, 2);
    EXPECT_EQ(Money(CurrencyType::gold), goldOnServer);
    if (Shows("BuildingUpgradeWindow")) EXPECT_TRUE(Reads("240")) << ScreenText();
    if (GetParam().seconds < 7) Screenshot("upgrade-tapped-offline");
    // Whatever the phone asked for has gone out by now, or never will.
    Run(20);
    EXPECT_EQ(OnServer(farm)["level"].AsInt64(), 2);
}

/// The phone's session runs out while it cannot reach the server, so the link that comes back is never signed in on.
TEST_F(TwoDevicesTest, ASessionThatRanOutOfflineEndsInConnectionLostAndRestartSignsInAgain) {
    PhoneUnreachable();
    wallClock.Shift(25 * 3600);
    PhoneLinkUp();
    ASSERT_TRUE(RunUntil([&] { return Shows("LostConnectionWindow"); }, 20)) << ScreenText();
    Tap("ui_restart");
    if (!RunUntil([&] { return Shows("HudWindow") || Shows("ui_play_as_guest"); }, 30)) FAIL() << ScreenText();
    if (Shows("ui_play_as_guest")) Tap("ui_play_as_guest");
    // A day on, the day's gift waits.
    if (RunUntil([&] { return Shows("GiftRewardWindow"); }, 10)) Tap("GiftRewardWindow/ui_reward_collect");
    WaitForRegion();
    EXPECT_TRUE(Own(kTownhall));
}

/// The town's table of buildings, read again once the phone's link is back, has a row that is short of a field.
class TownThatCannotBeReadAgain : public TwoDevicesTest {
protected:
    bool ToPhone(Json& message) override {
        if (!spoil || !message["action"].IsString() || message["action"].AsString() != "getNeighbourChunks")
            return true;
        Json* data = message.FindIgnoringCase("data");
        Json* table = data && data->IsObject() ? data->FindIgnoringCase("buildings") : nullptr;
        if (!table || table->Items().size() != 2 || table->Items()[1].Items().empty()) return true;
        table->Items()[1].Items()[0].Items().pop_back();
        spoil = false;
        return true;
    }

    bool spoil = false;
};

TEST_F(TownThatCannotBeReadAgain, EndsInConnectionLostRatherThanHoldingTheScreenForEver) {
    PhoneUnreachable();
    spoil = true;
    PhoneLinkUp();
    ASSERT_TRUE(RunUntil([&] { return Shows("LostConnectionWindow"); }, 20)) << ScreenText();
    EXPECT_FALSE(spoil);
    Tap("ui_restart");
    if (!RunUntil([&] { return Shows("HudWindow") || Shows("ui_play_as_guest"); }, 30)) FAIL() << ScreenText();
    if (Shows("ui_play_as_guest")) Tap("ui_play_as_guest");
    WaitForRegion();
    EXPECT_TRUE(Own(kTownhall));
}

/// Loses the first answer of each label that it is given, so that the read that asked waits for its next try.
class TownReadTwice : public TwoDevicesTest {
protected:
    bool ToPhone(Json& message) override {
        const Json& action = message["action"];
        if (!action.IsString() || !toLose.contains(action.AsString())) return true;
        toLose.erase(action.AsString());
        lost.push_back(action.AsString());
        return false;
    }

    std::set<std::string> toLose;
    std::vector<std::string> lost;
};

TEST_F(TownReadTwice, HoldsTheScreenUntilTheReadOfTheLastLinkIsDone) {
    PhoneLinkDown();
    // The first link back stalls its read at the town's map, and the second stalls its own later on, at the quests.
    toLose = {"getNeighbourChunks"};
    PhoneLinkUp();
    ASSERT_TRUE(RunUntil([&] { return !lost.empty(); }, 10));
    Run(2);
    toLose = {"getActiveQuests"};
    server->DropConnections();
    ASSERT_TRUE(RunUntil([&] { return lost.size() == 2; }, 10));
    // The first read takes up again once the map is asked for again, and is done well before the second.
    Run(5.5);
    EXPECT_TRUE(Shows("WaitingWindow")) << "the screen takes taps while the last read is under way";
    Run(8);
    EXPECT_FALSE(Shows("WaitingWindow"));
    EXPECT_FALSE(Shows("LostConnectionWindow"));
}

/// Tells when the town's map has reached the phone, so that its link can blink while the start reads the rest.
class LinkBlinksAsTheTownOpens : public TwoDevicesTest {
protected:
    bool ToPhone(Json& message) override {
        const Json& action = message["action"];
        if (action.IsString() && action.AsString() == "getNeighbourChunks") mapRead = true;
        return true;
    }

    bool mapRead = false;
};

TEST_F(LinkBlinksAsTheTownOpens, ShowsWhatTheOtherDeviceDidMeanwhile) {
    const Building farm = Own(kFarm).value();
    Grant(gold, 500);
    ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(kWood, 5)));
    Launch();
    ASSERT_TRUE(RunUntil([&] { return mapRead; }, 20));
    PhoneLinkDown();
    ASSERT_TRUE(
        FromTablet("levelupBuilding", RegionManager::BuildingLevelUpRequest{farm.buildingId, BonusUpgradeIndex::Second})
            .Success);
    CloseTablet();
    PhoneLinkUp();
    WaitForRegion();
    Run(10);
    EXPECT_EQ(OnServer(farm)["level"].AsInt64(), 2);
    EXPECT_EQ(Own(kFarm)->level, 2) << "the push went with the link, and the town was not read again";
    EXPECT_EQ(Money(CurrencyType::gold), ServerRecord("player", PlayerId())["wallet"]["gold"].AsFloat());
}

INSTANTIATE_TEST_SUITE_P(TwoDevices, UpgradeTappedOffline,
                         testing::Values(Outage{3, "BackBeforeItsTimeOut"}, Outage{7.6, "BackAfterIt"},
                                         Outage{20, "BackAfterARestart"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

/// Seeds run by default, and acts in each. More can be asked for: TOWN_SEEDS=40 TOWN_FIRST_SEED=100, and TOWN_ACTS.
#ifdef QUORVANE_SANITIZED
constexpr int kSeeds = 3, kActs = 16;
#else
constexpr int kSeeds = 12, kActs = 30;
#endif

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::vector<int> Seeds() {
    std::vector<int> seeds(Setting("TOWN_SEEDS", kSeeds));
    std::iota(seeds.begin(), seeds.end(), Setting("TOWN_FIRST_SEED", 1));
    return seeds;
}

/// How long the phone is given to show what the server holds, after an act or after its link came back.
constexpr double kSettleSeconds = 4;

/// How the server's answer to the phone's act goes wrong.
enum class AnswerFault { None, Lost, Unreadable, Late };

/// Each kept by its id: what is shown, or what the server holds.
using Records = std::map<int, std::string>;

std::string Compare(std::string_view kind, const Records& shown, const Records& held) {
    std::string text;
    for (const auto& [id, record] : shown) {
        const auto found = held.find(id);
        if (found == held.end()) {
            text += Format("; {0} {1} shown as {2}, not on the server", kind, id, record);
        } else if (found->second != record) {
            text += Format("; {0} {1} shown as {2}, held as {3}", kind, id, record, found->second);
        }
    }
    for (const auto& [id, record] : held) {
        if (!shown.contains(id)) text += Format("; {0} {1} held as {2}, not shown", kind, id, record);
    }
    return text;
}

/// What the player or the server can count: the levels and bonuses of the guest's buildings, the cells of their land,
/// the wallet and the warehouse, the orders in the queues and the waits after refused ones, the quests with their
/// progress, and the rewards that wait to be collected.
struct Holdings {
    Records buildings, cells, orders, quests, rewards;
    std::map<int, float> goods;

    std::string Difference(const Holdings& server) const {
        std::string text = Compare("building", buildings, server.buildings) + Compare("cell", cells, server.cells) +
                           Compare("queue", orders, server.orders) + Compare("quest", quests, server.quests) +
                           Compare("reward", rewards, server.rewards);
        std::set<int> ids;
        for (const auto& [id, amount] : goods) ids.insert(id);
        for (const auto& [id, amount] : server.goods) ids.insert(id);
        for (const int id : ids) {
            const float shown = goods.contains(id) ? goods.at(id) : 0,
                        held = server.goods.contains(id) ? server.goods.at(id) : 0;
            if (shown != held) text += Format("; {0} of resource {1} shown, {2} held", shown, id, held);
        }
        return text;
    }
};

/// What went from one record of the server's to a later one, in the buildings, the cells, the warehouse and the
/// wallet; the orders, quests and rewards come and go with time, so they are left out.
std::string Changes(const Holdings& was, const Holdings& now) {
    std::string text;
    std::set<int> ids;
    for (const auto& [kind, before, after] :
         {std::tuple{"building", &was.buildings, &now.buildings}, {"cell", &was.cells, &now.cells}}) {
        ids.clear();
        for (const auto& [id, record] : *before) ids.insert(id);
        for (const auto& [id, record] : *after) ids.insert(id);
        for (const int id : ids) {
            const auto from = before->find(id), to = after->find(id);
            text +=
                from == before->end() || to == after->end() || from->second != to->second
                    ? Format("; {0} {1} went from {2} to {3}", kind, id, from == before->end() ? "none" : from->second,
                             to == after->end() ? "none" : to->second)
                    : "";
        }
    }
    ids.clear();
    for (const auto& [id, amount] : was.goods) ids.insert(id);
    for (const auto& [id, amount] : now.goods) ids.insert(id);
    for (const int id : ids) {
        const float from = was.goods.contains(id) ? was.goods.at(id) : 0,
                    to = now.goods.contains(id) ? now.goods.at(id) : 0;
        if (from != to) text += Format("; resource {0} went from {1} to {2}", id, from, to);
    }
    return text;
}

/// The warehouse keeps floats, whose sums and differences drift in the last places.
bool Near(float a, float b) {
    return std::abs(a - b) <= 1e-3f * std::max(1.f, std::abs(b));
}

/// The level in a record of the building, or 0 when it holds none.
int LevelIn(const Holdings& holdings, int buildingId) {
    const auto found = holdings.buildings.find(buildingId);
    return found == holdings.buildings.end() ? 0 : std::stoi(found->second.substr(std::string_view("level ").size()));
}

std::string Describe(const ResourcePairs& price) {
    std::string text;
    for (const auto& [resourceId, amount] : price)
        text += Format("{0}{1} of resource {2}", text.empty() ? "" : ", ", amount, resourceId);
    return text;
}

std::string Describe(const std::optional<Order>& order) {
    return order ? Format("order {0} of {1} resource {2}", order->orderId, order->amount, order->itemId) : "empty";
}

std::string DescribeCell(int buildingId, int64_t clearFrom) {
    return Format("building {0}, clear from {1}", buildingId, clearFrom);
}

/// A queue's order, and the wait that blocks it while one lasts.
std::string DescribeQueue(const std::optional<Order>& order, int64_t penalty, int64_t now) {
    return Describe(order) + (penalty > now ? Format(", blocked until {0}", penalty) : "");
}

std::string Describe(const Building& building) {
    std::string text = Format("level {0}, bonus", building.level);
    for (const int speed : building.bonus.speed) text += " " + ToText(speed);
    text += " /";
    for (const int amount : building.bonus.amount) text += " " + ToText(amount);
    return text;
}

/// The guest's town on two devices, the phone in hand and the tablet beside it, with one server: acts drawn at random
/// on either, links that blink or stay down across acts, answers lost or unreadable, a restart from "Connection lost",
/// a quit and a kill. After each act, and after each link that came back, the phone must show what the server holds;
/// what it paid for an upgrade is the price that its window showed, for the level shown.
class JourneyTwoDevicesTown : public TwoDevicesTest, public testing::WithParamInterface<int> {
public:
    void Play() {
        _random.seed(static_cast<unsigned>(GetParam()));
        Grant(gold, 20000);
        Grant(diamond, 2000);
        // Enough for every level of the Farm and the townhall.
        std::map<int, float> needed;
        for (const int schemeId : {kFarm, kTownhall}) {
            for (int level = 1; level < 6; ++level) {
                for (const auto& [id, amount] :
                     Service<BuildingUpgradePriceFunc>()->CalculateUpgradePrice(schemeId, level))
                    if (!CurrencyTypeExtentions::IsCurrency(id)) needed[id] += amount;
            }
        }
        for (const auto& [resourceId, amount] : needed) {
            ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(resourceId, amount)));
        }
        const int acts = Setting("TOWN_ACTS", kActs);
        for (_act = 1; _act <= acts && _failures.size() < 4; ++_act) {
            try {
                _leaves.reset();
                Act();
                PhoneLinkSlow(0);
                Run(LateFor());
                Check("after the act");
                if (_leaves) KeptSince(*_leaves);
            } catch (const std::exception& error) {
                Fail(Format("stopped by an error: {0}\n    screen: {1}", error.what(), ScreenText()));
                break;
            }
        }
        if (_failures.empty()) return;
        std::string shown;
        for (const std::string& failure : _failures) shown += "\n  " + failure;
        ADD_FAILURE() << "Seed " << GetParam() << " (TOWN_FIRST_SEED=" << GetParam() << " TOWN_SEEDS=1), "
                      << _failures.size() << " faults:" << shown << "\n  acts:\n"
                      << _story;
    }

protected:
    bool ToPhone(Json& message) override {
        const Json& action = message["action"];
        if (action.IsString() && action.AsString() == "getNeighbourChunks") _mapRead = true;
        if (_answerFault == AnswerFault::None || _answerFault == AnswerFault::Late || !action.IsString() ||
            action.AsString() != _faultLabel || !message["error"].IsNull())
            return true;
        if (_answerFault == AnswerFault::Lost) {
            _answerFault = AnswerFault::None;
            Note("the answer is lost");
            return false;
        }
        Json& data = *message.FindIgnoringCase("data");
        if (!data.IsObject()) return true;
        // Only what the phone reads can be spoiled; an answer that carries nothing of the kind passes as it is.
        bool spoiled = false;
        if (Json* building = data.FindIgnoringCase("building")) {
            building->Set("level", "up");
            spoiled = true;
        }
        for (const char* field : {"count", "readyFrom"}) {
            if (!data.Contains(field)) continue;
            data.Set(field, "some");
            spoiled = true;
        }
        if (spoiled) Note("the answer cannot be read");
        return true;
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<>(0, 1)(_random) < p; }
    int Draw(int n) { return std::uniform_int_distribution<>(0, n - 1)(_random); }

    void Tell(const std::string& what) {
        _doing = Format("{0}. {1}", _act, what);
        _story += "    " + _doing + "\n";
        std::cout << "[two devices, seed " << GetParam() << "] " << _doing << std::endl;
    }
    void Note(const std::string& what) { _story += "      (" + what + ")\n"; }
    void Fail(const std::string& what) {
        _failures.push_back(Format("act {0}: {1}", _doing, what));
        std::cout << "[two devices, seed " << GetParam() << "] FAULT " << _failures.back() << std::endl;
    }

    // What each side holds ------------------------------------------------------------------------------------

    Holdings Shown() const {
        Holdings shown;
        for (const auto& unit : Service<RegionManager>()->Buildings().Collection()) {
            const Building& building = unit->Current();
            if (building.ownerId == PlayerId()) shown.buildings[building.buildingId] = Describe(building);
        }
        for (const auto& unit : Service<RegionManager>()->BuildPoints().Collection()) {
            const BuildCell& cell = unit->Current();
            if (cell.ownerId == PlayerId())
                shown.cells[cell.cellId] = DescribeCell(cell.buildingId, cell.availableTime);
        }
        for (const auto& unit : Service<WarehouseManager>()->Items().Collection()) {
            if (unit->Current().amount != 0) shown.goods[unit->Current().itemId] = unit->Current().amount;
        }
        for (const CurrencyType currency : {gold, diamond, neut}) {
            shown.goods[CurrencyTypeExtentions::GetResourceId(currency)] = Money(currency);
        }
        for (const auto& [building, queues] : Service<OrdersManager>()->Orders().Values()) {
            for (const auto& [id, queue] : queues->Current()->Values()) {
                const QueueOrder& shownQueue = queue->Current();
                if (!shownQueue.Contest)
                    shown.orders[id] = DescribeQueue(shownQueue.Info, shownQueue.Penalty, wallClock.UnixMs());
            }
        }
        for (const auto& quest : Service<QuestsManager>()->Active().Collection()) {
            if (!quest->Current().Expires()) shown.quests[quest->Current().recId] = ToJson(quest->Current()).Dump();
        }
        for (const auto& reward : Service<RewardsManager>()->Rewards().Collection()) {
            shown.rewards[reward->Current().rewardId] = ToJson(reward->Current()).Dump();
        }
        return shown;
    }

    Holdings Held() const {
        Holdings held;
        engine::Database database(folder.Path() / "server" / "server.db");
        for (const auto& row : database.Run("SELECT json FROM records WHERE kind = 'building'")) {
            const auto building = FromJson<Building>(Json::Parse(std::get<std::string>(row.front())));
            if (building.ownerId == _guestId && building.IsPlaced())
                held.buildings[building.buildingId] = Describe(building);
        }
        for (const auto& row : database.Run("SELECT json FROM records WHERE kind = 'cell'")) {
            const auto cell = FromJson<RawCell>(Json::Parse(std::get<std::string>(row.front())));
            if (cell.userId == _guestId) held.cells[cell.cellId] = DescribeCell(cell.buildingId, cell.readyFrom);
        }
        const Json player = ServerRecord("player", _guestId);
        for (const auto& [id, amount] : FromJson<std::map<int, float>>(player["warehouse"])) {
            if (amount != 0) held.goods[id] = amount;
        }
        const auto wallet = FromJson<Wallet>(player["wallet"]);
        for (const CurrencyType currency : {gold, diamond, neut}) {
            held.goods[CurrencyTypeExtentions::GetResourceId(currency)] = wallet.Get(currency);
        }
        for (const Json& queue : player["queues"].Items()) {
            if (queue["contest"].AsBool()) continue;
            const Json& order = queue["order"];
            held.orders[static_cast<int>(queue["queueId"].AsInt64())] =
                DescribeQueue(order.IsNull() ? std::nullopt : std::optional(FromJson<Order>(order)),
                              queue["penalty"].AsInt64(), wallClock.UnixMs());
        }
        for (const auto& quest : FromJson<std::vector<QuestsManager::Quest>>(player["quests"]["active"])) {
            if (!quest.Expires()) held.quests[quest.recId] = ToJson(quest).Dump();
        }
        for (const auto& reward : FromJson<std::vector<RewardsManager::Reward>>(player["rewards"])) {
            held.rewards[reward.rewardId] = ToJson(reward).Dump();
        }
        return held;
    }

    float HeldOf(const Holdings& holdings, int resourceId) const {
        return holdings.goods.contains(resourceId) ? holdings.goods.at(resourceId) : 0;
    }

    /// Nothing has changed on the server since the act ended but what a later act explains: in particular, no request
    /// that the phone gave up on goes out after all.
    void KeptSince(const Holdings& left) {
        const std::string changes = Changes(left, Held());
        if (!changes.empty())
            Fail(Format("once the act had ended, the server changed with no act to explain it{0}", changes));
    }

    /// A few seconds on, the phone shows what the server holds.
    void Check(const std::string& when) {
        Run(kSettleSeconds);
        if (Shows("LostConnectionWindow")) return RestartFromLostConnection();
        const std::string difference = Shown().Difference(Held());
        if (!difference.empty()) Fail(Format("{0} the phone does not show what the server holds{1}", when, difference));
    }

    // The acts ------------------------------------------------------------------------------------------------

    void Act() {
        if (!_guestId) _guestId = PlayerId();
        switch (Draw(17)) {
            case 0:
            case 1:
            case 2: return UpgradeOnThePhone();
            case 3: return Chance(0.5) ? CraftOnThePhone() : ShipOnThePhone();
            case 4: return Chance(0.6) ? BuyOnThePhone() : CompleteAQuestOnThePhone();
            case 5:
            case 6: return OnTheTablet(/*phoneDown=*/Chance(0.6));
            case 7: return BlinkTheLink();
            case 8: return Chance(0.5) ? QuitOrKill() : OnTheTablet(true);
            case 10:
            case 11: return UpgradeWhileThePhoneIsDown();
            case 12: {
                const int draw = Draw(3);
                return draw == 0   ? CraftWhileThePhoneIsDown()
                       : draw == 1 ? BuyWhileThePhoneIsDown()
                                   : ShipWhileThePhoneIsDown();
            }
            case 13: return Chance(0.5) ? ClearOnThePhone() : FinishAClearingOnThePhone();
            case 14: return Chance(0.7) ? BuildOnThePhone() : BuildWhileThePhoneIsDown();
            case 15: {
                const int draw = Draw(4);
                return draw == 0   ? BuyAtTheMarketOnThePhone()
                       : draw == 1 ? BuyAtTheMarketWhileThePhoneIsDown()
                       : draw == 2 ? RefuseAnOrderOnThePhone()
                                   : SkipAnOrdersWaitOnThePhone();
            }
            case 16: return CollectARewardOnThePhone();
            default: return Chance(0.3) ? LostConnectionAndRestart() : UpgradeOnThePhone();
        }
    }

    std::vector<Building> Upgradable() const {
        std::vector<Building> buildings;
        for (const auto& unit : Service<RegionManager>()->Buildings().Collection()) {
            const Building& building = unit->Current();
            if (building.ownerId == PlayerId() && (building.schemeId == kFarm || building.schemeId == kTownhall) &&
                building.level < 6)
                buildings.push_back(building);
        }
        return buildings;
    }

    void DrawAnswerFault(std::string label) {
        const int draw = Draw(7);
        _answerFault = draw == 0   ? AnswerFault::Lost
                       : draw == 1 ? AnswerFault::Unreadable
                       : draw == 2 ? AnswerFault::Late
                                   : AnswerFault::None;
        _faultLabel = std::move(label);
        if (_answerFault != AnswerFault::Late) return;
        // Now and then later than the act's time-out.
        const double late = Chance(0.5) ? 1 + Draw(4) : 8 + Draw(3);
        Note(Format("the link is slow: everything reaches the phone {0} s late", late));
        PhoneLinkSlow(late);
    }

    /// Through its windows, as the player does, with the price read off the window as they tap.
    void UpgradeOnThePhone() {
        const auto farm = Own(kFarm);
        if (!farm || farm->level >= 6) return BuyOnThePhone();
        const Building building = *farm;
        Tell(Format("the phone upgrades the Farm from level {0}", building.level));
        CloseWindows();
        // The Farm's bubble stays open after its last upgrade.
        if (!OpenBubble(building)) {
            _leaves = Held();
            return;
        }
        Tap("CraftBuildingShortWindow/ui_upgrade_buy");
        if (!RunUntil([&] { return Shows("BuildingUpgradeWindow") || Shows("NotEnoughWindow"); }, 5))
            throw std::runtime_error("Upgrade opens no window");
        if (!Shows("BuildingUpgradeWindow")) {
            CloseWindows();
            _leaves = Held();
            return Note("the town lacks what the upgrade needs");
        }
        const auto window = Service<WindowsManager>()->Get<BuildingUpgradeWindow>();
        Tap(Chance(0.5) ? "ui_upgrade_volume" : "ui_upgrade_speed");
        const int shownLevel = window->ShownBuilding()->Current().level;
        const ResourcePairs price = window->_prices.front()->Price();
        const Holdings before = Held();
        DrawAnswerFault("levelupBuilding");
        Tap("BuildingUpgradeWindow/ui_upgrade_buy");
        if (!RunUntil([&] { return !Shows("WaitingWindow") && !Shows("BuildingUpgradeWindow"); }, 20)) {
            Note("the upgrade window stays open");
        }
        _answerFault = AnswerFault::None;
        if (Shows("BuildingLevelUpWindow")) Tap("ui_level_up_accept");
        CloseWindows();

        const Holdings after = Held();
        _leaves = after;
        const auto level = [&](const Holdings& holdings) {
            const auto found = holdings.buildings.find(building.buildingId);
            return found == holdings.buildings.end() ? std::string() : found->second.substr(0, found->second.find(','));
        };
        if (level(before) == level(after)) return Note("the server did not upgrade");
        if (level(after) != Format("level {0}", shownLevel + 1))
            Fail(Format("the window showed level {0}, and the server went from {1} to {2}", shownLevel, level(before),
                        level(after)));
        for (const auto& [resourceId, amount] : price) {
            const float paid = HeldOf(before, resourceId) - HeldOf(after, resourceId);
            if (paid != amount)
                Fail(
                    Format("the window showed {0} of resource {1}, and the server took {2}", amount, resourceId, paid));
        }
    }

    void CraftOnThePhone() {
        const auto farm = Own(kFarm);
        if (!farm) return BuyOnThePhone();
        const int count = 1 + Draw(3);
        Tell(Format("the phone crafts {0} wheat", count));
        DrawAnswerFault("craft");
        static_cast<void>(Await(Service<CraftManager>()->Craft(farm->buildingId, kWheat, static_cast<float>(count))));
        _answerFault = AnswerFault::None;
        _leaves = Held();
    }

    void BuyOnThePhone() {
        const bool wheat = Chance(0.5);
        const float amount = static_cast<float>(wheat ? 5 + Draw(15) : 1 + Draw(5));
        Tell(Format("the phone buys {0} {1} for gems", amount, wheat ? "wheat" : "wood"));
        DrawAnswerFault("instantPurchase");
        static_cast<void>(Await(Service<ResourcesMarketManager>()->InstantPurchase(wheat ? kWheat : kWood, amount)));
        _answerFault = AnswerFault::None;
        _leaves = Held();
    }

    /// The first order that the warehouse holds enough for.
    void ShipOnThePhone() {
        for (const auto& [building, queues] : Service<OrdersManager>()->Orders().Values()) {
            for (const auto& [id, unit] : queues->Current()->Values()) {
                const QueueOrder queue = unit->Current();
                if (queue.Contest || !queue.Info || Stock(queue.Info->itemId) < queue.Info->amount) continue;
                Tell(Format("the phone ships {0}", Describe(queue.Info)));
                DrawAnswerFault("shipOrder");
                Note(Await(Service<OrdersManager>()->Ship(queue)) ? "shipped" : "not shipped");
                _answerFault = AnswerFault::None;
                _leaves = Held();
                return;
            }
        }
        BuyOnThePhone();
    }

    /// The server refuses one whose task is not done.
    void CompleteAQuestOnThePhone() {
        const auto& active = Service<QuestsManager>()->Active().Collection();
        if (active.empty()) return BuyOnThePhone();
        const QuestsManager::Quest quest =
            active[static_cast<size_t>(Draw(static_cast<int>(active.size())))]->Current();
        Tell(Format("the phone collects the reward of quest {0}", quest.recId));
        DrawAnswerFault("completeQuest");
        Note(Await(Service<QuestsManager>()->Complete(quest)) ? "collected" : "refused");
        _answerFault = AnswerFault::None;
        _leaves = Held();
    }

    /// The tablet upgrades or crafts, while the phone's link is up or down, or while it stands and loses the push of
    /// what the tablet did, and blinks then.
    void OnTheTablet(bool phoneDown) {
        const auto buildings = Upgradable();
        const bool upgrade = !buildings.empty() && Chance(0.7);
        const bool pushLost = !phoneDown && Chance(0.3);
        Tell(Format("the tablet {0}{1}", upgrade ? "upgrades a building" : "crafts wheat",
                    phoneDown  ? ", while the phone's link is down"
                    : pushLost ? ", and the phone's link loses its push and blinks"
                               : ""));
        if (phoneDown) PhoneLinkDown();
        if (pushLost) PhoneDeaf();
        if (upgrade) {
            const Building& building = buildings[static_cast<size_t>(Draw(static_cast<int>(buildings.size())))];
            const auto reply = FromTablet<RegionManager::BuildingLevelUpResponse>(
                "levelupBuilding",
                RegionManager::BuildingLevelUpRequest{building.buildingId, BonusUpgradeIndex::First});
            Note(reply.Success ? "upgraded" : reply.ErrorText());
        } else if (const auto farm = Own(kFarm)) {
            const auto reply = FromTablet<CraftManager::Response>(
                "craft", CraftManager::CraftRequest{farm->buildingId, kWheat, static_cast<float>(1 + Draw(2))});
            Note(reply.Success ? "crafted" : reply.ErrorText());
        }
        CloseTablet();
        _leaves = Held();
        if (pushLost) {
            PhoneLinkUp();
            return Check("once the link is back,");
        }
        if (!phoneDown) return;
        Run(0.5 + Draw(4));
        PhoneLinkUp();
        Check("once the link is back,");
    }

    /// How the phone told the player of an act.
    enum class Told { Done, NotDone, Unknown };

    // Land, new buildings, the market's price list, the waits of refused orders, rewards ----------------------

    /// A cell by its chunk and its place in it.
    struct Spot {
        Vec2i chunk, relative;
        bool operator==(const Spot&) const = default;
    };

    /// The wild cells of the guest's own land that border one of their cells, as the phone shows the land.
    std::vector<Spot> WildCells() const {
        const RegionInfo& region = Service<RegionManager>()->Info().Current();
        const auto& points = Service<RegionManager>()->BuildPoints().Collection();
        std::vector<Spot> taken, wild;
        for (const auto& unit : points) taken.push_back({unit->Current().chunk, unit->Current().relative});
        for (const auto& unit : points) {
            const BuildCell& cell = unit->Current();
            if (cell.ownerId != PlayerId()) continue;
            for (const Vec2i& step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
                const Spot spot{cell.chunk, cell.relative + step};
                const Vec2i offset = glm::abs(spot.relative - Vec2i(region.chunkSize / 2));
                if (std::max(offset.x, offset.y) > region.privateZone || std::ranges::count(taken, spot) > 0 ||
                    std::ranges::count(wild, spot) > 0)
                    continue;
                wild.push_back(spot);
            }
        }
        return wild;
    }

    /// The guest's empty cells that are still being cleared, or those that are clear.
    std::vector<UnitPtr<BuildCell>> EmptyCells(bool clearing) const {
        const int64_t now = TimeUtils::UnixNowMs();
        std::vector<UnitPtr<BuildCell>> cells;
        for (const auto& unit : Service<RegionManager>()->BuildPoints().Collection()) {
            const BuildCell& cell = unit->Current();
            if (cell.ownerId == PlayerId() && cell.Free() && cell.Garbage(now) == clearing) cells.push_back(unit);
        }
        return cells;
    }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Draw(static_cast<int>(items.size())))];
    }

    /// What the act changed in the warehouse and the wallet, or nothing if it changed none.
    static std::string GoodsChanged(const Holdings& was, const Holdings& now) {
        Holdings before = was, after = now;
        before.buildings = after.buildings = before.cells = after.cells = {};
        return Changes(before, after);
    }

    void ClearOnThePhone() {
        const auto wild = WildCells();
        if (wild.empty()) return BuyAtTheMarketOnThePhone();
        const Spot spot = Pick(wild);
        Tell(Format("the phone clears the wild cell at ({0}, {1})", spot.relative.x, spot.relative.y));
        const Holdings before = Held();
        DrawAnswerFault("clearCell");
        const bool cleared = Await(Service<RegionManager>()->ClearBuildPoint(spot.chunk, spot.relative));
        _answerFault = AnswerFault::None;
        const Holdings after = Held();
        _leaves = after;
        const auto added = static_cast<int>(after.cells.size()) - static_cast<int>(before.cells.size());
        Note(Format("{0}, and the server holds {1} more cells", cleared ? "cleared" : "not cleared", added));
        if (added != (cleared ? 1 : 0))
            Fail(Format("the phone tells of the clearing as {0}, and the server holds {1} more cells",
                        cleared ? "begun" : "refused", added));
        if (const std::string paid = GoodsChanged(before, after); !paid.empty())
            Fail("a clearing costs nothing, and the server changed" + paid);
    }

    /// Through the window that shows the price in gems, read off it as the player taps.
    void FinishAClearingOnThePhone() {
        const auto clearing = EmptyCells(/*clearing=*/true);
        if (clearing.empty()) return ClearOnThePhone();
        const UnitPtr<BuildCell> cell = Pick(clearing);
        const int cellId = cell->Current().cellId;
        Tell(Format("the phone finishes the clearing of cell {0} for gems", cellId));
        CloseBubble();
        const auto window = Service<WindowsManager>()->Spawn<CleanWindow>();
        window->Init(Service<BuildingCoordinatesFunc>()->Get(cell->Current()), cell);
        Run(0.5);
        if (!Shows("CleanWindow/SkipByGems")) {
            _leaves = Held();
            return Note("the clearing ended before the player could tap");
        }
        const float shown = std::stof(window->_skipPrice->GetText());
        const Holdings before = Held();
        DrawAnswerFault("skipClearingTime");
        Tap("CleanWindow/SkipByGems");
        if (!RunUntil([&] { return !Shows("CleanWindow"); }, 20)) Note("the window stays open");
        // A short clearing may run out while its answer is awaited, and the window goes with it; the phone tells how
        // the act went once the cell is as the server holds it, or the wait for the lost answer is over.
        static_cast<void>(RunUntil(
            [&] {
                const Holdings shown = Shown(), held = Held();
                return shown.cells.contains(cellId) && held.cells.contains(cellId) &&
                       shown.cells.at(cellId) == held.cells.at(cellId);
            },
            20));
        _answerFault = AnswerFault::None;
        if (Shows("CleanWindow")) window->Hide();
        Run(0.5);
        const Holdings after = Held();
        _leaves = after;
        const std::string wasHeld = before.cells.contains(cellId) ? before.cells.at(cellId) : "none",
                          nowHeld = after.cells.contains(cellId) ? after.cells.at(cellId) : "none";
        const bool finished = wasHeld != nowHeld;
        const float paid = HeldOf(before, _gemsId) - HeldOf(after, _gemsId);
        Note(Format("the window showed {0} gems; the server {1} for {2}", shown,
                    finished ? "finished it" : "did not finish it", paid));
        if (finished ? paid <= 0 || paid > shown : paid != 0)
            Fail(Format("the window showed {0} gems, and the server took {1} and {2} the clearing", shown, paid,
                        finished ? "finished" : "did not finish"));
        if (nowHeld != "none" && finished && nowHeld != DescribeCell(0, 0))
            Fail(Format("the server holds the finished cell as {0}", nowHeld));
    }

    /// A scheme that a new town can have, or one that a higher townhall allows, so that some are refused.
    int DrawScheme() {
        constexpr std::array kSchemes = {kSawmill, 203, 102, 601};
        return kSchemes[static_cast<size_t>(Draw(static_cast<int>(kSchemes.size())))];
    }

    /// The price that the building's card shows.
    ResourcePairs BuildPrice(int schemeId) const {
        return Service<Resources>()->Format(Service<BuildingBuildPriceFunc>()->Compute(schemeId, false));
    }

    /// How the phone told of a building, from what its Build gave or threw.
    static Told ToldOfBuilding(const Task<Building>& building) {
        try {
            static_cast<void>(building.Result());
            return Told::Done;
        } catch (const std::exception& error) {
            // The outcome was unknown, and the read that followed found nothing.
            return std::string_view(error.what()).starts_with("Cannot find building") ? Told::Unknown : Told::NotDone;
        }
    }

    /// What the server built on the cell from one record to the next, judged against what the phone told and the
    /// price that it showed.
    void JudgeBuilding(const Holdings& was, const Holdings& now, int cellId, const ResourcePairs& price, Told told) {
        const auto buildingOn = [&](const Holdings& holdings) {
            const auto found = holdings.cells.find(cellId);
            return found == holdings.cells.end() ? std::string("no cell") : found->second;
        };
        const bool built = buildingOn(was) != buildingOn(now);
        Note(Format("the phone tells of it as {0}; the cell went from {1} to {2}",
                    told == Told::Done      ? "built"
                    : told == Told::NotDone ? "refused"
                                            : "unknown",
                    buildingOn(was), buildingOn(now)));
        if (told == Told::Done && !built) Fail("the phone tells of a building that the server did not build");
        if (told == Told::NotDone && built) Fail("the phone tells of a refusal, and the server built");
        if (built && now.buildings.size() != was.buildings.size() + 1)
            Fail(Format("the server went from {0} buildings to {1}", was.buildings.size(), now.buildings.size()));
        for (const auto& [resourceId, amount] : price) {
            const float paid = HeldOf(was, resourceId) - HeldOf(now, resourceId);
            if (paid != (built ? amount : 0))
                Fail(Format("the card showed {0} of resource {1}, and the server took {2}{3}", amount, resourceId, paid,
                            built ? "" : " with nothing built"));
        }
        if (!built && !GoodsChanged(was, now).empty())
            Fail("nothing was built, and the server changed" + GoodsChanged(was, now));
    }

    void BuildOnThePhone() {
        const auto clear = EmptyCells(/*clearing=*/false);
        if (clear.empty()) return ClearOnThePhone();
        const BuildCell cell = Pick(clear)->Current();
        const int schemeId = DrawScheme();
        const ResourcePairs price = BuildPrice(schemeId);
        Tell(Format("the phone builds scheme {0} on cell {1}, for {2}", schemeId, cell.cellId, Describe(price)));
        const Holdings before = Held();
        DrawAnswerFault("createBuilding");
        const Task<Building> building =
            Service<RegionManager>()->Build(schemeId, cell.chunkId, cell.relative.x, cell.relative.y, 90 * Draw(4));
        static_cast<void>(RunUntil([&] { return building.IsDone(); }, 30));
        _answerFault = AnswerFault::None;
        const Holdings after = Held();
        _leaves = after;
        if (!building.IsDone()) return Fail("the building never ended");
        JudgeBuilding(before, after, cell.cellId, price, ToldOfBuilding(building));
    }

    /// Meanwhile, the tablet may build on the same cell.
    void BuildWhileThePhoneIsDown() {
        const auto clear = EmptyCells(/*clearing=*/false);
        if (clear.empty()) return BuyWhileThePhoneIsDown();
        const BuildCell cell = Pick(clear)->Current();
        const int schemeId = DrawScheme();
        const ResourcePairs price = BuildPrice(schemeId);
        std::optional<Task<Building>> building;
        const auto [left, toldWhileDown] = WhileThePhoneIsDown(
            Format("the phone builds scheme {0} on cell {1}, for {2},", schemeId, cell.cellId, Describe(price)),
            [&] {
                building.emplace(
                    Service<RegionManager>()->Build(schemeId, cell.chunkId, cell.relative.x, cell.relative.y, 0));
            },
            [&] { return building->IsDone(); },
            [&] {
                const auto reply = FromTablet<RegionManager::BuildingCreatedResponse>(
                    "createBuilding",
                    RegionManager::BuildRequest{cell.chunkId, cell.relative.x, cell.relative.y, 601, 0});
                Note(reply.Success ? "the tablet builds a parking there"
                                   : "the tablet's building: " + reply.ErrorText());
                CloseTablet();
            });
        const Holdings end = Held();
        _leaves = toldWhileDown ? left : end;
        if (!building->IsDone()) return Fail("the building never ended");
        JudgeBuilding(left, end, cell.cellId, price, ToldOfBuilding(*building));
    }

    /// The goods of the price list that the player can buy with what they hold: gold for gems, and free gems.
    std::vector<MarketGoodPtr> MarketGoods() {
        const auto market = Service<MarketManager>();
        if (market->Goods().Collection().empty()) Await(market->Update());
        std::vector<MarketGoodPtr> goods;
        for (const MarketGoodPtr& good : market->Goods().Values()) {
            const bool single = good.As<SingleResourceGood>() != nullptr;
            const auto type = good->Price.PriceType;
            if (single &&
                (type == MarketPrice::Type::Free ||
                 (type == MarketPrice::Type::Internal && good->Price.InternalPrice.front().resource == "diamond")))
                goods.push_back(good);
        }
        return goods;
    }

    /// What the server did for one purchase of the good, judged against what the phone told and the listed price.
    void JudgePurchase(const Holdings& was, const Holdings& now, const MarketGoodPtr& good, bool bought, bool lost) {
        const ResourcePair gives = Service<Resources>()->Format({good.As<SingleResourceGood>()->Resource}).front();
        const ResourcePairs price = Service<Resources>()->Format(good->Price.InternalPrice);
        std::map<int, float> expected{{gives.first, gives.second}};
        for (const auto& [resourceId, amount] : price) expected[resourceId] -= amount;
        std::map<int, float> changed;
        for (const int resourceId : {_goldId, _gemsId}) {
            changed[resourceId] = HeldOf(now, resourceId) - HeldOf(was, resourceId);
        }
        const bool none = std::ranges::all_of(changed, [](const auto& change) { return change.second == 0; });
        const bool whole = std::ranges::all_of(changed, [&](const auto& change) {
            return change.second == (expected.contains(change.first) ? expected.at(change.first) : 0);
        });
        Note(Format("the phone tells of it as {0}; the server changed gold by {1} and gems by {2}",
                    bought ? "bought"
                    : lost ? "lost"
                           : "refused",
                    changed[_goldId], changed[_gemsId]));
        if (bought ? !whole : lost ? !none && !whole : !none)
            Fail(Format("the phone tells of {0} as {1}, and the server changed gold by {2} and gems by {3}", good->Name,
                        bought ? "bought"
                        : lost ? "lost"
                               : "refused",
                        changed[_goldId], changed[_gemsId]));
    }

    void BuyAtTheMarketOnThePhone() {
        const auto goods = MarketGoods();
        if (goods.empty()) return BuyOnThePhone();
        const MarketGoodPtr good = Pick(goods);
        Tell(Format("the phone buys {0} from the price list", good->Name));
        bool lost = false;
        const Subscription watch =
            Service<MarketManager>()->InternalPurchaseLost().Subscribe([&lost](MarketGoodPtr) { lost = true; });
        const engine::ScopeExit unwatch([&] { watch.Dispose(); });
        const Holdings before = Held();
        DrawAnswerFault("purchaseItem");
        const bool bought = Await(Service<MarketManager>()->InternalPurchase(good));
        _answerFault = AnswerFault::None;
        const Holdings after = Held();
        _leaves = after;
        JudgePurchase(before, after, good, bought, lost);
    }

    /// Meanwhile, the tablet may buy the same good.
    void BuyAtTheMarketWhileThePhoneIsDown() {
        const auto goods = MarketGoods();
        if (goods.empty()) return BuyWhileThePhoneIsDown();
        const MarketGoodPtr good = Pick(goods);
        bool lost = false;
        const Subscription watch =
            Service<MarketManager>()->InternalPurchaseLost().Subscribe([&lost](MarketGoodPtr) { lost = true; });
        const engine::ScopeExit unwatch([&] { watch.Dispose(); });
        std::optional<Task<bool>> buying;
        const auto [left, toldWhileDown] = WhileThePhoneIsDown(
            Format("the phone buys {0} from the price list", good->Name),
            [&] { buying.emplace(Service<MarketManager>()->InternalPurchase(good)); }, [&] { return buying->IsDone(); },
            [&] {
                const auto reply = FromTablet("purchaseItem", MarketManager::PurchaseRequest{good->Name});
                Note(reply.Success ? "the tablet buys it too" : "the tablet's purchase: " + reply.ErrorText());
                CloseTablet();
            });
        const Holdings end = Held();
        _leaves = toldWhileDown ? left : end;
        if (!buying->IsDone()) return Fail("the purchase never ended");
        JudgePurchase(left, end, good, buying->Result(), lost);
    }

    /// The guest's ordinary queues, as the phone shows them, with an order or in a wait.
    std::vector<QueueOrder> Queues(bool waiting) const {
        const int64_t now = TimeUtils::UnixNowMs();
        std::vector<QueueOrder> queues;
        for (const auto& [building, units] : Service<OrdersManager>()->Orders().Values()) {
            for (const auto& [id, unit] : units->Current()->Values()) {
                const QueueOrder& queue = unit->Current();
                if (!queue.Contest && (waiting ? queue.InPenalty(now) && !queue.Info : queue.Info.has_value()))
                    queues.push_back(queue);
            }
        }
        return queues;
    }

    void RefuseAnOrderOnThePhone() {
        const auto queues = Queues(/*waiting=*/false);
        if (queues.empty()) return BuyAtTheMarketOnThePhone();
        const QueueOrder queue = Pick(queues);
        Tell(Format("the phone refuses {0}", Describe(queue.Info)));
        const Holdings before = Held();
        DrawAnswerFault("cancelOrder");
        const bool refused = Await(Service<OrdersManager>()->Cancel(queue));
        _answerFault = AnswerFault::None;
        const Holdings after = Held();
        _leaves = after;
        const std::string held = after.orders.contains(queue.Id) ? after.orders.at(queue.Id) : "none";
        const bool gone = !held.starts_with(Describe(queue.Info));
        Note(Format("{0}, and the server holds the queue as {1}", refused ? "refused" : "not refused", held));
        if (refused != gone)
            Fail(Format("the phone tells of {0} as {1}, and the server holds the queue as {2}", Describe(queue.Info),
                        refused ? "refused" : "not refused", held));
        if (const std::string paid = GoodsChanged(before, after); !paid.empty())
            Fail("a refusal costs nothing, and the server changed" + paid);
    }

    /// Through the window that shows the price in gems, read off it as the player taps.
    void SkipAnOrdersWaitOnThePhone() {
        const auto queues = Queues(/*waiting=*/true);
        if (queues.empty()) return RefuseAnOrderOnThePhone();
        const QueueOrder queue = Pick(queues);
        Tell(Format("the phone ends the wait of queue {0} for gems", queue.Id));
        CloseBubble();
        UnitPtr<QueueOrder> shownQueue;
        for (const auto& [building, units] : Service<OrdersManager>()->Orders().Values()) {
            for (const auto& [id, unit] : units->Current()->Values()) {
                if (id == queue.Id) shownQueue = unit;
            }
        }
        const auto window = Service<WindowsManager>()->Spawn<PenaltyWindow>();
        window->Init(shownQueue);
        Run(0.5);
        if (!Shows("PenaltyWindow/SkipByGems")) {
            _leaves = Held();
            return Note("the wait ended before the player could tap");
        }
        const float shown = std::stof(window->_skipPrice->GetText());
        const Holdings before = Held();
        DrawAnswerFault("skipOrderPenalty");
        Tap("PenaltyWindow/SkipByGems");
        if (!RunUntil([&] { return !Shows("PenaltyWindow"); }, 20)) Note("the window stays open");
        _answerFault = AnswerFault::None;
        if (Shows("PenaltyWindow")) window->Hide();
        Run(0.5);
        const Holdings after = Held();
        _leaves = after;
        const int64_t penalty = PenaltyOnServer(queue.Id);
        const float paid = HeldOf(before, _gemsId) - HeldOf(after, _gemsId);
        Note(Format("the window showed {0} gems; the server holds the wait until {1}, for {2}", shown, penalty, paid));
        const bool ended = penalty == 0;
        if (ended ? paid <= 0 || paid > shown : paid != 0)
            Fail(Format("the window showed {0} gems, and the server took {1} and {2} the wait", shown, paid,
                        ended ? "ended" : "did not end"));
    }

    int64_t PenaltyOnServer(int queueId) const {
        const Json player = ServerRecord("player", _guestId);
        for (const Json& queue : player["queues"].Items()) {
            if (queue["queueId"].AsInt64() == queueId) return queue["penalty"].AsInt64();
        }
        return -1;
    }

    /// The tablet is given a reward, which the phone reads and shows, or learns of once its link that was down is
    /// back; the player collects it in its window.
    void CollectARewardOnThePhone() {
        const bool down = Chance(0.4);
        Tell(Format("a reward waits for the guest{0}, and the phone collects it",
                    down ? ", given while the phone's link is down" : ""));
        if (down) PhoneLinkDown();
        const auto given = FromTablet("_cheatCreateWipeCompensation");
        CloseTablet();
        if (!given.Success) {
            if (down) PhoneLinkUp();
            _leaves = Held();
            return Fail("the tablet cannot give a reward: " + given.ErrorText());
        }
        const Holdings offered = Held();
        if (offered.rewards.size() != 1) {
            if (down) PhoneLinkUp();
            _leaves = offered;
            return Fail(Format("{0} rewards wait on the server", offered.rewards.size()));
        }
        const auto reward = FromJson<RewardsManager::Reward>(Json::Parse(offered.rewards.begin()->second));
        std::map<int, float> promised;
        for (const auto& [resourceId, amount] : Service<Resources>()->Format(reward.data.reward))
            promised[resourceId] += amount;
        if (down) {
            Run(0.5 + Draw(3));
            PhoneLinkUp();
        } else {
            static_cast<void>(Await(Service<RewardsManager>()->Update()));
        }
        if (!RunUntil([&] { return Shows("WipeRewardWindow/ui_reward_collect"); }, 20)) {
            _leaves = Held();
            return Fail("the phone shows no reward 20 s on");
        }
        const Holdings before = Held();
        if (const std::string changes = Changes(offered, before); !changes.empty())
            Fail("the reward was shown, and the server changed" + changes);
        DrawAnswerFault("collectReward");
        Tap("WipeRewardWindow/ui_reward_collect");
        // The phone has told how the collection went once the reward is gone from it, or is refused.
        const auto ended = [&] {
            return Service<RewardsManager>()->Rewards().Collection().empty() ||
                   Service<RewardsManager>()->Refusal(reward.rewardId);
        };
        if (!RunUntil([&] { return !Shows("WipeRewardWindow") && ended(); }, 20))
            Note("the phone has not told how the collection went 20 s on");
        _answerFault = AnswerFault::None;
        const Holdings after = Held();
        _leaves = after;
        if (!after.rewards.empty()) Fail(Format("{0} rewards still wait on the server", after.rewards.size()));
        for (const auto& [resourceId, amount] : promised) {
            const float granted = HeldOf(after, resourceId) - HeldOf(before, resourceId);
            if (granted != amount)
                Fail(Format("the reward promised {0} of resource {1}, and the server granted {2}", amount, resourceId,
                            granted));
        }
    }

    // Acts taken while the phone's link is down ---------------------------------------------------------------

    /// How long the phone's link stays down after the player's tap: mostly less than an act's time-out, often more,
    /// and now and then long enough for "Connection lost".
    double DrawDownTime() {
        const int draw = Draw(20);
        if (draw < 9) return 0.5 + 0.5 * Draw(12);
        if (draw < 17) return 8 + Draw(11);
        return 24 + Draw(6);
    }

    /// What the server held just before the phone's link came back, which has the tablet's act in it and nothing of
    /// the phone's; and whether the phone had told the player how its act went by then.
    struct WhileDown {
        Holdings left;
        bool toldWhileDown = false;
    };

    /// The phone's link goes down, the player taps, and the link comes back a drawn time after the tap; meanwhile, now
    /// and then, the tablet acts on what the phone's act is about, before the tap or after it. For the first seconds
    /// after the tap there is no server to reach at all, so the phone queues its act and keeps the screen free; after
    /// that the server is back but hears the phone's sign-in and loses its answer, which keeps the act queued and lets
    /// the tablet in. `tap` starts the phone's act, and `ended` says when the phone has told how it went.
    WhileDown WhileThePhoneIsDown(const std::string& what, const std::function<void()>& tap,
                                  const std::function<bool()>& ended, const std::function<void()>& tablet) {
        const double down = DrawDownTime(), unreachable = std::min(down, 1.0 + Draw(6));
        const int meanwhile = Draw(3);
        Tell(
            Format("{0} while its link is down, which comes back {1} s after the tap, the first {2} s with no server "
                   "to reach{3}",
                   what, down, unreachable,
                   meanwhile == 1   ? "; the tablet acts on the same first"
                   : meanwhile == 2 ? "; the tablet acts on the same after the tap"
                                    : ""));
        PhoneDeaf();
        if (meanwhile == 1) tablet();
        StopServer();
        Run(0.5);
        const int64_t tapped = wallClock.UnixMs();
        const auto since = [&] { return static_cast<double>(wallClock.UnixMs() - tapped) / 1000; };
        tap();
        Run(std::max(0.0, unreachable - since()));
        StartServer();
        if (meanwhile == 2) {
            Run(0.5 + Draw(2));
            tablet();
        }
        Run(std::max(0.0, down - since()));
        WhileDown result{Held(), ended()};
        if (result.toldWhileDown) Note("the phone told of it before its link came back");
        PhoneLinkUp();
        if (!RunUntil(ended, 45)) Note("the phone has not told how the act went 45 s after its link came back");
        return result;
    }

    void TabletUpgrades(const Building& building) {
        const auto reply = FromTablet<RegionManager::BuildingLevelUpResponse>(
            "levelupBuilding", RegionManager::BuildingLevelUpRequest{building.buildingId, BonusUpgradeIndex::First});
        Note(reply.Success ? "the tablet upgrades it" : "the tablet's upgrade: " + reply.ErrorText());
        CloseTablet();
    }

    /// Through its windows, the price and level read off the window as the player taps.
    void UpgradeWhileThePhoneIsDown() {
        const auto farm = Own(kFarm);
        if (!farm || farm->level >= 6) return BuyWhileThePhoneIsDown();
        const Building building = *farm;
        CloseWindows();
        int shownLevel = 0;
        ResourcePairs price;
        // The one that the tap put up; the screen may be held by another once the link is back.
        Ref<WaitingWindow> waiting;
        const auto [left, toldWhileDown] = WhileThePhoneIsDown(
            Format("the phone upgrades the Farm from level {0}", building.level),
            [&] {
                if (!OpenBubble(building)) return;
                Tap("CraftBuildingShortWindow/ui_upgrade_buy");
                if (!RunUntil([&] { return Shows("BuildingUpgradeWindow") || Shows("NotEnoughWindow"); }, 5))
                    throw std::runtime_error("Upgrade opens no window");
                if (!Shows("BuildingUpgradeWindow")) return Note("the town lacks what the upgrade needs");
                const auto window = Service<WindowsManager>()->Get<BuildingUpgradeWindow>();
                Tap(Chance(0.5) ? "ui_upgrade_volume" : "ui_upgrade_speed");
                shownLevel = window->ShownBuilding()->Current().level;
                price = window->_prices.front()->Price();
                Note(Format("the window shows level {0} for {1}", shownLevel, Describe(price)));
                Tap("BuildingUpgradeWindow/ui_upgrade_buy");
                waiting = Service<WindowsManager>()->Get<WaitingWindow>();
            },
            [&] { return !waiting || waiting->IsDestroying(); }, [&] { TabletUpgrades(building); });
        // The screen stays held until the town has been read again.
        static_cast<void>(RunUntil([&] { return !Shows("WaitingWindow") || Shows("LostConnectionWindow"); }, 30));
        const Told told = Shows("BuildingLevelUpWindow")                                     ? Told::Done
                          : Shows("LostConnectionWindow") || !Shows("BuildingUpgradeWindow") ? Told::Unknown
                                                                                             : Told::NotDone;
        if (!Shows("LostConnectionWindow")) {
            // The town read again may put an offer over it.
            if (Shows("OfferWindow/Close")) Tap("OfferWindow/Close");
            if (Shows("BuildingLevelUpWindow")) Tap("ui_level_up_accept");
            CloseWindows();
        }
        const Holdings end = Held();
        _leaves = toldWhileDown ? left : end;
        if (!shownLevel) {
            const std::string changes = Changes(left, end);
            if (!changes.empty()) Fail("the phone did not tap Upgrade, and the server changed" + changes);
            return;
        }

        const int from = LevelIn(left, building.buildingId), to = LevelIn(end, building.buildingId);
        if (from == to) {
            Note("the server did not upgrade");
            // The tablet may have raised it meanwhile as the player meant to.
            if (told == Told::Done && to <= shownLevel)
                Fail(Format("the phone showed level {0} raised, and the server holds level {1}", shownLevel, to));
        } else {
            if (told == Told::NotDone)
                Fail(Format("the phone showed level {0} not raised, and the server went from {1} to {2}", shownLevel,
                            from, to));
            if (from != shownLevel || to != shownLevel + 1)
                Fail(Format("the window showed level {0}, and the server went from {1} to {2}", shownLevel, from, to));
        }
        for (const auto& [resourceId, amount] : price) {
            const float paid = HeldOf(left, resourceId) - HeldOf(end, resourceId);
            if (paid != (from == to ? 0 : amount))
                Fail(Format("the window showed {0} of resource {1}, and the server took {2}{3}", amount, resourceId,
                            paid, from == to ? " with no upgrade" : ""));
        }
    }

    void CraftWhileThePhoneIsDown() {
        const auto farm = Own(kFarm);
        if (!farm) return BuyWhileThePhoneIsDown();
        const int count = 1 + Draw(3);
        bool lost = false;
        const Subscription watch = Service<CraftManager>()->CraftLost().Subscribe([&lost](int, int) { lost = true; });
        const engine::ScopeExit unwatch([&] { watch.Dispose(); });
        std::optional<Task<float>> crafting;
        const auto [left, toldWhileDown] = WhileThePhoneIsDown(
            Format("the phone crafts {0} wheat", count),
            [&] {
                crafting.emplace(Service<CraftManager>()->Craft(farm->buildingId, kWheat, static_cast<float>(count)));
            },
            [&] { return crafting->IsDone(); },
            [&] {
                if (Chance(0.5)) return TabletUpgrades(*farm);
                const auto reply = FromTablet<CraftManager::Response>(
                    "craft", CraftManager::CraftRequest{farm->buildingId, kWheat, static_cast<float>(1 + Draw(2))});
                Note(reply.Success ? "the tablet crafts" : "the tablet's craft: " + reply.ErrorText());
                CloseTablet();
            });
        const Holdings end = Held();
        _leaves = toldWhileDown ? left : end;
        if (!crafting->IsDone()) return Fail("the craft never ended");
        const float crafted = crafting->Result();
        const float granted = HeldOf(end, kWheat) - HeldOf(left, kWheat);
        Note(Format("the phone crafted {0}{1}, and the server granted {2}", crafted, lost ? ", may be lost" : "",
                    granted));
        if (crafted > 0 ? !Near(granted, crafted) : !lost && !Near(granted, 0))
            Fail(Format("the phone crafted {0} wheat, and the server granted {1}", crafted, granted));
    }

    void BuyWhileThePhoneIsDown() {
        using Outcome = ResourcesMarketManager::Outcome;
        const bool wheat = Chance(0.5);
        const int resourceId = wheat ? kWheat : kWood;
        const float amount = static_cast<float>(wheat ? 5 + Draw(15) : 1 + Draw(5));
        std::optional<Task<Outcome>> buying;
        const auto [left, toldWhileDown] = WhileThePhoneIsDown(
            Format("the phone buys {0} {1} for gems", amount, wheat ? "wheat" : "wood"),
            [&] {
                buying.emplace(
                    Service<ResourcesMarketManager>()->TryInstantPurchase({ResourcePair(resourceId, amount)}));
            },
            [&] { return buying->IsDone(); },
            [&] {
                const auto reply = FromTablet("instantPurchase", ResourcesMarketManager::InstantPurchaseRequest{
                                                                     {{resourceId, static_cast<float>(1 + Draw(3))}}});
                Note(reply.Success ? "the tablet buys some" : "the tablet's purchase: " + reply.ErrorText());
                CloseTablet();
            });
        const Holdings end = Held();
        _leaves = toldWhileDown ? left : end;
        if (!buying->IsDone()) return Fail("the purchase never ended");
        const Outcome outcome = buying->Result();
        const float granted = HeldOf(end, resourceId) - HeldOf(left, resourceId);
        const float paid = HeldOf(left, CurrencyTypeExtentions::GetResourceId(diamond)) -
                           HeldOf(end, CurrencyTypeExtentions::GetResourceId(diamond));
        const char* told = outcome == Outcome::Bought ? "bought" : outcome == Outcome::Refused ? "refused" : "lost";
        Note(Format("the phone tells of it as {0}, and the server granted {1} for {2} gems", told, granted, paid));
        const bool none = Near(granted, 0) && paid == 0, bought = Near(granted, amount) && paid > 0;
        const bool right = outcome == Outcome::Bought ? bought : outcome == Outcome::Refused ? none : none || bought;
        if (!right)
            Fail(Format("the phone tells of a purchase of {0} as {1}, and the server granted {2} for {3} gems", amount,
                        told, granted, paid));
    }

    /// The first order that the warehouse holds enough for; meanwhile, the tablet may ship the same.
    void ShipWhileThePhoneIsDown() {
        std::optional<QueueOrder> chosen;
        for (const auto& [building, queues] : Service<OrdersManager>()->Orders().Values()) {
            for (const auto& [id, unit] : queues->Current()->Values()) {
                const QueueOrder queue = unit->Current();
                if (!chosen && !queue.Contest && queue.Info && Stock(queue.Info->itemId) >= queue.Info->amount)
                    chosen = queue;
            }
        }
        if (!chosen) return BuyWhileThePhoneIsDown();
        const Order order = *chosen->Info;
        bool shippedByTablet = false;
        std::optional<Task<bool>> shipping;
        const auto [left, toldWhileDown] = WhileThePhoneIsDown(
            Format("the phone ships {0}", Describe(order)),
            [&] { shipping.emplace(Service<OrdersManager>()->Ship(*chosen)); }, [&] { return shipping->IsDone(); },
            [&] {
                const auto reply = FromTablet("shipOrder", OrdersManager::ShipRequest{order.orderId});
                shippedByTablet = reply.Success;
                Note(reply.Success ? "the tablet ships it" : "the tablet's shipping: " + reply.ErrorText());
                CloseTablet();
            });
        const Holdings end = Held();
        _leaves = toldWhileDown ? left : end;
        if (!shipping->IsDone()) return Fail("the shipping never ended");
        const bool shipped = shipping->Result();
        const float taken = HeldOf(left, order.itemId) - HeldOf(end, order.itemId);
        Note(Format("{0}, and the server took {1}", shipped ? "shipped" : "not shipped", taken));
        // An order that the tablet shipped is gone, as the phone meant it to be, and the server refuses it to the
        // phone.
        const bool right = shipped ? Near(taken, order.amount) || (shippedByTablet && Near(taken, 0)) : Near(taken, 0);
        if (!right)
            Fail(Format("the phone tells of {0} as {1}, and the server took {2} of resource {3}", Describe(order),
                        shipped ? "shipped" : "not shipped", taken, order.itemId));
    }

    void BlinkTheLink() {
        Tell("the phone's link blinks");
        _leaves = Held();
        server->DropConnections();
    }

    void QuitOrKill() {
        const bool kill = Chance(0.5);
        const auto farm = Own(kFarm);
        const bool blink = farm && farm->level < 6 && Chance(0.4);
        Tell(
            Format("the game is {0} and started again{1}", kill ? "killed" : "quit",
                   blink ? ", and its link blinks as the town is first read, while the tablet upgrades the Farm" : ""));
        _leaves = Held();
        _mapRead = false;
        if (kill) {
            LaunchFrom(Keep());
        } else {
            Launch();
        }
        if (blink && RunUntil([&] { return _mapRead; }, 20)) {
            PhoneLinkDown();
            const auto reply = FromTablet<RegionManager::BuildingLevelUpResponse>(
                "levelupBuilding", RegionManager::BuildingLevelUpRequest{farm->buildingId, BonusUpgradeIndex::First});
            Note(reply.Success ? "upgraded" : reply.ErrorText());
            CloseTablet();
            _leaves = Held();
            PhoneLinkUp();
        }
        WaitForRegion();
    }

    void LostConnectionAndRestart() {
        Tell("the phone's link stays down until \"Connection lost\", and the player takes Restart");
        _leaves = Held();
        PhoneLinkDown();
        if (!RunUntil([&] { return Shows("LostConnectionWindow"); }, 60)) {
            PhoneLinkUp();
            return Fail("no \"Connection lost\" a minute after the link went down");
        }
        PhoneLinkUp();
        RestartFromLostConnection();
    }

    void RestartFromLostConnection() {
        Note("Restart");
        Tap("ui_restart");
        // A sign-in that failed forgot the session, so the guest signs in by the device again.
        if (!RunUntil([&] { return Shows("HudWindow") || Shows("ui_play_as_guest"); }, 30))
            throw std::runtime_error("the restart reaches neither the town nor the sign-in screen");
        if (Shows("ui_play_as_guest")) Tap("ui_play_as_guest");
        WaitForRegion();
    }

    /// A tap on a building whose bubble was closed from elsewhere may only deselect it, so the player taps again.
    /// False when it still does not open, as when a marker of the land floats over the building.
    bool OpenBubble(const Building& building) {
        for (int tap = 0; tap < 2 && !Shows("CraftBuildingShortWindow/ui_upgrade_buy"); ++tap) {
            TapBuilding(building);
            static_cast<void>(RunUntil([&] { return Shows("CraftBuildingShortWindow/ui_upgrade_buy"); }, 2));
        }
        if (!Shows("CraftBuildingShortWindow/ui_upgrade_buy")) Note("the Farm's bubble does not open");
        return Shows("CraftBuildingShortWindow/ui_upgrade_buy");
    }

    /// Also the building's bubble, which the pop-ups that end a wait rise over.
    void CloseBubble() {
        CloseWindows();
        if (const auto bubble = Service<WindowsManager>()->Get<CraftBuildingShortWindow>()) bubble->Close();
        Run(0.5);
    }

    void CloseWindows() {
        for (const char* window : {"BuildingUpgradeWindow", "NotEnoughWindow", "OfferWindow"}) {
            if (Shows(Format("{0}/Close", window))) Tap(Format("{0}/Close", window));
        }
        Run(0.5);
    }

    std::mt19937 _random;
    const int _goldId = CurrencyTypeExtentions::GetResourceId(gold),
              _gemsId = CurrencyTypeExtentions::GetResourceId(diamond);
    int _guestId = 0;
    /// What the server held as the act ended, which nothing may change until the next act. An act that the phone told
    /// of while its link was down ended then, before anything of it could reach the server.
    std::optional<Holdings> _leaves;
    /// Whether the town's map has reached the phone since it was last started.
    bool _mapRead = false;
    AnswerFault _answerFault = AnswerFault::None;
    std::string _faultLabel;
    int _act = 0;
    std::string _doing, _story;
    std::vector<std::string> _failures;
};

TEST_P(JourneyTwoDevicesTown, EachDeviceShowsWhatTheServerHoldsAndChargesWhatItShowedThroughRandomActs) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, JourneyTwoDevicesTown, testing::ValuesIn(Seeds()),
                         [](const auto& info) { return Format("Seed{0}", info.param); });

} // namespace
