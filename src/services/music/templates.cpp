/*
 * Composes the town theme from note strings and hands it to a music player as a looping clip. Each
 * bar of the theme pairs a harmony with a piece of tune; TownTheme lays the bars end to end in a
 * score, four voices to a bar, and BuildMusicPlayer puts the result on an audio source.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/score.h"
#include "services/music/music_player.h"

namespace Core::Sounds {
namespace {

using engine::Voice, engine::Wave;

constexpr float kBeat = 0.68f;
// Three beats to a bar, 2.04 in all. Every note string below has to fill exactly that, or its
// voice drifts from the others.
constexpr float kBar = 3 * kBeat;

constexpr Voice kPad{Wave::Sine, 0.03f, 0.6f, 1.2f};
constexpr Voice kBass{Wave::Triangle, 0.1f, 0.03f, 2.5f};
constexpr Voice kHarp{Wave::Triangle, 0.04f, 0.01f, 4.5f};
constexpr Voice kMusicBox{Wave::Bell, 0.1f, 0.008f, 4};

// The accompaniment of one bar. A note is written as pitch and length in beats, and a plus sign
// joins notes that sound together. The arpeggio's six notes of 0.5 make up the three beats.
struct Harmony {
    std::string_view bass;
    std::string_view chord;
    std::string_view arpeggio;
};

constexpr Harmony kF{"F2:3", "A3+C4+F4:3", "F3:0.5 C4:0.5 F4:0.5 A4:0.5 F4:0.5 C4:0.5"};
constexpr Harmony kGm{"G2:3", "Bb3+D4+F4:3", "G3:0.5 D4:0.5 F4:0.5 Bb4:0.5 F4:0.5 D4:0.5"};
constexpr Harmony kAm{"A2:3", "A3+C4+E4:3", "A3:0.5 C4:0.5 E4:0.5 A4:0.5 E4:0.5 C4:0.5"};
constexpr Harmony kBb{"Bb2:3", "Bb3+D4+F4:3", "Bb3:0.5 D4:0.5 F4:0.5 A4:0.5 F4:0.5 D4:0.5"};
constexpr Harmony kC{"C3:3", "G3+C4+E4:3", "G3:0.5 C4:0.5 E4:0.5 G4:0.5 E4:0.5 C4:0.5"};
constexpr Harmony kDm{"D3:3", "A3+D4+F4:3", "A3:0.5 D4:0.5 F4:0.5 A4:0.5 F4:0.5 D4:0.5"};

// In a tune, a note without a length lasts one beat and a dash is a rest, so "- D5 F5" and "F5:2
// D5" both fill the bar.
struct Bar {
    Harmony harmony;
    std::string_view tune;
};

/// A slow waltz in F: a tune, its answer, and a stretch that leaves the ear alone before it comes round again.
constexpr Bar kTownTheme[] = {
    {kF, "A4 C5 F5"},   {kAm, "E5:2 C5"},   {kBb, "D5 F5 D5"},
    {kF, "C5:3"},       {kGm, "Bb4 D5 G5"}, {kDm, "F5:2 D5"},
    {kBb, "D5 C5 Bb4"}, {kC, "G4:3"},

    {kF, "A4 C5 F5"},   {kAm, "A5:2 E5"},   {kBb, "F5:1.5 G5:0.5 F5"},
    {kF, "C5:2 A4"},    {kGm, "Bb4 D5 F5"}, {kC, "E5:2 G5"},
    {kF, "F5:3"},       {kF, "-:3"},

    {kDm, "-:2 A5"},    {kAm, "E5:3"},      {kBb, "-:2 F5"},
    {kF, "C5:3"},       {kGm, "-:3"},       {kDm, "- D5 F5"},
    {kBb, "D5:3"},      {kC, "-:2 G4"},
};

engine::ClipPtr TownTheme() {
    engine::Score score;
    float start = 0;
    for (const auto& [harmony, tune] : kTownTheme) {
        // All four voices begin at the same start, which keeps them together.
        score.Melody(kBass, start, kBeat, harmony.bass)
            .Melody(kPad, start, kBeat, harmony.chord, 1.3f)
            .Melody(kHarp, start, kBeat, harmony.arpeggio, 3)
            .Melody(kMusicBox, start, kBeat, tune, 1.8f);
        start += kBar;
    }
    // After 24 bars start is the length of the whole theme, about 48.96, so the loop closes right
    // after the last bar.
    return score.Loop("TownTheme", start);
}

} // namespace

void BuildMusicPlayer(MusicPlayer& player) {
    auto& source = player.Node().Add<engine::AudioSource>();
    // Disabled before anything else is set, because the source plays on being enabled;
    // MusicPlayer::Refresh decides when that happens.
    source.SetEnabled(false);
    source._clip = TownTheme();
    source._loop = true;
    source._playOnEnable = true;
    player._music = source;
    // In a scene that is not listed here, Refresh turns the source off.
    player._scenes = {SceneType::Login, SceneType::Lobby, SceneType::Region, SceneType::Competitions};
}

} // namespace Core::Sounds
