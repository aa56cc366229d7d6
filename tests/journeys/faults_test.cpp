#include "state/coordinates/building_coordinates_func.h"
#include "state/craft/craft_manager.h"
#include "state/market/market_manager.h"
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

    struct Holdings {
        float gold, gems, wheat;
        bool operator==(const Holdings&) const = default;
    };

    // Each of these faults is worth an error in the log.
    JourneyFaults() { log.Allow(""); }

    Holdings Held() const { return {Money(gold), Money(diamond), Stock(Wheat())}; }
    int Wheat() const { return Own(kFarm).value().recipes.at(0).value(); }

    /// The request always arrives, and may be repeated; the action must take effect once.
    template <class Result>
    void ExpectOnce(const std::function<Task<Result>()>& action, const Holdings& once) {
        SpoilAMessage();
        const Task<Result> task = action();
        static_cast<void>(RunUntil([&] { return task.IsDone(); }, 60));
        Run(2, 0.1);
        server->SetInterference(nullptr);
        _late = nullptr;

        Launch();
        WaitForRegion();
        EXPECT_EQ(Held(), once);
    }

private:
    void SpoilAMessage() {
        server->SetInterference([this, countdown = _random.Range(0, 3)](std::string text, Send send) mutable {
            // The reply itself is the last chance.
            const bool reply = !Json::Parse(text)["action"].AsString().starts_with("notice");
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
            case Fault::LinkCut: _late = [this] { server->DropConnections(); }; return;
            case Fault::Delayed:
                _lateFrames = _random.Range(60, 900);
                _late = [text, send] { send(text); };
                return;
        }
    }

    void BeforeFrame() override {
        TownTest::BeforeFrame();
        if (_late && _lateFrames-- <= 0) std::exchange(_late, nullptr)();
    }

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
    Holdings held = Held();
    ExpectOnce<bool>(buyGold, {held.gold + 1000, held.gems - 10, held.wheat});

    const auto growWheat = [this] { return Service<CraftManager>()->Craft(Own(kFarm)->buildingId, Wheat(), 1); };
    held = Held();
    ExpectOnce<float>(growWheat, {held.gold, held.gems, held.wheat + 1});

    const auto buildSawmill = [this] {
        return Service<RegionManager>()->Build(kSawmill,
                                               Service<BuildingCoordinatesFunc>()->Get(Middle({0, 1})).Absolute, 0);
    };
    held = Held();
    ExpectOnce<Building>(buildSawmill, {held.gold - 100, held.gems, held.wheat});
    EXPECT_TRUE(Own(kSawmill));
}

INSTANTIATE_TEST_SUITE_P(Messages, JourneyFaults,
                         testing::Values(Fault::Dropped, Fault::Delayed, Fault::Duplicated, Fault::Refused,
                                         Fault::Garbled, Fault::LinkCut),
                         [](const auto& info) { return engine::EnumName(info.param); });

} // namespace
