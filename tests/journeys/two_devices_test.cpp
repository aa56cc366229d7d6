#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/database.h"
#include "server/protocol/own_link.h"
#include "state/account/login_manager.h"
#include "state/account/login_messages.h"
#include "state/craft/craft_manager.h"
#include "state/craft/craft_messages.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/orders/orders_messages.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/quests/quests_manager.h"
#include "state/region/region_manager.h"
#include "state/region/region_messages.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/sanitized.h"
#include "support/town_test.h"
#include "windows/framework/dialogs/waiting_window.h"
#include "windows/framework/windows_manager.h"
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
        send(message.Dump());
    }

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
enum class AnswerFault { None, Lost, Unreadable };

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

/// What the player or the server can count: the levels and bonuses of the guest's buildings, the wallet and the
/// warehouse, the orders in the queues and the quests with their progress.
struct Holdings {
    Records buildings, orders, quests;
    std::map<int, float> goods;

    std::string Difference(const Holdings& server) const {
        std::string text = Compare("building", buildings, server.buildings) + Compare("queue", orders, server.orders) +
                           Compare("quest", quests, server.quests);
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

/// What went from one record of the server's to a later one, in the buildings, the warehouse and the wallet; the
/// orders and quests come and go with time, so they are left out.
std::string Changes(const Holdings& was, const Holdings& now) {
    std::string text;
    std::set<int> ids;
    for (const auto& [id, record] : was.buildings) ids.insert(id);
    for (const auto& [id, record] : now.buildings) ids.insert(id);
    for (const int id : ids) {
        const auto before = was.buildings.find(id), after = now.buildings.find(id);
        const std::string from = before == was.buildings.end() ? "none" : before->second,
                          to = after == now.buildings.end() ? "none" : after->second;
        if (from != to) text += Format("; building {0} went from {1} to {2}", id, from, to);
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
        if (_answerFault == AnswerFault::None || !action.IsString() || action.AsString() != _faultLabel ||
            !message["error"].IsNull())
            return true;
        if (_answerFault == AnswerFault::Lost) {
            _answerFault = AnswerFault::None;
            Note("the answer is lost");
            return false;
        }
        Json& data = *message.FindIgnoringCase("data");
        if (Json* building = data.IsObject() ? data.FindIgnoringCase("building") : nullptr)
            building->Set("level", "up");
        if (data.IsObject() && data.Contains("count")) data.Set("count", "some");
        Note("the answer cannot be read");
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
        for (const auto& unit : Service<WarehouseManager>()->Items().Collection()) {
            if (unit->Current().amount != 0) shown.goods[unit->Current().itemId] = unit->Current().amount;
        }
        for (const CurrencyType currency : {gold, diamond}) {
            shown.goods[CurrencyTypeExtentions::GetResourceId(currency)] = Money(currency);
        }
        for (const auto& [building, queues] : Service<OrdersManager>()->Orders().Values()) {
            for (const auto& [id, queue] : queues->Current()->Values()) {
                if (!queue->Current().Contest) shown.orders[id] = Describe(queue->Current().Info);
            }
        }
        for (const auto& quest : Service<QuestsManager>()->Active().Collection()) {
            if (!quest->Current().Expires()) shown.quests[quest->Current().recId] = ToJson(quest->Current()).Dump();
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
        const Json player = ServerRecord("player", _guestId);
        for (const auto& [id, amount] : FromJson<std::map<int, float>>(player["warehouse"])) {
            if (amount != 0) held.goods[id] = amount;
        }
        const auto wallet = FromJson<Wallet>(player["wallet"]);
        for (const CurrencyType currency : {gold, diamond}) {
            held.goods[CurrencyTypeExtentions::GetResourceId(currency)] = wallet.Get(currency);
        }
        for (const Json& queue : player["queues"].Items()) {
            if (queue["contest"].AsBool()) continue;
            const Json& order = queue["order"];
            held.orders[static_cast<int>(queue["queueId"].AsInt64())] =
                Describe(order.IsNull() ? std::nullopt : std::optional(FromJson<Order>(order)));
        }
        for (const auto& quest : FromJson<std::vector<QuestsManager::Quest>>(player["quests"]["active"])) {
            if (!quest.Expires()) held.quests[quest.recId] = ToJson(quest).Dump();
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
        switch (Draw(13)) {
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
        const int draw = Draw(6);
        _answerFault = draw == 0 ? AnswerFault::Lost : draw == 1 ? AnswerFault::Unreadable : AnswerFault::None;
        _faultLabel = std::move(label);
    }

    /// Through its windows, as the player does, with the price read off the window as they tap.
    void UpgradeOnThePhone() {
        const auto farm = Own(kFarm);
        if (!farm || farm->level >= 6) return BuyOnThePhone();
        const Building building = *farm;
        Tell(Format("the phone upgrades the Farm from level {0}", building.level));
        CloseWindows();
        // The Farm's bubble stays open after its last upgrade.
        if (!Shows("CraftBuildingShortWindow/ui_upgrade_buy")) TapBuilding(building);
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

    // Acts taken while the phone's link is down ---------------------------------------------------------------

    /// How the phone told the player of an act.
    enum class Told { Done, NotDone, Unknown };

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
                if (!Shows("CraftBuildingShortWindow/ui_upgrade_buy")) TapBuilding(building);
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

    void CloseWindows() {
        for (const char* window : {"BuildingUpgradeWindow", "NotEnoughWindow", "OfferWindow"}) {
            if (Shows(Format("{0}/Close", window))) Tap(Format("{0}/Close", window));
        }
        Run(0.5);
    }

    std::mt19937 _random;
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
