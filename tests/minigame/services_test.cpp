/*
 * Checks the small services around the minigame, from windows, ads and usage logs to music and
 * reminders. Tests on the bare engine build the objects they need and set their fields directly,
 * while those on EmberfoldInGame go through the launched game. The tests move time themselves with
 * calls such as Step and Run, so the expected values follow from the frame lengths given there.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/sdk/messaging.h"
#include "minigame/model/common/network_status.h"
#include "minigame/model/map/animation_by_motion.h"
#include "minigame/model/map/map_castle.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/audio/music_player.h"
#include "minigame/ui/audio/sound_example.h"
#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/services/ad.h"
#include "minigame/ui/services/analytics_sender.h"
#include "minigame/ui/services/mail_sender.h"
#include "minigame/ui/services/usage_logs.h"
#include "minigame/ui/tutorials/overlays/hand.h"
#include "minigame/ui/windows/dressing.h"
#include "minigame/ui/windows/plain_windows.h"
#include "services/settings/settings_data.h"
#include "support/emberfold_test.h"

namespace {

using namespace Emberfold;
using AudioSettings::MixerGroup;
using testing::ElementsAre, testing::HasSubstr;
using UI::Windows::SplashScreenWindow;
using Registry = UI::Window;

class EmberfoldServices : public EngineTest {
protected:
    // Routes analytics into events, name and JSON joined without a space. The lambda holds this,
    // so it must not be called once the fixture is gone.
    void RecordEvents() {
        Analytics::AnalyticsSender::SetRealization([this](const std::string& name, const auto& parameters) {
            events.push_back(name + ToJson(parameters).Dump());
        });
    }

    std::vector<std::string> events;
};
using EmberfoldInGame = EmberfoldTest;

TEST_F(EmberfoldServices, TheRegistryKeepsOneWindowOfAClassAndForgetsAClosingOne) {
    const auto splash = Registry::Spawn<SplashScreenWindow>();
    EXPECT_FALSE(Registry::Spawn<SplashScreenWindow>());
    EXPECT_EQ(log.TakeErrors("Already contains"), 1);
    Registry::Spawn<BlockerWindow>()->Node().Destroy();
    Step();
    EXPECT_TRUE(Registry::ContainsOnly<SplashScreenWindow>());
    EXPECT_TRUE(Registry::ScreenBlocked());
    EXPECT_FALSE(Registry::Contains<Registry>());

    // Contains finds nothing for the base class, yet destroying by it closes the splash. That
    // happens in stages: blocking ends at once, the overlap with the next frame, and the window
    // itself goes within the following 0.3 s.
    Registry::Destroy<Registry>();
    EXPECT_FALSE(Registry::ScreenBlocked());
    EXPECT_TRUE(Registry::ScreenOverlaped());
    Step();
    EXPECT_FALSE(Registry::ScreenOverlaped());
    EXPECT_TRUE(splash);
    Run(0.3);
    EXPECT_FALSE(splash);
}

TEST_F(EmberfoldServices, AWipeCallsBackWhileItCoversTheScreen) {
    const auto window = Registry::Spawn<TranzitionWindow>();
    std::optional<Vec2> offset;
    // The optional tells a callback that never came from one that came with the wipe at zero.
    window->Init([&] { offset = window->_wipe->AnchoredPosition(); });
    Run(1.2);
    EXPECT_EQ(offset, Vec2(0));
    EXPECT_FALSE(window);
}

TEST_F(EmberfoldServices, AHandPausesByTheClockAndSwipesByCountedFrames) {
    const auto window = Registry::Spawn<HandWindow>();
    const auto handX = [&] { return window->_hand->Node().Position().x; };
    Run(0.25, 0.25);
    window->Swipe(std::make_shared<Vector3Point>(Vec3(0)), std::make_shared<Vector3Point>(Vec3(400, 0, 0)));

    // The long frame before the swipe does not shorten the pause of the tap clip (0.35 s).
    Run(0.375, 0.125);
    EXPECT_EQ(handX(), 0);
    // The swipe (1 s) shows on each frame the frames counted before it, here one of 0.125 s.
    Run(0.25, 0.25);
    // An eighth of the 1 s swipe over 400 units gives 50. Counting the current 0.25 s frame as
    // well would give 150.
    EXPECT_NEAR(handX(), 50, 1e-3);
}

TEST_F(EmberfoldServices, AnAdWithoutAVideoErrsAtOnceAndUnreported) {
    RecordEvents();
    std::vector<AdResult> results;
    Ad::Show([&](AdResult result) { results.push_back(result); });
    // No frame runs between Show and this check, so the callback has to come from within Show, and
    // exactly once.
    EXPECT_THAT(results, ElementsAre(AdResult::Error));
    EXPECT_TRUE(events.empty());
}

TEST_F(EmberfoldServices, UsageIsReportedByTheMinuteAndAfterADay) {
    RecordEvents();
    auto& node = SceneObject::Create();
    node.Add<UserTimeLog>();
    // One frame of 130 s holds two full minutes, hence the time of 2 in the first event.
    Run(130, 130);
    wallClock.Shift(25 * 3600);
    // Adding the log again counts as a second session. The clock is 25 hours on, so the day's
    // totals go out: two minutes over two sessions.
    node.Add<UserTimeLog>();
    EXPECT_THAT(events, ElementsAre(R"(dragons_timer{"time":"2","session_n":"1"})",
                                    R"(dragons_timer{"24h_count":"1","24h_time":"2","24h_sessions":"2"})"));

    const FPSLog::StatisticInfo rates({30, 60, 60, 30});
    // 30 and 60 both occur twice and 30 is picked. The mean is 45, each rate is 15 away from it,
    // and the third figure is the mean of the squares, 15 * 15 = 225.
    EXPECT_EQ(std::tuple(rates.Fashion, rates.Average, rates.StandardDeviation), std::tuple(30, 45, 225.f));
}

TEST_F(EmberfoldServices, TheSupportMailEscapesItsLinesAndKeepsTheSignInSecret) {
    std::string link;
    engine::Device::UrlOpened().Add([&](std::string_view url) { link = url; });
    MailSender::SendEmail({"a&bcc=thief", "Case: Support"});
    EXPECT_THAT(link, testing::StartsWith("mailto:support@example.invalid?subject=EMBERFOLD%20SUPPORT&body=Hello"));
    // In a mailto link & and = separate the fields, so they must be escaped for the text to stay
    // in the body. An escaped CR LF leads in each line.
    EXPECT_THAT(link, testing::EndsWith("%0D%0Aa%26bcc%3Dthief%0D%0ACase:%20Support"));
    EXPECT_THAT(link, testing::Not(HasSubstr(engine::Device::UniqueIdentifier())));
}

TEST_F(EmberfoldServices, AFigureWalksFromOneCastleOfTheMapToTheNext) {
    auto& castle = SceneObject::Create().Add<MapCastle>();
    SceneObject& node = castle.Node();
    castle._unbrokenGfx = node.AddChild();
    castle._brokenGfx = castle._effectOrigin = node.AddChild();
    castle._bezie = node.Add<Bezie>();
    // The null point is left out of the curve, which then has three. Halfway lies 0.25 * (0, 0, 0)
    // + 0.5 * (4, 0, 4) + 0.25 * (8, 0, 0) = (4, 0, 2), as checked below.
    castle._bezie->_points = {node, nullptr, node.AddChild().SetPosition({4, 0, 4}),
                              node.AddChild().SetPosition({8, 0, 0})};
    castle.Complete();
    EXPECT_FALSE(castle._unbrokenGfx->IsActiveSelf());

    SceneObject& figure = SceneObject::Create();
    std::string clip;
    auto& gait = figure.Add<AnimationByMotion>();
    gait._animation = figure.Add<engine::AnimationPlayer>();
    gait._calm = engine::AnimationClip(1).At(0, [&] { clip = "calm"; });
    gait._walk = engine::AnimationClip(1).At(0, [&] { clip = "walk"; });
    castle.Tranzit(figure, 1);
    Run(0.5);
    EXPECT_EQ(clip, "walk");
    EXPECT_NEAR(glm::distance(figure.Position(), Vec3(4, 0, 2)), 0, 0.2);
    // 1.1 s in all overruns the 1 s walk, so the figure must stop exactly on the last point and go
    // back to the calm clip.
    Run(0.6);
    EXPECT_EQ(figure.Position(), Vec3(8, 0, 0));
    EXPECT_EQ(clip, "calm");
}

TEST_F(EmberfoldServices, MusicFadesInHoldsAndFadesOutFrameByFrame) {
    auto& music = SceneObject::Create().Add<Audio::MusicPlayer>();
    music._audioSource = music.Node().Add<engine::AudioSource>();
    music._clips = {std::make_shared<engine::AudioClip>("Tune", 3.f, [] { return std::vector<float>(); })};
    music._changeTime = 1;
    music._volume = 0.8f;

    // Each frame counts its own time before the volume follows; each fade runs on through the frame that ends it,
    // and the hold lasts while the clip has more than a fade left. The one tune then starts over.
    std::vector<float> volumes;
    for (int frame = 0; frame < 15; ++frame) {
        Run(0.25, 0.25);
        volumes.push_back(std::round(music._audioSource->_volume * 100) / 100);
    }
    // A 0.25 s frame is a quarter of the 1 s fade, so the volume moves by 0.2. It reaches 0.8 at
    // frame 4, holds through frame 9, is down to 0 at frame 13 and rises again at frame 15.
    EXPECT_THAT(volumes,
                ElementsAre(0.2f, 0.4f, 0.6f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.6f, 0.4f, 0.2f, 0, 0, 0.2f));
}

TEST_F(EmberfoldInGame, TheAudioFlagsOfBothGamesAgree) {
    Launch();
    SignInAsGuest();
    Service<MusicFlagData>()->SetValue(false);
    Service<SoundFlagData>()->SetValue(false);
    EXPECT_EQ(engine::AudioMixer::Gain("Interface"), 0);
    EnterEmberfold();
    EXPECT_FALSE(Service<SoundFlagData>()->Value());
    for (const char* group : {"Music", "MenuSFX", "EnvironmentSFX"})
        EXPECT_EQ(engine::AudioMixer::Gain(group), 0) << group;

    // The volume is linear while the mixer counts in decibels: 20 * log10(0.1) = -20. A volume
    // above zero also turns the sound flag back on and leaves the music flag alone.
    AudioSettings::SetVolume(MixerGroup::MenuSFX, 0.1f);
    EXPECT_EQ(AudioSettings::GetVolume(MixerGroup::MenuSFX), 0.1f);
    EXPECT_FLOAT_EQ(engine::AudioMixer::VolumeDb("MenuSFX"), -20);
    EXPECT_TRUE(Service<SoundFlagData>()->Value());
    EXPECT_FALSE(Service<MusicFlagData>()->Value());
}

TEST_F(EmberfoldInGame, HatchingMergingBreakingAndCollectingAreHeard) {
    StartEmberfold();
    auto& counter = kit::Stack(kit::Screen(SceneObject::Create(), 0)).Size(10).Pin(kit::anchor::kTop);
    counter.Node().Add<FlyingCurrencyGoal>();
    std::set<std::string> heard;
    engine::AudioSource::Started().Add(&counter,
                                       [&](const engine::AudioSource& source) { heard.insert(source._clip->Name()); });

    Place(ContentType::EggDragon, {3, 3}, 1);
    Place(ContentType::Dragon, {3, 4}, 1);
    TapCell({3, 3});
    // The tap has to hatch the egg at {3, 3} first, or the drag has no dragon to merge with the
    // one beside it.
    DragCell({3, 3}, {3, 4});
    Pass(5);
    TapCell({3, 5});
    Run(1.5);
    EXPECT_THAT(heard, testing::IsSupersetOf({"Hatch", "Merge", "HouseBreak", "Coin"}));
    EXPECT_FALSE(engine::Scenes::Find<FlyingCurrency>());

    auto& example = counter.Node().Add<SoundExample>();
    example._soundType = SoundType::Merge;
    heard.clear();
    example.Play();
    EXPECT_THAT(heard, testing::ElementsAre("Merge"));
}

TEST_F(EmberfoldInGame, RemindersAreSetOnLeavingAndWithdrawnOnReturn) {
    struct Phone : engine::LocalNotifications {
        std::optional<Notification> CreateNotification() override { return Notification(); }
        void Schedule(const Notification& reminder) override {
            // Minutes from now, rounded to the nearest by adding half a minute: 62 min 40 s is
            // 3,760,000 ms, and 3,790,000 / 60,000 gives 63. Both optionals must be set.
            minutes[*reminder.id] = (*reminder.deliveryUnixMs - engine::WallClock::UnixMs() + 30'000) / 60'000;
        }
        void Cancel(int id) override { minutes.erase(id); }

        std::map<int, int64_t> minutes;
    };
    const auto phone = std::make_shared<Phone>();
    Launch();
    engine::InstallSdk<engine::LocalNotifications>(phone);
    SignInAsGuest();
    EnterEmberfold();
    GoToCastle(6);

    engine::Application::SetFocused(false);
    Step();
    // One egg lies on the board, and nine more take seven minutes each.
    EXPECT_THAT(phone->minutes, ElementsAre(std::pair(1, 23 * 60), std::pair(2, 63)));
    engine::Application::SetFocused(true);
    Step();
    EXPECT_TRUE(phone->minutes.empty());
}

TEST_F(EmberfoldInGame, TheConnectivityCheckAsksTheGameServer) {
    StartEmberfold();
    std::vector<bool> answers;
    const auto check = [&] {
        engine::Scenes::Find<NetworkStatus>()->Check([&](bool connected) { answers.push_back(connected); });
    };
    check();
    check();
    WaitUntil("it answers", [&] { return answers.size() == 2; });
    EXPECT_THAT(answers, ElementsAre(false, true));
}

} // namespace
