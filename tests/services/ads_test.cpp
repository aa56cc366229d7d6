/*
 * Plays the part of the ad SDK by hand to check initialisation, the showing of rewarded videos and
 * the credit that must follow them. SilentAds records placements and never answers by itself, so a
 * test raises loaded, finished or showFailed when it wants them. The display counts a video as
 * completed only once a pushed wallet brings the credit, and its outcomes are read back as
 * analytics reports.
 */
#include <thread>

#include "engine/platform/sdk/ad_mediation.h"
#include "services/ads/ad_display.h"
#include "services/ads/mediation_instance.h"
#include "services/ads/mediation_rewarded_video.h"
#include "services/services_test.h"

namespace {

using testing::ElementsAre;

struct SilentAds : engine::AdMediation {
    void Initialize(const std::string&, int) override {}
    void Show(int, const std::string& placement) override { placements.push_back(placement); }
    std::vector<std::string> placements;
};

class RewardedAds : public ServicesTest {
protected:
    RewardedAds() {
        engine::InstallSdk<engine::AdMediation>(ads);
        video = context->Register(Ref<MediationRewardedVideo>(SceneObject::Create().Add<MediationRewardedVideo>()));
        display = container.Instantiate<AdDisplay>();
    }

    void MakeReady() {
        PushWallet("{}");
        // The report comes from another thread, and join makes sure it has been made before Step
        // lets the main thread take it up.
        std::thread([&] { ads->loaded(); }).join();
        Step();
    }

    std::shared_ptr<SilentAds> ads = std::make_shared<SilentAds>();
    Ref<MediationRewardedVideo> video;
    std::shared_ptr<AdDisplay> display;
};

TEST_F(RewardedAds, OnlyTheFirstInitialisationReportCounts) {
    auto& mediation = SceneObject::Create().Add<MediationInstance>();
    const auto init = mediation.Init(device, false);
    EXPECT_EQ(FailureOf(mediation.Init(device, false)), "MediationInstance already initing");
    ads->initialized({"no network"});
    EXPECT_FALSE(Await(init));
    EXPECT_EQ(log.TakeErrors("no network"), 1);

    // A later success doesn't undo the first failure, and a new Init gets the same answer.
    ads->initialized({});
    Step();
    EXPECT_FALSE(Await(mediation.Init(device, false)));
}

TEST_F(RewardedAds, OneVideoAtATimeAndTheLaterReportOfAFrameWins) {
    const auto first = video->Show(AdReward::ExposedOnly);
    EXPECT_EQ(FailureOf(video->Show(AdReward::Default)), "MediationRewardedVideo Cannot show ads parallel");
    // Both reports arrive before a frame runs, so the second replaces the first and the show
    // counts as watched.
    ads->showFailed();
    ads->finished();
    EXPECT_TRUE(Await(first));

    const auto second = video->Show(AdReward::Empty);
    Step();
    EXPECT_FALSE(second.IsDone());
    // Destroying the node settles the open show as false; the late finished must then find nothing
    // to complete.
    video->Node().Destroy();
    EXPECT_FALSE(Await(second));
    ads->finished();
    EXPECT_THAT(ads->placements, ElementsAre("rewardedVideoOnlyExposed", "rewardedVideoNoReward"));
}

TEST_F(RewardedAds, TheCreditHasTwoSecondsAndALateOneServesTheNextRequest) {
    EXPECT_FALSE(Await(display->Show(AdSource::FreeShop)));
    // A credit 0.5 seconds after the video is in time. At 2.5 seconds the show has already failed,
    // and the credit stays unused.
    for (const auto& [delay, credited] : {std::pair{0.5, true}, {2.5, false}}) {
        MakeReady();
        const auto shown = display->Show(AdSource::FreeShop);
        ads->finished();
        Run(delay);
        PushWallet(R"({"hiddenAd":1})");
        EXPECT_EQ(Await(shown), credited);
    }
    // The unused credit pays for this request at once: no frame runs, and placements still holds
    // just the two earlier videos.
    EXPECT_TRUE(display->Show(AdSource::PenaltySkip).Result());
    EXPECT_EQ(ads->placements.size(), 2u);
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(R"(adFailed {"case":"NotReady","source":"FreeShop"})", R"(adCompleted {"source":"FreeShop"})",
                    R"(adFailed {"case":"ShowFail","source":"FreeShop"})", R"(adCompleted {"source":"PenaltySkip"})"));
}

TEST_F(RewardedAds, AnExposedCreditThatCameFirstNeedsNoWait) {
    MakeReady();
    const auto shown = display->Show(AdSource::CompetitionsWindow, AdReward::ExposedOnly);
    EXPECT_FALSE(display->Ready().Current());
    // The credit is here before the video ends, so a single frame after finished settles the show.
    PushWallet(R"({"exposedAd":1})");
    ads->finished();
    Step();
    EXPECT_TRUE(shown.Result());
}

} // namespace
