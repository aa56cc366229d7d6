/*
 * Puts the town through single actions while one server message is spoiled, then relaunches the
 * game and compares the town's holdings with what exactly one successful action would leave. Each
 * test takes Held before the action and hands ExpectOnce the sums it expects. ExpectOnce arms
 * SpoilAMessage, which picks the message, and Spoil applies the fault given by the test parameter.
 * Faults that act later leave a callback in _late for BeforeFrame to fire. A new fault has to be
 * added to the enum, its description, Spoil and the instantiation at the end.
 */
#include "engine/core/math.h"
#include "state/catalogs/catalogs.h"
#include "state/catalogs/resources.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/craft/craft_manager.h"
#include "state/market/market_manager.h"
#include "state/market/resources_market_manager.h"
#include "state/orders/orders_manager.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/region/region_manager.h"
#include "support/town_test.h"

namespace {

using enum CurrencyType;
using Send = standins::LocalServer::Send;

enum class Fault { Dropped, Delayed, Duplicated, Refused, Garbled, LinkCut };
BOOST_DESCRIBE_ENUM(Fault, Dropped, Delayed, Duplicated, Refused, Garbled, LinkCut)

/// Spoils one of the server's messages in the course of an action, and then looks at what the server has stored.
class JourneyFaults : public TownTest, public testing::WithParamInterface<Fault> {
public:
    static constexpr int kFarm = 201;

    /// What an action may charge or credit: the two currencies, one good and the townhall's level.
    struct Holdings {
        float gold, gems, goods;
        int townhall;
        // Floats are compared exactly, with no tolerance, so expected sums must be rounded just as
        // the game rounds them.
        bool operator==(const Holdings&) const = default;
        friend void PrintTo(const Holdings& held, std::ostream* out) {
            *out << engine::Format("gold {0}, gems {1}, goods {2}, townhall {3}", held.gold, held.gems, held.goods,
                                   held.townhall);
        }
    };

    // Each of these faults is worth an error in the log.
    JourneyFaults() { log.Allow(""); }

    Holdings Held(int goods) const { return {Money(gold), Money(diamond), Stock(goods), Own(kTownhall)->level}; }
    int Wheat() const { return Own(kFarm).value().recipes.at(0).value(); }

    // Skips queues whose Info is empty. The result is the order current at the time of the call,
    // so code that acts later has to ask again.
    QueueOrder FirstOrder() const {
        for (const auto& [id, queues] : Service<OrdersManager>()->Orders().Values()) {
            for (const auto& [queueId, queue] : queues->Current()->Values()) {
                if (queue->Current().Info) return queue->Current();
            }
        }
        throw std::runtime_error("The town has no order");
    }

    /// Buys behind the screen's back what an action is about to spend, so that only the action itself meets a fault.
    void BuyAhead(const ResourcePairs& goods) {
        Grant(diamond, 5000);
        for (const auto& [id, amount] : goods) {
            // Gold is left out because its charge is what the tests measure.
            if (id != CurrencyTypeExtentions::GetResourceId(gold))
                ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(id, amount)));
        }
        Run(1);
    }

    /// The request always arrives, and may be repeated; the action must take effect once.
    template <class Result>
    void ExpectOnce(const std::function<Task<Result>()>& action, int goods, const Holdings& once) {
        SpoilAMessage();
        const Task<Result> task = action();
        // The outcome is ignored: a spoiled message may leave the task failed or unfinished, and
        // only the stored holdings count.
        static_cast<void>(RunUntil([&] { return task.IsDone(); }, 60));
        Run(2, 0.1);
        // Both the interference and a message still held back must go before the relaunch, or they
        // would disturb the loading of the state to be compared.
        server->SetInterference(nullptr);
        _late = nullptr;

        Launch();
        WaitForRegion();
        EXPECT_EQ(Held(goods), once);
    }

private:
    void SpoilAMessage() {
        server->SetInterference([this, countdown = _random.Range(0, 3)](std::string text, Send send) mutable {
            // The reply itself is the last chance.
            const bool reply = !Json::Parse(text)["action"].AsString().starts_with("notice");
            // A countdown of 2 lets two notices pass and spoils the third message. A reply is
            // spoiled at once, whatever the countdown still holds. Below zero the one fault has
            // been spent and everything passes.
            if (countdown < 0 || (!reply && countdown-- > 0)) return send(std::move(text));
            countdown = -1;
            Spoil(std::move(text), std::move(send));
        });
    }

    void Spoil(std::string text, Send send) {
        switch (GetParam()) {
            case Fault::Dropped: return;
            case Fault::Duplicated: return send(text), send(text);
            case Fault::Garbled: return send(text.substr(0, text.size() / 2));
            case Fault::Refused:
                return send(Json::Parse(text).Set("error", Json::MakeObject({{"code", "ERR_INTERNAL"}})).Dump());
            // _lateFrames is never raised for this fault, so BeforeFrame cuts the link on the next
            // frame. The message itself is not sent.
            case Fault::LinkCut: _late = [this] { server->DropConnections(); }; return;
            case Fault::Delayed:
                // If 60 is drawn, the message goes out on the 61st frame, when the counter is
                // found at zero.
                _lateFrames = _random.Range(60, 900);
                _late = [text, send] { send(text); };
                return;
        }
    }

    void BeforeFrame() override {
        TownTest::BeforeFrame();
        // The exchange empties _late before the call, so the callback runs once.
        if (_late && _lateFrames-- <= 0) std::exchange(_late, nullptr)();
    }

    // Seeds run from 7 for Dropped to 12 for LinkCut, so each fault draws its own numbers and a
    // failure can be repeated.
    Random _random{7 + static_cast<uint64_t>(GetParam())};
    std::function<void()> _late;
    int _lateFrames = 0;
};

TEST_P(JourneyFaults, NothingIsChargedOrCreditedTwice) {
    const auto buyGold = [this] {
        const auto market = Service<MarketManager>();
        return market->InternalPurchase(
            market->Goods().Find([](const auto& good) { return good->Name == "gold_small"; })->Current());
    };
    Holdings held = Held(Wheat());
    // Result is spelled out because it cannot be deduced from a lambda.
    ExpectOnce<bool>(buyGold, Wheat(), {held.gold + 1000, held.gems - 10, held.goods, held.townhall});

    const auto growWheat = [this] { return Service<CraftManager>()->Craft(Own(kFarm)->buildingId, Wheat(), 1); };
    // Holdings are read again before each action, since the one before has changed them.
    held = Held(Wheat());
    ExpectOnce<float>(growWheat, Wheat(), {held.gold, held.gems, held.goods + 1, held.townhall});

    const auto buildSawmill = [this] {
        return Service<RegionManager>()->Build(kSawmill,
                                               Service<BuildingCoordinatesFunc>()->Get(Middle({0, 1})).Absolute, 0);
    };
    held = Held(Wheat());
    ExpectOnce<Building>(buildSawmill, Wheat(), {held.gold - 100, held.gems, held.goods, held.townhall});
    EXPECT_TRUE(Own(kSawmill));
}

TEST_P(JourneyFaults, AnOrderIsPaidForAndRewardedOnce) {
    const Order order = *FirstOrder().Info;
    BuyAhead({{order.itemId, order.amount}});
    float reward = 0;
    const auto resources = GameRoot::Instance().Get<Catalogs>()->Get<Resources>();
    for (const auto& [resource, count] : resources->Get(order.itemId).orderReward) {
        // Each gold entry is rounded before it is added, with halves going to the even number: 5
        // pieces at 0.5 give 2.5 and count as 2, while 7 give 3.5 and count as 4.
        if (resource == "gold") reward += engine::RoundHalfEven(order.amount * count);
    }
    // With no reward, one payment and two would look the same.
    ASSERT_GT(reward, 0);

    const Holdings held = Held(order.itemId);
    const auto ship = [this, orderId = order.orderId] {
        QueueOrder queue = FirstOrder();
        EXPECT_EQ(queue.Info->orderId, orderId);
        return Service<OrdersManager>()->Ship(std::move(queue));
    };
    ExpectOnce<bool>(ship, order.itemId, {held.gold + reward, held.gems, held.goods - order.amount, held.townhall});
}

TEST_P(JourneyFaults, AnUpgradeIsPaidForOnce) {
    Grant(gold, 5000);
    const Building townhall = Own(kTownhall).value();
    const ResourcePairs price = Service<BuildingUpgradePriceFunc>()->CalculateUpgradePrice(townhall);
    BuyAhead(price);
    float cost = 0;
    for (const auto& [id, amount] : price) {
        if (id == CurrencyTypeExtentions::GetResourceId(gold)) cost += amount;
    }
    ASSERT_GT(cost, 0);

    // Taken after BuyAhead, whose diamonds would otherwise look like part of the upgrade's cost.
    const Holdings held = Held(Wheat());
    const auto upgrade = [this, id = townhall.buildingId] { return Service<RegionManager>()->LevelUp(id, {}); };
    ExpectOnce<Building>(upgrade, Wheat(), {held.gold - cost, held.gems, held.goods, held.townhall + 1});
}

INSTANTIATE_TEST_SUITE_P(Messages, JourneyFaults,
                         testing::Values(Fault::Dropped, Fault::Delayed, Fault::Duplicated, Fault::Refused,
                                         Fault::Garbled, Fault::LinkCut),
                         [](const auto& info) { return engine::EnumName(info.param); });

} // namespace
