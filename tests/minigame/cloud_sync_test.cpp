#include "minigame/model/save/cloud_sync.h"
#include "engine/platform/preferences.h"
#include "state/dragons/dragons_save_manager.h"
#include "support/managers_test.h"
#include "support/temp_folder.h"

namespace {

using namespace Emberfold;
using testing::ElementsAre, testing::IsEmpty;

class CloudRoad : public ManagersTest {
protected:
    CloudRoad() { engine::Preferences::Open(folder.Path() / "prefs.db"); }

    /// Frames, each of which the running game would end with the road's turn, until something is sent.
    double SecondsUntilSent(double timeoutSeconds) {
        const int64_t start = wallClock.UnixMs();
        static_cast<void>(RunUntil(
            [&] {
                road->Update();
                return !sent.empty() || !(sent = server.TakeLabels()).empty();
            },
            timeoutSeconds));
        return static_cast<double>(wallClock.UnixMs() - start) / 1000;
    }

    TempFolder folder;
    Object owner;
    std::shared_ptr<DragonsSaveManager> save = server.Make<DragonsSaveManager>();
    std::shared_ptr<CloudSync> road = std::make_shared<CloudSync>(owner, save, 7, nullptr);
    std::vector<std::string> sent;
};

TEST_F(CloudRoad, WhatThePlayerPaidForIsSentAgainAfterAFailedTryUntilItLands) {
    server.Answer("getDragonsData", R"({"userId":7})");
    ASSERT_EQ(Await(road->Merge()), CloudSync::Entry::Replaced);
    server.TakeLabels();
    road->Start();
    OverridePrefs<int>("Paid").SetValue(60);
    road->StampLocalChange();

    server.Refuse("setDragonsData");
    CloudSync::UploadSoon();
    EXPECT_LT(SecondsUntilSent(1), 0.1);
    EXPECT_THAT(std::exchange(sent, {}), ElementsAre("setDragonsData"));

    server.Answer("setDragonsData");
    EXPECT_NEAR(SecondsUntilSent(10), 5, 0.1);
    EXPECT_THAT(std::exchange(sent, {}), ElementsAre("setDragonsData"));
    // Landed, so nothing is owed: the ordinary backup waits its quarter of an hour from the last one.
    SecondsUntilSent(10);
    EXPECT_THAT(sent, IsEmpty());
    Await(road->Backup());
    EXPECT_THAT(server.TakeLabels(), ElementsAre("setDragonsData"));
    OverridePrefs<int>("Paid").SetValue(61);
    road->StampLocalChange();
    Await(road->Backup());
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
}

} // namespace
