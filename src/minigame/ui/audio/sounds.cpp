/*
 * Composes the mini-game's sounds and tunes in code, from waves, slides and strings of notes; a
 * few clips come from the kit. Collapse, Chime and Tune cover the repeated shapes, and the other
 * sounds are written out in place. AudioPreset::LoadAll pairs the clips with their playing
 * settings for the audio player, and MusicPlayer::Playlist gives the music player its tunes.
 */
#include "kit/sounds.h"
#include "engine/audio/score.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/audio/music_player.h"

namespace Emberfold {
namespace {

using engine::ClipPtr, engine::Score, engine::Voice, engine::Wave;

constexpr Voice kBlip{Wave::Sine, 0.3f};
constexpr Voice kBell{Wave::Bell, 0.2f};
constexpr Voice kReed{Wave::Triangle, 0.2f, 0.02f, 2};
constexpr Voice kCrash{Wave::Noise, 0.3f};
constexpr Voice kBreath{Wave::Noise, 0.14f, 0.06f, 3};

/// A thump, then a few pieces landing.
ClipPtr Collapse(std::string name, float seconds, float pitch) {
    Score score;
    // For 0.5 seconds at pitch 900 the sine falls from 225 to 75 within 0.3 seconds, while the
    // noise falls from 900 to 180 over the full length.
    score.Slide(kBlip, 0, seconds * 0.6f, pitch / 4, pitch / 12).Slide(kCrash, 0, seconds, pitch, pitch / 5);
    // The pieces land at shares of the length, so at 0.125, 0.2 and 0.31 seconds of a 0.5-second
    // sound.
    for (const float share : {0.25f, 0.4f, 0.62f}) score.Tone({Wave::Noise, 0.12f}, seconds * share, 0.06f, pitch * 2);
    return score.Clip(std::move(name));
}

ClipPtr Chime(std::string name, std::string_view notes, float beat = 0.06f) {
    return Score().Melody(kBell, 0, beat, notes, 3).Clip(std::move(name));
}

/// Eight bars of a flute over a plucked accompaniment, played three times: the second with bells.
ClipPtr Tune(std::string name, float beat, int beatsInBar, std::string_view melody, std::string_view harp,
             std::string_view bass) {
    // Six beats of 0.3 seconds to a bar make a verse of 14.4 seconds. Melody and harp each have to
    // fill eight bars counted in beats, 48 here, or the verses would overlap or leave a gap.
    const float verse = beat * static_cast<float>(beatsInBar) * 8;
    Score score;
    for (const float start : {0.f, verse, 2 * verse}) {
        // The bass takes a whole bar as its beat, so its notes count bars: eight plain ones fill a
        // verse, and ":0.5" is half a bar.
        score.Melody({Wave::Sine, 0.13f, 0.05f, 1.2f}, start, beat, melody)
            .Melody({Wave::Triangle, 0.07f, 0.005f, 5}, start, beat, harp, 2)
            .Melody({Wave::Sine, 0.14f, 0.03f, 1.5f}, start, beat * static_cast<float>(beatsInBar), bass);
    }
    return score.Melody({Wave::Bell, 0.06f}, verse, beat, melody, 1.5f).Clip(std::move(name));
}

} // namespace

// The presets are looked up by type, so their order is free, but a type needs one entry: a second
// is dropped with an error, and without one Play logs an error and stays silent. Several clips, as
// for HouseBreak, vary the sound from play to play.
std::vector<AudioPreset> AudioPreset::LoadAll() {
    constexpr auto kWorld = AudioSettings::MixerGroup::EnvironmentSFX;
    constexpr auto kMenu = AudioSettings::MixerGroup::MenuSFX;
    using enum SoundType;
    // The values follow the order of the fields: type, clips, group, pitch range, volume. EggLand
    // thus varies its pitch by 0.15 either way and plays at 0.7.
    return {
        {Click, {kit::sounds::Click()}, kMenu},
        {EggThrow, {Score().Slide(kBlip, 0, 0.22f, 300, 820).Clip("EggThrow")}, kWorld, 0.1f},
        {EggLand, {kit::sounds::Thud()}, kWorld, 0.15f, 0.7f},
        {Hatch,
         {Score()
              .Tone(kCrash, 0, 0.05f, 3000)
              .Tone(kCrash, 0.07f, 0.05f, 2400)
              .Slide(kReed, 0.13f, 0.2f, 700, 1300)
              .Clip("Hatch")},
         kWorld,
         0.12f},
        {Merge,
         {Score().Slide(kBlip, 0, 0.18f, 220, 660).Melody(kBell, 0.1f, 0.06f, "E5 A5 C#6 E6:2", 3).Clip("Merge")},
         kWorld,
         0.04f},
        {Fire, {Score().Slide(kBreath, 0, 0.45f, 900, 250).Clip("Fire")}, kWorld, 0.2f, 0.4f},
        {HouseBreak, {Collapse("HouseBreak", 0.5f, 900), Collapse("HouseBreak", 0.6f, 700)}, kWorld, 0.1f},
        {TreeBreak, {Collapse("TreeBreak", 0.35f, 1800)}, kWorld, 0.15f, 0.7f},
        {RockBreak, {Collapse("RockBreak", 0.45f, 500)}, kWorld, 0.1f},
        {CastleBreak, {Collapse("CastleBreak", 1.3f, 520)}, kWorld},
        {Coin, {Chime("Coin", "B5 E6")}, kMenu, 0.08f, 0.45f},
        {Scale, {Chime("Scale", "G5 D6")}, kMenu, 0.08f, 0.45f},
        {Crystal, {Chime("Crystal", "E6 B6")}, kMenu, 0.08f, 0.4f},
        {LevelUp, {Chime("LevelUp", "G4 C5 G5")}, kMenu, 0.03f},
        {Spell,
         {Score().Melody(kBell, 0, 0.04f, "E7 B6 G6 E6 B5 G5", 5).Slide(kCrash, 0.15f, 0.7f, 1500, 150).Clip("Spell")},
         kWorld},
        {Timeskip, {Chime("Timeskip", "C5 D5 E5 G5 A5 C6 D6 E6:2", 0.05f)}, kMenu},
        {ChestOpen,
         {Score().Slide(kReed, 0, 0.2f, 140, 260).Melody(kBell, 0.2f, 0.07f, "C5 G5 C6 E6:2", 3).Clip("ChestOpen")},
         kMenu},
        {CardFlip, {Score().Slide(kBreath, 0, 0.12f, 1500, 4000).Clip("CardFlip")}, kMenu, 0.15f},
        {CardUp, {kit::sounds::Success()}, kMenu},
        {Shuffle, {kit::sounds::Whoosh()}, kMenu, 0.1f},
        {Victory, {kit::sounds::Fanfare()}, kWorld},
    };
}

// Each call composes the tunes anew. Three verses of 14.4 seconds make about 43 for the first, and
// three of 14.72 about 44 for the second.
std::vector<ClipPtr> Audio::MusicPlayer::Playlist() {
    return {
        Tune("The long road", 0.3f, 6,
             "D5:2 E5 F5:2 A5 G5:2 E5 C5:3 D5:2 F5 A5:2 C6 A5:6 Bb5:2 A5 G5:2 F5 G5:2 E5 C5:2 E5 F5:2 E5 D5:2 C5 D5:6",
             "D4 A4 F4 D4 A4 F4 C4 G4 E4 C4 G4 E4 D4 A4 F4 D4 A4 F4 C4 A4 F4 C4 A4 F4 "
             "D4 Bb4 F4 D4 Bb4 F4 C4 G4 E4 C4 G4 E4 D4 Bb4 F4 C4 G4 E4 D4 A4 F4 D4 A4 F4",
             "D3 C3 D3 F3 Bb2 C3 Bb2:0.5 C3:0.5 D3"),
        Tune("Embers at dusk", 0.46f, 4,
             "G4 B4 D5:2 E5 D5 B4:2 C5 E5 G5 E5 D5:4 E5 G5 B5:2 A5 G5 E5:2 D5 F#5 A5 F#5 G5:4",
             "G3 D4 B3 D4 E3 B3 G3 B3 C4 G4 E4 G4 D4 A4 F#4 A4 E3 B3 G3 B3 C4 G4 E4 G4 D4 A4 F#4 A4 G3 D4 B3 D4",
             "G2 E2 C3 D3 E2 C3 D3 G2"),
    };
}

} // namespace Emberfold
