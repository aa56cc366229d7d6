/*
 * Checks that saved player settings validate their values and steer graphics quality, music and
 * the tracking prompt. The fixture ties one dependency context to one container. A test registers
 * settings in the context and adds components to the shared object. It then injects the object, so
 * the test and the components work on the same settings, which must be registered before that
 * injection.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "foundation/di/container.h"
#include "foundation/scenes/scene_loader.h"
#include "services/hooks/ios_app_tracking_transparency.h"
#include "services/music/music_player.h"
#include "services/quality/perfomance_step.h"
#include "services/quality/perfomance_update.h"
#include "support/engine_test.h"

namespace {

using namespace Core::AdaptivePerfomance;

class PlayerSettings : public EngineTest {
protected:
    PlayerSettings() { container.AddContext(context); }

    template <class Setting>
    std::shared_ptr<Setting> Add() {
        // The test keeps this pointer to see what a component later writes into the setting.
        return context->Register(std::make_shared<Setting>());
    }

    std::shared_ptr<DI::Context> context = std::make_shared<DI::Context>();
    SceneObjectDIContainer container;
    SceneObject& object = SceneObject::Create();
};

TEST_F(PlayerSettings, ValuesAreValidatedAndTheFirstLanguageSticks) {
    MusicVolumeData volume;
    float heard = 0;
    volume.AddListener([&](float value) { heard = value; });
    // Values are clamped before they are announced and saved: 1.5 is heard as 1, and -3 below is
    // stored as "0".
    volume.SetValue(1.5f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(engine::Preferences::GetString("MusicVolume_Single_Extra69"), "1.0");
    GraphicsData().SetValue(-3);
    EXPECT_EQ(engine::Preferences::GetString("GraphicsSettings_Int32_Extra69"), "0");

    engine::Device::SetLanguage(SystemLanguage::Spanish);
    // Building this while the device is Spanish fixes the language: a new instance still reads
    // Spanish after the switch to German and the refused "Elvish".
    LanguageData language;
    engine::Device::SetLanguage(SystemLanguage::German);
    EXPECT_THAT([&] { language.SetValue("Elvish"); },
                testing::ThrowsMessage<std::invalid_argument>("Elvish is not SystemLanguage"));
    EXPECT_EQ(LanguageData().Value(), SystemLanguage::Spanish);
}

TEST_F(PlayerSettings, QualityFollowsASustainedFrameRateWithinItsRange) {
    const auto graphics = Add<GraphicsData>();
    const auto automatic = Add<GraphicsAdaptiveAutoData>();
    // 99 is above the range, so the level applied below is the top one, 4.
    graphics->SetValue(99);
    auto& step = object.Add<PerfomanceStep>();
    step._meter = object.Add<PerformanceMeter>();
    object.Add<PerfomanceUpdate>();
    container.Inject(object);
    Step();
    Run(0.01, 0.01);
    EXPECT_EQ(engine::Quality::Level(), 4);

    // Frames of 1/15 s are slow enough to bring the level from 4 down to 0, where it stops.
    Run(120, 1.0 / 15);
    EXPECT_EQ(graphics->Value(), 0);
    EXPECT_EQ(engine::Quality::Level(), 0);
    Run(60);
    EXPECT_EQ(graphics->Value(), 1);
    // With the automatic mode off, a run twice as long as the one that earned a step leaves the
    // level at 1.
    automatic->SetValue(false);
    Run(120);
    EXPECT_EQ(graphics->Value(), 1);
}

TEST_F(PlayerSettings, MusicFollowsTheSceneAndTheSettings) {
    const auto flag = Add<MusicFlagData>();
    const auto volume = Add<MusicVolumeData>();
    object.KeepAcrossScenes();
    for (const int scene : {2, 5}) engine::Scenes::Register(scene, "Empty", [] {});
    auto& player = object.Add<Core::Sounds::MusicPlayer>();
    BuildMusicPlayer(player);
    const engine::AudioSource& music = *player._music;

    Await(SceneLoader::LoadSceneAsync(RegionArgs{}));
    EXPECT_FALSE(music.IsPlaying());
    // The region was loaded before injection, so the player has to pick up the current scene here,
    // not wait for the next load.
    container.Inject(object);
    EXPECT_TRUE(music.IsPlaying());
    Await(SceneLoader::LoadSceneAsync(EmberfoldArgs{}));
    EXPECT_FALSE(music.IsPlaying());

    flag->SetValue(false);
    Await(SceneLoader::LoadSceneAsync(RegionArgs{}));
    // The volume must reach the source even while the flag keeps it silent.
    volume->SetValue(0.5f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music._volume, 0.5f);

    // The peak is the larger distance from zero on either side: samples from -0.4 to 0.3 would
    // give 0.4.
    const auto [lowest, highest] = std::ranges::minmax(music._clip->Render());
    EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.6f)));
}

TEST_F(PlayerSettings, TrackingConsentIsAskedOnlyWhereThereIsAPrompt) {
    using Plugins::SDK::IOSAppTracking::IOSAppTrackingTransparency;
    // Read without awaiting, so off iOS the answer must be there at once.
    EXPECT_TRUE(IOSAppTrackingTransparency::Authorize().Result());
    engine::Device::SetPlatform(engine::Platform::IOS);
    EXPECT_FALSE(Await(IOSAppTrackingTransparency::Authorize()));
}

} // namespace
