#include "standins/sdk/install.h"

#include "standins/sdk/recording_services.h"
#include "standins/sdk/test_ads.h"
#include "standins/sdk/test_store.h"

namespace standins {

void InstallSdkStandIns(const std::filesystem::path& dataFolder, std::string adCallbackUrl) {
    using engine::InstallSdk, std::make_shared;
    const std::filesystem::path folder = dataFolder / "services";
    std::filesystem::create_directories(folder);
    const auto file = [&](const char* name) { return JsonLinesFile(folder / name); };

    InstallSdk<engine::AdMediation>(make_shared<TestAds>(std::move(adCallbackUrl)));
    InstallSdk<engine::Store>(make_shared<TestStore>(folder / "pending-purchases.json"));
    InstallSdk<engine::MobileAnalytics>(make_shared<RecordingAnalytics>(file("analytics.jsonl")));
    InstallSdk<engine::EventReports>(make_shared<RecordingEventReports>(file("event-reports.jsonl")));
    InstallSdk<engine::Attribution>(make_shared<RecordingAttribution>(file("attribution.jsonl")));
    InstallSdk<engine::PushMessaging>(make_shared<RecordingPushMessaging>(file("push.jsonl")));
    InstallSdk<engine::LocalNotifications>(make_shared<RecordingNotifications>(file("notifications.jsonl")));
}

} // namespace standins
