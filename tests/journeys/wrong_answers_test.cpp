/*
 * Starts the town with one server answer altered, taken from a table of cases, and checks that the
 * game neither stalls nor acts on the wrong record. The fixture spoils the answer, keeps the
 * original beside it, collects the request lines from the console and taps through the windows
 * that open, counting gifts and prizes. One parameterised test runs the whole path for a case:
 * spoil, launch, play on, apply the common checks and the case's own, then launch again with the
 * answer still spoilt.
 */
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "foundation/timing/time_utils.h"
#include "state/contests/contest_room_manager.h"
#include "state/market/offers_manager.h"
#include "state/orders/orders_manager.h"
#include "state/quests/quests_manager.h"
#include "state/rewards/rewards_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/town_test.h"
#include "windows/framework/windows_manager.h"

namespace {

using enum CurrencyType;
using Send = standins::LocalServer::Send;

// Declared ahead because the two types need each other: a case's check takes the fixture, and the
// fixture takes the case as its parameter.
class JourneyWrongAnswers;

/// One answer of the server with one wrong record in it.
struct WrongAnswer {
    // Ends up in the name of the test, so it has to be unique in the table and hold only letters
    // and digits.
    const char* name;
    const char* label;
    // Changes the answer's data in place; it may also replace it whole, as NoQuests does with an
    // empty array.
    std::function<void(Json& data)> spoil;
    /// Text of the wrong record that no request of the game may carry; empty when the record's id travels rightly,
    /// as a reward's does when it is collected.
    const char* marker = "";
    /// What the town holds once it has read the answer, where that says more than the screen.
    std::function<void(JourneyWrongAnswers&)> check = nullptr;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// bytes of the struct.
void PrintTo(const WrongAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

// An id meant to match nothing in the town. The records written as text below repeat it as 987654,
// and the checks and markers look for it, so these have to change together.
constexpr int kUnknown = 987654;

Json Parsed(std::string_view text) {
    return Json::Parse(text);
}

/// The server answers the town as it always does, but for one record of one answer; the player starts the game and
/// plays on as far as the town's market and diary.
class JourneyWrongAnswers : public TownTest, public testing::WithParamInterface<WrongAnswer> {
public:
    JourneyWrongAnswers() {
        // Requests are recognised by their console text alone. If the "Request: " prefix changed,
        // the list would stay empty and the marker check would pass without looking at anything.
        engine::Console::Written().Add(&_requests, [this](engine::LogLevel, std::string_view line) {
            if (line.find("Request: ") != line.npos) requests.emplace_back(line);
        });
    }

    void Spoil(const WrongAnswer& answer) {
        // The case is held by reference, so it must outlive the hook; the parameter of the running
        // test does.
        server->SetInterference([this, &answer](std::string text, Send send) {
            Json message = Json::Parse(text);
            if (message["action"].AsString() == answer.label && message["error"].IsNull()) {
                Json& data = *message.FindIgnoringCase("data");
                // Taken before the change, and overwritten by each later answer with the same
                // label, so a check compares with the latest one.
                real = data;
                answer.spoil(data);
                ++spoiled;
            }
            send(message.Dump());
        });
    }

    /// Taps through what comes up, as a player would, until the town's HUD takes taps.
    void PlayOnToTheTown(double seconds) {
        const double until = engine::Time::PreciseUnscaledNow() + seconds;
        while (engine::Time::PreciseUnscaledNow() < until) {
            if (Shows("LostConnectionWindow"))
                throw std::runtime_error("The lost-connection window opened: " + ScreenText());
            // The HUD counts as reached only when neither the posters nor another window lies over
            // it. The branches after this one go from named windows to the general Close button,
            // so that gifts, prizes and refusals are counted by their own branch and not just
            // closed.
            if (Shows("HudWindow") && !Shows("PostersWindow") && !Windows()->ScreenOverlapped()) return;
            if (Shows("CompetitionsAvalableWindow")) {
                Tap("CompetitionsAvalableWindow/Close");
            } else if (Shows("GiftRewardWindow")) {
                ++gifts;
                Tap("GiftRewardWindow/ui_reward_collect");
                WaitUntilGone("GiftRewardWindow");
            } else if (Shows("LootboxWindow")) {
                ++prizes;
                while (Shows("LootboxWindow")) Tap("LootboxWindow/Next");
            } else if (Shows("OkWindow")) {
                Run(0.5);
                Look("contest-prize-refused");
                // Kept before the tap, since the text leaves the screen with the window.
                told.push_back(ScreenText());
                Tap("OkWindow/ui_ok");
                WaitUntilGone("OkWindow");
            } else if (const auto host = HostsAnswer()) {
                Tap(*host);
            } else if (Shows("HudWindow") && !Shows("PostersWindow") && Shows("Close")) {
                // An offer, say, that opens by itself.
                Tap("Close");
            } else {
                Run(0.2);
            }
        }
        // Reached only when the time runs out; the screen's text in the message tells which window
        // held the player up.
        throw std::runtime_error(
            Format("The town's HUD takes no taps {0} s after the start; the screen reads: {1}", seconds, ScreenText()));
    }

    void OpenTheMarketAndTheDiary() {
        Tap("ui_market");
        WaitFor("MarketWindow");
        Tap("MarketWindow/Close");
        WaitUntilGone("MarketWindow");
        // Without an active quest, as in NoQuests, the diary part is left out.
        if (Service<QuestsManager>()->Active().Collection().empty()) return;
        Tap("Quest");
        WaitFor("DiaryWindow");
        while (Shows("DialogWindow")) Tap(Shows("Answer") ? FindAll("Answer").front() : FindAll("Next").front());
        // The loop above has tapped through a dialog over the diary, an answer before Next, so
        // nothing of it covers this button.
        Tap("DiaryWindow/Close");
        WaitUntilGone("DiaryWindow");
    }

    std::shared_ptr<WindowsManager> Windows() const { return Service<WindowsManager>(); }

    /// The answer as the server gave it, before it was spoilt.
    Json real;
    int spoiled = 0;
    std::vector<std::string> requests;
    // Both go on counting over the two launches of a test; neither is reset.
    int gifts = 0, prizes = 0;
    std::vector<std::string> told;

private:
    // The buttons are looked for by their translated text, so this works in whichever language the
    // game runs. The rating window has no such answer here and is left by its Close button.
    std::optional<std::string> HostsAnswer() {
        for (const char* answer : {"ui_host_go_on", "ui_host_show", "ui_host_hooray", "ui_host_open"}) {
            const std::string text = engine::Localization::Translate(answer, answer);
            if (Shows(text)) return text;
        }
        if (Shows("RatingWorldWindow/Close")) return "RatingWorldWindow/Close";
        return std::nullopt;
    }

    Object _requests;
};

/// Appends a copy of the list's first record, changed.
std::function<void(Json&)> AddChanged(std::string_view list, std::function<void(Json&)> change) {
    // The list's name is stored as a string of its own, because the function lives on in the table
    // after the view passed in may have gone.
    return [list = std::string(list), change](Json& data) {
        // An empty name means that the data itself is the list, as with quests and rewards.
        Json& items = list.empty() ? data : *data.FindIgnoringCase(list);
        // Where the list is empty there is nothing to start from, and the change begins with an
        // empty object.
        Json record = items.Items().empty() ? Json::MakeObject() : items.Items().front();
        change(record);
        items.Append(std::move(record));
    };
}

// Appends the given record as it stands: the copy of the first record is overwritten whole, so
// none of its fields remain. The text is parsed once, when the table is built.
std::function<void(Json&)> Add(std::string_view list, std::string_view record) {
    return AddChanged(list, [record = Parsed(record)](Json& copy) { copy = record; });
}

// Counts the queues whose current entry holds an order, over the buildings the game knows; a queue
// without one adds 0.
size_t OrdersHeld(const JourneyWrongAnswers&) {
    size_t held = 0;
    for (const auto& [building, queues] : GameRoot::Instance().Get<OrdersManager>()->Orders().Values()) {
        for (const auto& [id, queue] : queues->Current()->Values()) held += queue->Current().Info.has_value();
    }
    return held;
}

const WrongAnswer kAnswers[] = {
    {"AQuestCountedInWords", "getActiveQuests",
     AddChanged("",
                [](Json& quest) {
                    // A new id keeps the copy from passing for the quest it was made from, and
                    // lets the check search for it.
                    quest.Set("recId", kUnknown);
                    Json& req = quest.FindIgnoringCase("details")->FindIgnoringCase("reqs")->Items().front();
                    req.Set("counter", Parsed(R"(["none","ten","four"])"));
                }),
     "\"ten\"",
     [](JourneyWrongAnswers& test) {
         const auto& active = test.Service<QuestsManager>()->Active();
         // The spoilt list is one longer than the real one. With three real quests four are sent,
         // and three must be held: the wrong one dropped, the others kept.
         EXPECT_EQ(active.Collection().size(), test.real.Items().size());
         EXPECT_FALSE(active.Find([](const QuestsManager::Quest& quest) { return quest.recId == kUnknown; }));
     }},
    {"AQuestOfNoTemplate", "getActiveQuests",
     [](Json& quests) { quests.Items().front().Set("questId", kUnknown).Set("questType", 9); }, "987654"},
    {"NoQuests", "getActiveQuests", [](Json& quests) { quests = Json::MakeArray(); }},
    {"AnOrderCountedInWords", "getOrders",
     [](Json& data) { data.FindIgnoringCase("orders")->Items().front().Set("amount", "plenty"); }, "plenty",
     [](JourneyWrongAnswers& test) {
         // Here an existing order is spoilt and none is added, so the town holds one fewer: of
         // four sent, three remain.
         EXPECT_EQ(OrdersHeld(test), (*test.real.FindIgnoringCase("orders")).Items().size() - 1);
     }},
    {"AnOrderOfLessThanNothingForNoBuilding", "getOrders",
     [](Json& data) {
         Json& order = data.FindIgnoringCase("orders")->Items().front();
         order.Set("amount", -5).Set("itemId", kUnknown);
         // Applied to the same data as the order above, so a single answer carries both a wrong
         // order and a queue for an unknown building.
         AddChanged("queues", [](Json& queue) { queue.Set("buildingId", kUnknown).Set("penalty", -1); })(data);
     },
     "987654"},
    {"AnOfferPricedInWords", "getOffers",
     Add("offers", R"({"offerId":987654,"offerTypeId":1,"mainView":1,"price":{"diamond":"free"},
                      "reward":[{"resourcesValue":5,"resourcesType":"gold"}]})"),
     "\"free\"",
     [](JourneyWrongAnswers& test) {
         const auto& offers = test.Service<OffersManager>()->Offers();
         ASSERT_TRUE(offers.Exists());
         for (const auto& offer : offers.Current()) EXPECT_NE(offer.Id, kUnknown);
     }},
    {"AnOfferOfAHugeAmountAndNoBuilding", "getOffers",
     Add("offers", R"({"offerId":987653,"offerTypeId":1,"mainView":1,"isTimeLimited":true,"expires":-1,
                      "details":{"buildings":[987654]},"price":{"diamond":-50},
                      "reward":[{"resourcesValue":1e30,"resourcesType":"gold"},{"resourcesValue":3,"resourcesType":"x"}]})"),
     "987653"},
    {"AWarehouseOfLessThanNothingOfNoGood", "getWarehouse", Add("items", R"({"itemId":987654,"amount":-7})"), "987654"},
    {"AWarehouseCountedInWords", "getWarehouse", Add("items", R"({"itemId":21,"amount":"lots"})"), "lots",
     [](JourneyWrongAnswers& test) {
         // One record more was sent than the server holds, so equal sizes mean that the unreadable
         // one was left out.
         EXPECT_EQ(test.Service<WarehouseManager>()->Items().Collection().size(),
                   test.real.FindIgnoringCase("items")->Items().size());
     }},
    {"AGiftOfMinusSeven", "getRewards",
     Add("", R"({"rewardId":987654,"rewardType":3,"data":{"reward":[{"resource":"gold","count":-7}]}})"),
     "\"count\":-7", [](JourneyWrongAnswers& test) { EXPECT_EQ(test.gifts, 1); }},
    {"AContestPrizeThatTheServerWillNotPay", "getRewards", Add("", R"({"rewardId":987655,"rewardType":1,
                 "data":{"roomId":987655,"contestType":1,"place":1,"reward":[{"resource":"gold","count":3000}]}})"),
     "",
     [](JourneyWrongAnswers& test) {
         // The prize window does open and is tapped through; the refusal comes afterwards, in an
         // OkWindow whose text the next lines read.
         EXPECT_EQ(test.prizes, 1);
         // Stops the check here if nothing was told, because front() needs an element.
         ASSERT_EQ(test.told.size(), 1u);
         EXPECT_NE(test.told.front().find(engine::Localization::Translate("ui_error_ERR_NOT_FOUND", "?")),
                   std::string::npos)
             << test.told.front();
     }},
    {"ARewardNumberedInWords", "getRewards",
     Add("", R"({"rewardId":"first","rewardType":3,"data":{"reward":[{"resource":"gold","count":70}]}})"), "first",
     [](JourneyWrongAnswers& test) { EXPECT_EQ(test.gifts, 0); }},
    {"ARoomThatEndsBeforeItStarts", "contestGetRoom",
     [](Json& room) {
         const int64_t now = TimeUtils::UnixNowMs();
         // In milliseconds: created an hour from now, finished one millisecond ago.
         room.Set("roomId", kUnknown).Set("contestType", 1).Set("created", now + 3'600'000).Set("finish", now - 1);
     },
     "987654"},
    {"ARoomMemberScoredInWords", "contestGetRoom",
     [](Json& room) { room.Set("members", Parsed(R"([{"userId":5,"nickname":"Ann","points":"many","place":1}])")); },
     "many",
     [](JourneyWrongAnswers& test) {
         const auto& members = test.Service<ContestRoomManager>()->Members();
         ASSERT_TRUE(members.Exists());
         // The only member sent has points that are no number, so the list is there but holds
         // nobody.
         EXPECT_TRUE(members.Current().empty());
     }},
    {"AScheduleThatEndsBeforeItStarts", "contestGetSchedule",
     [](Json& schedule) {
         const int64_t now = TimeUtils::UnixNowMs();
         // Marked active although it starts an hour from now and finished an hour ago. The case
         // has neither marker nor check and rests on the common ones.
         schedule.Set("isActive", true).Set("startDate", now + 3'600'000).Set("finishDate", now - 3'600'000);
     }},
    {"ARestoreStatusPricedInWords", "getBuildingsRestoreStatus", [](Json& status) { status.Set("price", "soon"); },
     "soon"},
    {"ARestoreStatusOfLessThanNothing", "getBuildingsRestoreStatus",
     [](Json& status) { status.Set("price", -600000).Set("max", -3).Set("buildingEnergyRestoreTime", 1e15); }},
};

// The HUD of a town whose answers are right takes taps within a few seconds of the start, and a repeatable request
// that goes unanswered opens the lost-connection window after 21 s.
constexpr double kTownWithin = 15, kSoundFor = 25;

// Runs once for each case in the table. Spoiling has to come before Launch, since the answers
// concerned are asked for while the town starts.
TEST_P(JourneyWrongAnswers, LockNothingAndStoreOrSendBackNothingWrong) {
    const WrongAnswer& answer = GetParam();
    log.Allow("cannot be read");
    // Read before the spoilt start and compared at the end: collecting the gift of -7 must take
    // nothing, and the refused prize of 3000 must add nothing.
    const float gold = Money(CurrencyType::gold), gems = Money(diamond);
    Spoil(answer);
    // Leaves only requests sent after the wrong answer was put in place for the marker search.
    requests.clear();
    Launch();
    PlayOnToTheTown(kTownWithin);
    // A label that was never asked for would otherwise let the case pass untested.
    ASSERT_GT(spoiled, 0) << "The town did not ask for " << answer.label;

    OpenTheMarketAndTheDiary();
    // Looks once a second for 25 s, longer than the 21 s after which an unanswered request would
    // show itself.
    for (const double end = engine::Time::PreciseUnscaledNow() + kSoundFor; engine::Time::PreciseUnscaledNow() < end;
         Run(1))
        ASSERT_FALSE(Shows("LostConnectionWindow")) << "The lost-connection window opened over a sound link";
    if (answer.check) answer.check(*this);
    EXPECT_EQ(Money(CurrencyType::gold), gold);
    EXPECT_EQ(Money(diamond), gems);
    // An empty marker must be skipped: an empty text is found at position 0 of any request, which
    // would fail them all.
    if (*answer.marker) {
        for (const std::string& request : requests) EXPECT_EQ(request.find(answer.marker), request.npos) << request;
    }

    // At the next start the same answer is met the same way: a prize that was not paid is offered again.
    const int prizesBefore = prizes;
    Launch();
    PlayOnToTheTown(kTownWithin);
    // The count runs on from the first start, so one prize before makes two now, and cases without
    // a prize expect 0.
    EXPECT_EQ(prizes, 2 * prizesBefore);
}

INSTANTIATE_TEST_SUITE_P(Replies, JourneyWrongAnswers, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
