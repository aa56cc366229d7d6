/*
 * Drives the game's ad, purchase, analytics and push services against local replacements for their
 * SDKs. Launch acts as an app start: it restarts the engine, installs the replacements on the same
 * temporary folder and builds a new store, so whatever carries over between launches comes from
 * that folder. Tests tap the test dialogs, await the service's result, then check the log and the
 * JSON lines recorded under "services".
 */
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/sdk/analytics.h"
#include "server/device/device_id.h"
#include "services/ads/mediation_instance.h"
#include "services/ads/mediation_rewarded_video.h"
#include "services/analytics/attribution_analytics.h"
#include "services/hooks/push_messaging_initialization.h"
#include "services/purchases/store_purchaser.h"
#include "standins/sdk/install.h"
#include "standins/sdk/json_lines_file.h"
#include "support/screen_test.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class SdkStandIns : public ScreenTest {
protected:
    SdkStandIns() { Launch(); }

    /// Nothing listens on the server's port.
    void Launch() {
        RestartEngine();
        standins::InstallSdkStandIns(folder.Path(), "http://127.0.0.1:1/ad");
        // Emptied on each launch, so the list holds just the receipts that this launch brought
        // back.
        redelivered.clear();
        store = std::make_shared<StorePurchaser>();
        // Subscribed before Init, because unconfirmed purchases may come back while the store
        // starts; a later listener could miss them.
        store->OnNonRequestedPurchase().Subscribe(
            [this](const auto&, const auto& receipt) { redelivered.push_back(receipt); });
        store->Init({{"gems"}});
        // Gives the store frames to finish starting, since tests look at the redelivered receipts
        // right after Launch.
        Step(2);
    }

    std::string Recorded(const char* name) const { return engine::ReadFile(folder.Path() / "services" / name); }

    // Lives as long as the fixture, not one launch; a new folder per launch would lose the pending
    // purchases that the tests expect back.
    TempFolder folder;
    std::shared_ptr<StorePurchaser> store;
    std::vector<std::string> redelivered;
};

TEST_F(SdkStandIns, TheVideoCanBeWatchedOrClosedAndLoadsAgain) {
    const auto device = std::make_shared<DeviceId>();
    auto& video = SceneObject::Create().Add<MediationRewardedVideo>();
    EXPECT_TRUE(Await(SceneObject::Create().Add<MediationInstance>().Init(device, false)));
    EXPECT_TRUE(video.Ready().Current());

    const auto closed = video.Show(AdReward::Default);
    // The video has to be on screen before its close button can be tapped, so the result is
    // awaited only after the tap.
    Run(1);
    Look("standin-video");
    Tap("TestVideo/Close");
    EXPECT_FALSE(Await(closed));
    // Closing early counts as a failed show: the result is false, one error is logged, no callback
    // is tried, and another video is ready.
    EXPECT_EQ(log.TakeErrors("OnRewardedVideoShowFailed"), 1);
    EXPECT_TRUE(video.Ready().Current());
    EXPECT_EQ(log.Count("callback"), 0);

    EXPECT_TRUE(Await(video.Show(AdReward::Default)));
    EXPECT_FALSE(Shows("TestVideo"));
    // Nothing listens on the callback's port, so the callback fails and is logged once. The player
    // still gets the reward, and the device id stays out of the log.
    EXPECT_EQ(log.Count("callback did not reach"), 1);
    EXPECT_EQ(log.Count(device->Value()), 0);
}

TEST_F(SdkStandIns, APurchaseComesBackUntilItIsConfirmed) {
    SceneObject::Create().Add<AttributionAnalytics>().Init(store->OnProcessPurchase());
    const auto cancelled = store->Purchase("gems");
    Look("standin-purchase");
    Tap("standin_cancel");
    // A cancelled purchase ends with an empty receipt, not with an exception.
    EXPECT_EQ(Await(cancelled), "");
    EXPECT_EQ(log.TakeErrors("UserCancelled"), 1);

    const auto bought = store->Purchase("gems");
    Tap("standin_buy");
    const std::string receipt = Await(bought);
    EXPECT_THAT(Recorded("attribution.jsonl"), HasSubstr(R"("event":"transaction","productId":"gems")"));

    // The purchase was paid for but not completed, so the next launch must hand back exactly the
    // same receipt. Once it is completed, the launch after that brings nothing.
    Launch();
    EXPECT_THAT(redelivered, testing::ElementsAre(receipt));
    store->CompletePendingPurchase("gems");
    Launch();
    EXPECT_TRUE(redelivered.empty());
}

TEST_F(SdkStandIns, TheStoreKnowsEachProductByTheIdGivenForIt) {
    using enum engine::Platform;
    // "gems" has one id for both stores, while "pack" has one for each, so a lookup that ignored
    // the platform would fail in one of the two rounds.
    const std::vector<engine::ProductDefinition> listed = {
        {"gems", engine::ProductType::Consumable, {{"gems_small", {"GooglePlay", "MacAppStore"}}}},
        {"pack", engine::ProductType::Consumable, {{"pack_play", {"GooglePlay"}}, {"pack_apple", {"MacAppStore"}}}}};
    for (const auto& [platform, packId] : {std::pair(Android, "pack_play"), std::pair(IOS, "pack_apple")}) {
        // Set before the store is built and initialised, as the platform decides which ids it
        // takes.
        engine::Device::SetPlatform(platform);
        const auto shop = std::make_shared<StorePurchaser>();
        shop->Init(listed);
        Step(2);
        std::vector<std::string> storeIds;
        for (const auto& product : shop->Products()) storeIds.push_back(product.storeSpecificId);
        EXPECT_THAT(storeIds, testing::ElementsAre("gems_small", packId));
        // Priced by the listing under the store's id.
        EXPECT_EQ(shop->GetLocalizedPrice("gems").ToString(), "1.99$");

        const auto bought = shop->Purchase("pack");
        Tap("standin_buy");
        EXPECT_THAT(Await(bought), HasSubstr(packId));
        // Completed by the game's own id, although the receipt carries the store's. The count
        // after the loop shows that both rounds found a pending purchase under it.
        shop->CompletePendingPurchase("pack");
    }
    EXPECT_EQ(log.Count("Try to complete non pending purchase"), 0);
}

TEST_F(SdkStandIns, RecordsHoldNoSecretsAndStayBounded) {
    engine::Sdk<engine::MobileAnalytics>().LogEvent("hello", {{"deviceId", "secret"}});
    engine::Sdk<engine::EventReports>().ReportEvent("hello", {{"deviceId", "secret"}});
    for (const char* name : {"analytics.jsonl", "event-reports.jsonl"}) {
        EXPECT_THAT(Recorded(name), HasSubstr(R"("event":"hello","parameters":{"deviceId":"***"})"));
    }

    std::string token;
    // Added before the component exists, so that the token is caught when it is issued during the
    // step below.
    engine::Sdk<engine::PushMessaging>().tokenReceived.Add([&](const std::string& issued) { token = issued; });
    SceneObject::Create().Add<PushMessagingInitialization>();
    Step();
    EXPECT_EQ(log.Count("Received a registration token"), 1);
    EXPECT_EQ(log.Count(token), 0);
    EXPECT_THAT(Recorded("push.jsonl"), Not(HasSubstr(token)));

    standins::JsonLinesFile small(folder.Path() / "services" / "small", 200);
    for (int line = 0; line < 50; ++line) small.Append("tick", {{"line", line}});
    // The limit holds for each file, so the current and the old one may reach 2 × 200 = 400 bytes.
    // The "line":N parts alone come to 10 × 8 + 40 × 9 = 440 bytes, so early lines must have been
    // dropped, while the newest stays in the current file.
    EXPECT_LE(Recorded("small").size() + Recorded("small.old").size(), 400u);
    EXPECT_THAT(Recorded("small"), HasSubstr(R"("line":49)"));
}

} // namespace
