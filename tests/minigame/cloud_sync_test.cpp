#include "minigame/model/save/cloud_sync.h"
#include "engine/platform/preferences.h"
#include "foundation/storage/prefs_extra.h"
#include "state/dragons/dragons_save_manager.h"
#include "support/managers_test.h"
#include "support/temp_folder.h"

namespace {

using namespace Emberfold;
using testing::ElementsAre, testing::IsEmpty;

constexpr int64_t kMinute = 60'000;

class CloudRoad : public ManagersTest {
protected:
    CloudRoad() {
        engine::Preferences::Open(folder.Path() / "prefs.db");
        SignIn(7);
    }

    /// Frames, each of which ends with the road's turn, until an upload is sent; what was sent meanwhile is in `sent`.
    /// Its answer is awaited.
    double SecondsUntilUploaded(double timeoutSeconds) {
        const int64_t start = wallClock.UnixMs();
        const bool uploaded = RunUntil(
            [&] {
                road->Update();
                for (std::string& label : server.TakeLabels()) sent.push_back(std::move(label));
                return std::ranges::find(sent, "setDragonsData") != sent.end();
            },
            timeoutSeconds);
        const double seconds = static_cast<double>(wallClock.UnixMs() - start) / 1000;
        if (uploaded) Run(0.1);
        return seconds;
    }

    /// The device's save of user 7, as an earlier run left it.
    static void Stored(int64_t localChange, int64_t serverStamp) {
        PrefsExtra::SetObject<int>("Game_userId", 7);
        PrefsExtra::SetObject<int64_t>("Game_localBackupTime", localChange);
        PrefsExtra::SetObject<int64_t>("Game_serverStamp", serverStamp);
    }
    void ServerHolds(int64_t stamp) {
        server.Answer("getDragonsData", Format(R"({{"userId":7,"data":{{"_userId":7,"_timestamp":{0}}}}})", stamp));
    }

    TempFolder folder;
    Object owner;
    std::shared_ptr<DragonsSaveManager> save = server.Make<DragonsSaveManager>();
    std::shared_ptr<CloudSync> road = std::make_shared<CloudSync>(save, login, nullptr, nullptr);
    std::vector<std::string> sent;
};

TEST_F(CloudRoad, WhatThePlayerPaidForIsSentAgainAfterAFailedTryUntilItLands) {
    server.Answer("getDragonsData", R"({"userId":7})");
    ASSERT_EQ(Await(road->Merge(owner, 7, nullptr)), CloudSync::Entry::Replaced);
    server.TakeLabels();
    road->Start();
    OverridePrefs<int>("Paid").SetValue(60);
    road->StampLocalChange();

    server.Refuse("setDragonsData");
    CloudSync::UploadSoon();
    EXPECT_LT(SecondsUntilUploaded(1), 0.1);
    // The server's copy is read first, every time.
    EXPECT_THAT(std::exchange(sent, {}), ElementsAre("getDragonsData", "setDragonsData"));

    server.Answer("setDragonsData");
    // 5 s after the failure, and up to a quarter longer.
    const double again = SecondsUntilUploaded(10);
    EXPECT_GE(again, 4.9);
    EXPECT_LE(again, 6.35);
    EXPECT_THAT(std::exchange(sent, {}), ElementsAre("getDragonsData", "setDragonsData"));
    // Landed, so nothing is owed: the ordinary backup waits its quarter of an hour from the last one.
    SecondsUntilUploaded(10);
    EXPECT_THAT(sent, IsEmpty());
    Await(road->Backup());
    EXPECT_THAT(server.TakeLabels(), ElementsAre("getDragonsData", "setDragonsData"));
    OverridePrefs<int>("Paid").SetValue(61);
    road->StampLocalChange();
    Await(road->Backup());
    EXPECT_THAT(server.TakeLabels(), IsEmpty());
}

TEST_F(CloudRoad, TheEntryTakesTheServersCopyWhenAnotherDeviceUploadedSinceWhateverTheClocksSay) {
    struct Case {
        std::string_view name;
        int64_t localChange, serverStamp, onServer;
        CloudSync::Entry entry;
    };
    const int64_t now = wallClock.UnixMs();
    for (const Case& row : {
             // The other device's clock was behind this one's.
             Case{"uploaded since, stamped before this device's last change", now, now, now - 5 * kMinute,
                  CloudSync::Entry::Replaced},
             Case{"uploaded since, stamped later", now, now, now + 5 * kMinute, CloudSync::Entry::Replaced},
             // This device's last change is newer than the copy that both share.
             Case{"nothing uploaded since, changed here", now, now - kMinute, now - kMinute, CloudSync::Entry::Kept},
             Case{"both changed, this device later", now, now - 9 * kMinute, now - 5 * kMinute, CloudSync::Entry::Kept},
             Case{"both changed, the other later", now, now - 9 * kMinute, now + 5 * kMinute,
                  CloudSync::Entry::Replaced},
             Case{"an empty server", now, now - kMinute, 0, CloudSync::Entry::Kept},
         }) {
        SCOPED_TRACE(row.name);
        Stored(row.localChange, row.serverStamp);
        ServerHolds(row.onServer);
        EXPECT_EQ(Await(road->Merge(owner, 7, nullptr)), row.entry);
        road->Stop(owner);
    }
}

TEST_F(CloudRoad, AChangeMadeOnACopyStampedAheadOfThisClockIsStillOwed) {
    const int64_t ahead = wallClock.UnixMs() + 10 * kMinute;
    Stored(0, 0);
    ServerHolds(ahead);
    ASSERT_EQ(Await(road->Merge(owner, 7, nullptr)), CloudSync::Entry::Replaced);
    road->Start();
    OverridePrefs<int>("Paid").SetValue(60);
    road->StampLocalChange();
    road->Stop(owner);
    server.TakeLabels();
    server.Answer("setDragonsData");

    EXPECT_LT(SecondsUntilUploaded(1), 0.1);
    EXPECT_THAT(sent, ElementsAre("getDragonsData", "setDragonsData"));
    // Stamped after the copy that it was made on, so that the other device takes it.
    EXPECT_GT(PrefsExtra::GetObject<int64_t>("Game_serverStamp", 0), ahead);
}

TEST_F(CloudRoad, AChangeIsNeverStampedBeforeTheOneBeforeItWhateverTheClockSays) {
    // The last run's clock read 10 minutes ahead of this one's, and its last change has not reached the server.
    const int64_t last = wallClock.UnixMs() + 10 * kMinute;
    Stored(last, last - kMinute);
    ServerHolds(last - kMinute);
    ASSERT_EQ(Await(road->Merge(owner, 7, nullptr)), CloudSync::Entry::Kept);
    road->Start();
    OverridePrefs<int>("Paid").SetValue(60);
    road->StampLocalChange();
    EXPECT_GT(PrefsExtra::GetObject<int64_t>("Game_localBackupTime", 0), last);
}

TEST_F(CloudRoad, AnUploadWhoseAnswerWasLostIsKnownAsThisDevicesOwnOnceTheServerIsFoundToHoldIt) {
    const int64_t now = wallClock.UnixMs();
    Stored(now, now - kMinute);
    // The server stores the upload, but the device hears a failure.
    ServerHolds(now - kMinute);
    server.Refuse("setDragonsData");
    EXPECT_LT(SecondsUntilUploaded(1), 0.1);
    ServerHolds(now);
    sent.clear();
    // At the next try the copy read is the device's own: nothing more is owed, and nothing more is tried.
    SecondsUntilUploaded(10);
    sent.clear();
    EXPECT_GT(SecondsUntilUploaded(60), 59);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(PrefsExtra::GetObject<int64_t>("Game_serverStamp", 0), now);
}

TEST_F(CloudRoad, OutsideEmberfoldWhatTheSignedInUserIsOwedGoesUpUnlessTheServerHoldsANewerCopy) {
    struct Case {
        std::string_view name;
        int owner;
        int64_t onServer;
        bool signedIn = true;
        /// Nothing but the read.
        bool left = false;
    };
    const int64_t now = wallClock.UnixMs();
    for (const Case& row : {
             Case{"the server holds the copy that this device last heard of", 7, now - kMinute},
             Case{"the server holds another device's later copy", 7, now + kMinute, true, true},
             Case{"the save belongs to another user", 8, now - kMinute},
             Case{"the user has logged out", 7, now - kMinute, false},
         }) {
        SCOPED_TRACE(row.name);
        login->ForgetToken();
        road->Update();
        // As a start finds it after the run that changed it.
        Stored(now, now - kMinute);
        PrefsExtra::SetObject<int>("Game_userId", row.owner);
        ServerHolds(row.onServer);
        if (row.signedIn) SignIn(7);
        server.TakeLabels();
        server.Answer("setDragonsData");
        static_cast<void>(SecondsUntilUploaded(2));
        if (row.left) {
            // And not read again and again.
            EXPECT_THAT(sent, ElementsAre("getDragonsData"));
        } else if (row.owner == 7 && row.signedIn) {
            EXPECT_THAT(sent, ElementsAre("getDragonsData", "setDragonsData"));
        } else {
            EXPECT_THAT(sent, IsEmpty());
        }
        sent.clear();
    }
}

} // namespace
