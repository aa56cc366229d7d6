/*
 * Tests sound without hearing it: sources that keep time by the engine clock, a score rendered to
 * samples, and the gains of mixer groups. A source advances and ends with no device present, and
 * its clip is rendered only once a device exists.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/score.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using AudioTest = EngineTest;

TEST_F(AudioTest, SourcesFollowTheClockAndRenderOnlyForADevice) {
    int renders = 0;
    auto& source = SceneObject::Create().Add<AudioSource>();
    // Counts the renderings. The clip lasts 2 s, so at pitch 2 it is at 1 s after 0.5 s and over
    // after 1.1 s.
    source._clip = std::make_shared<AudioClip>("Hum", 2, [&] { return ++renders, std::vector<float>(100); });
    source._pitch = 2;
    source.Play();
    Run(0.5);
    EXPECT_NEAR(source.ClipTime(), 1, 0.05);
    Run(0.6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(renders, 0);

    // Must be set before the device is opened, so that OpenAL picks its silent output.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const AudioDevice device;
    source._loop = true;
    source.Play();
    Run(3);
    // Playing again while it loops neither adds a second voice nor renders the clip anew.
    source.Play();
    Step();
    EXPECT_EQ(device.SoundingCount(), 1);
    EXPECT_EQ(renders, 1);
    source.SetEnabled(false);
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device.SoundingCount(), 0);
}

TEST_F(AudioTest, AMelodySoundsItsNotesAndRests) {
    // At 0.5 s a beat, a rest of one beat and a note of two make 1.5 s.
    const auto clip = Score().Melody({.decay = 0}, 0, 0.5f, "- A4:2").Clip("Tune");
    const auto samples = clip->Render();
    int risingEdges = 0;
    // A wave rises through zero once a period, so one second of A4 gives about 440 edges.
    for (size_t i = 1; i < samples.size(); ++i) risingEdges += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    EXPECT_NEAR(risingEdges, 440, 2);
    EXPECT_FLOAT_EQ(Score::Pitch("Bb3"), Score::Pitch("A#3"));
    EXPECT_THROW(Score::Pitch("H2"), FormatError);
}

TEST_F(AudioTest, MixerGroupsAreInDecibels) {
    AudioMixer::SetVolumeDb("Music", -20);
    // By the formula -100 dB would be 0.00001, but the gain is exactly 0. A group never set has
    // gain 1.
    AudioMixer::SetVolumeDb("Muted", -100);
    EXPECT_FLOAT_EQ(AudioMixer::Gain("Music"), 0.1f);
    EXPECT_EQ(AudioMixer::Gain("Muted"), 0);
    EXPECT_EQ(AudioMixer::Gain("Other"), 1);
}

} // namespace
