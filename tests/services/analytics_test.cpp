/*
 * Follows analytics events from their constructors through the sender to the back ends, and checks
 * the exact text that comes out. Most tests send through the fixture's analytics and read the
 * reports back with TakeReports. The metrics tests instead add a component to a scene object,
 * inject it, and feed it wallets, contest rooms or frames. Some metrics remember across restarts
 * what they have reported, which the tests show by adding the component a second time.
 */
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "server/records/order.h"
#include "services/analytics/events.h"
#include "services/analytics/mobile_analytics_sender.h"
#include "services/analytics/offer_events.h"
#include "services/analytics/quest_events.h"
#include "services/metrics/contest_room_metrics.h"
#include "services/metrics/fps_metrics.h"
#include "services/metrics/step_metrics.h"
#include "services/services_test.h"

namespace {

using namespace Core::Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsPipeline : public ServicesTest {};

// A back end whose start waits until the test sets status, and which keeps only the parameters of
// the latest event.
struct TextService : engine::MobileAnalytics {
    Task<engine::DependencyStatus> CheckAndFixDependencies() override { return status.GetTask(); }
    void LogEvent(const std::string&, const Parameters& parameters) override { last = parameters; }

    Promise<engine::DependencyStatus> status;
    Parameters last;
};

TEST_F(AnalyticsPipeline, TheEnvelopeGainsThePlayerAndTheLogNeverHasTheDeviceId) {
    analytics->Send(LoadingStart(3));
    // Doubled braces are literal ones in Format. The first nine entries are the shared envelope,
    // and sessionNumber is the event's own.
    EXPECT_EQ(
        reports->sent.back().second.Dump(),
        Format(R"({{"eventId":"loadingStart","eventVersion":1,"gameVersionClient":"{0}","time":{1},"deviceId":"{2}",)"
               R"("platform":"Android","playerId":null,"region":"US","wolrdId":null,"sessionNumber":3}})",
               engine::Application::Version(), wallClock.UnixMs(), device->Value()));
    EXPECT_EQ(log.Count("deviceId : ***\nplatform : Android\nplayerId : \n"), 1);

    // Until this injection the analytics have no login to ask, which is why playerId and wolrdId
    // were null above.
    container.Inject(*analytics);
    SignIn(7);
    login->ForceRegionSettle(2);
    analytics->Send(ShopOpened());
    EXPECT_EQ(reports->sent.back().second["playerId"], 7);
    EXPECT_EQ(reports->sent.back().second["wolrdId"], 2);
    EXPECT_EQ(log.Count(device->Value()), 0);
}

TEST_F(AnalyticsPipeline, EarlyEventsAreDroppedAndABrokenBackEndStillGetsText) {
    const auto service = std::make_shared<TextService>();
    engine::InstallSdk<engine::MobileAnalytics>(service);
    const auto backEnd = std::make_shared<MobileAnalyticsSender>();
    const auto late = std::make_shared<AnalyticsSender>();
    const ParameterMap data{{"none", nullptr}, {"flag", true}, {"amount", 2.f}};

    // The task stays open until status is set, so "early" is sent in between and dropped with a
    // log line.
    const Task<> init = late->Init({}, {backEnd});
    late->Send("early", data);
    EXPECT_EQ(log.Count(R"(Try to set event before analytics inited. Event name: "early")"), 1);
    service->status.Set(engine::DependencyStatus::Missing);
    Await(init);
    EXPECT_EQ(log.TakeErrors("not resolved: Missing"), 1);
    // The missing dependency leaves the back end uninitialised, yet the sender's own start
    // completes and later events are still passed on.
    EXPECT_FALSE(backEnd->Inited());
    EXPECT_THAT(service->last, IsEmpty());

    late->Send("later", data);
    // The back end takes text only: null becomes empty, true becomes "True", and 2.f loses its
    // fraction.
    EXPECT_EQ(service->last, (TextService::Parameters{{"none", ""}, {"flag", "True"}, {"amount", "2"}}));
    EXPECT_THROW(late->Send("twice", Json::Members{{"a", 1}, {"a", 2}}), InvalidOperationError);
}

TEST_F(AnalyticsPipeline, EventsWhoseParametersAreDerived) {
    using Clear = ClearBuildPointEvent;
    analytics->Send(Clear(Clear::Case::Start, 0, 0));
    // Milliseconds become whole seconds by truncation, 1999 giving "1". The Start case above
    // carries neither seconds nor gems.
    analytics->Send(Clear(Clear::Case::Finish, 1999, 2.5f));
    analytics->Send(BuildingBuilded({.buildingId = 4, .schemeId = 9}, {{1, 50}}));
    analytics->Send(ResourcesBought(PriceList{}));
    analytics->Send(OrderCompleted({.orderId = 5, .itemId = 8, .roomId = 1, .amount = 3}));
    analytics->Send(QuestChangedEvent({.questId = 6}));
    // The event is built before the clock moves and sent after it, so timePassed is the 4000 ms
    // between creation and sending.
    const OfferPurchased bought({.TypeId = 2, .Sku = "pack", .Created = wallClock.UnixMs()}, "0.99$");
    wallClock.Shift(4);
    analytics->Send(bought);

    EXPECT_THAT(TakeReports(),
                ElementsAre(R"(clearBuildpoint {"case":"Start"})",
                            R"(clearBuildpoint {"case":"Finish","seconds":"1","gems":"2.5"})",
                            R"(bNewBuild {"buildingId":4,"schemeIdId":9,"price":"[{\"Key\":1,\"Value\":50.0}]"})",
                            R"(resourcesBought {"resources":"[]"})",
                            R"(orderComplete {"resourceId":5,"resourceAmount":3.0,"contest":true})",
                            R"(questChanged {"questTemplate":6,"req":"None","goal":1.0})",
                            R"(offerShopBought {"tId":2,"price":"0.99$","productId":"pack","timePassed":4000})"));
}

TEST_F(AnalyticsPipeline, StepMetricsReportEachBandOnceAcrossRestarts) {
    const auto addMetric = [&]() -> GoldMetrics& {
        auto& metric = SceneObject::Create().Add<GoldMetrics>();
        // The bands are given out of order, but a step is an index into the sorted list 10, 50,
        // 100. They are set before injection, which starts the metric.
        metric._steps = {100, 10, 50};
        return container.Inject(metric);
    };
    GoldMetrics& first = addMetric();
    for (const char* gold : {"1009", "1050.5", "200"}) PushWallet(Format(R"({{"gold":{0}}})", gold));
    // Amounts count from 1000: 1009 gives 9, below the lowest band, and 1050.5 gives 50, which is
    // step 1. The skipped step 0 gets no report, and neither does the fall to 200.
    EXPECT_THAT(TakeReports(), ElementsAre(R"(goldGained {"step":1,"currentAmount":50})"));
    EXPECT_EQ(engine::Preferences::GetString("Core.Analytics.GoldMetrics_Int32_Extra69"), "50");

    // The old metric must be gone at once, or it would hear the next wallets too. The stored 50
    // keeps 1099 silent, as 99 reaches no new band; 3000 gives 2000 and step 2.
    first.Node().DestroyImmediate();
    addMetric();
    for (const char* gold : {"1099", "3000"}) PushWallet(Format(R"({{"gold":{0}}})", gold));
    EXPECT_THAT(TakeReports(), ElementsAre(R"(goldGained {"step":2,"currentAmount":2000})"));
}

TEST_F(AnalyticsPipeline, OnlyARoomAfterNoRoomIsAJoin) {
    const auto contests = context->Register(server.Make<ContestRoomManager>());
    container.Inject(SceneObject::Create().Add<ContestRoomMetrics>());
    server.Refuse("contestGetSchedule");
    server.Refuse("contestGetScore");
    // The first 3 is no join, since nothing was known before it. Only the step from 0 to 4 counts,
    // and the repeated 4 adds nothing.
    for (const int roomId : {3, 3, 0, 4, 4}) {
        server.Answer("contestGetRoom", Format(R"({{"roomId":{0}}})", roomId));
        Await(contests->Update());
    }
    EXPECT_THAT(TakeReports(), ElementsAre("competitionsJoined {}"));
}

TEST_F(AnalyticsPipeline, FrameRateIsMeasuredOnce) {
    // The average 47.8 is cut to 47, and 212 is the mean squared distance from it: (2 × 169 + 2 ×
    // 289 + 144) / 5. 60 and 30 both occur twice, and the one seen first is taken, as the next
    // line confirms with 30.
    EXPECT_EQ(FpsMetrics::StatisticInfo({60, 60, 30, 30, 59}).ToString(),
              "Avg: 47, Min: 30, Max: 60, Fashion: 60, StDev: 212");
    EXPECT_EQ(FpsMetrics::StatisticInfo({30, 60, 60, 30}).GetData()[1].second, 30);

    for (int launch = 0; launch < 2; ++launch) {
        container.Inject(SceneObject::Create().Add<FpsMetrics>());
        // A frame of 1/32 second is exact in binary, so the deviation is exactly 0. The second
        // launch adds no report.
        Run(200, 1.0 / 32);
    }
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(
            R"(FpsMetrics {"_average":32,"_fashion":32,"_standardDeviation":0.0,"_minimum":32,"_maximum":32})"));
}

} // namespace
