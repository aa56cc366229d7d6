/*
 * Composes short clips from notes and pitch slides in code and plays them once through a mixer
 * group. Two shared objects hold the state: one the finished clips, which the getters hand out,
 * the other the name of the group. Play looks that name up at each call, so RouteTo affects what
 * is played after it.
 */
#include "kit/sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/score.h"

namespace kit::sounds {
namespace {

using engine::ClipPtr, engine::Score, engine::Voice, engine::Wave;

constexpr Voice kBlip{Wave::Sine, 0.3f};
constexpr Voice kBell{Wave::Bell, 0.22f};
constexpr Voice kHorn{Wave::Triangle, 0.2f, 0.02f, 2};

struct Route {
    std::string mixerGroup = kMixerGroup;
};

// The clips are member initialisers, so constructing one Stock composes all eight together.
struct Stock {
    ClipPtr click = Score().Slide(kBlip, 0, 0.06f, 900, 600).Clip("Click");
    ClipPtr pop = Score().Slide(kBlip, 0, 0.1f, 350, 900).Clip("Pop");
    ClipPtr whoosh = Score().Slide({Wave::Noise, 0.15f, 0.1f, 2}, 0, 0.25f, 400, 2000).Clip("Whoosh");
    ClipPtr coins = Score().Melody(kBell, 0, 0.07f, "B5 E6:2", 2.5f).Clip("Coins");
    ClipPtr thud = Score().Slide(kBlip, 0, 0.2f, 160, 60).Tone({Wave::Noise, 0.2f}, 0, 0.12f, 400).Clip("Thud");
    ClipPtr success = Score().Melody(kBell, 0, 0.09f, "C5 E5 G5:2", 3).Clip("Success");
    ClipPtr refusal = Score().Melody(kHorn, 0, 0.1f, "E4 C4:1.6").Clip("Refusal");
    // The bells start with the horn's closing chord. Six steps come before it, counting G5:2 as
    // two, and 6 x 0.12 = 0.72. A change to the horn's step or notes has to move that start too.
    ClipPtr fanfare = Score()
                          .Melody(kHorn, 0, 0.12f, "G4 C5 E5 G5:2 E5 C5+E5+G5:5", 1.2f)
                          .Melody(kBell, 0.72f, 0.08f, "C6 E6 G6:2", 3)
                          .Clip("Fanfare");
};

} // namespace

void RouteTo(std::string mixerGroup) {
    engine::Global<Route>().mixerGroup = std::move(mixerGroup);
}

void Play(ClipPtr clip) {
    engine::AudioSource::PlayOnce(std::move(clip), engine::Global<Route>().mixerGroup);
}

ClipPtr Click() {
    return engine::Global<Stock>().click;
}

ClipPtr Pop() {
    return engine::Global<Stock>().pop;
}

ClipPtr Whoosh() {
    return engine::Global<Stock>().whoosh;
}

ClipPtr Coins() {
    return engine::Global<Stock>().coins;
}

ClipPtr Thud() {
    return engine::Global<Stock>().thud;
}

ClipPtr Success() {
    return engine::Global<Stock>().success;
}

ClipPtr Refusal() {
    return engine::Global<Stock>().refusal;
}

ClipPtr Fanfare() {
    return engine::Global<Stock>().fanfare;
}

} // namespace kit::sounds
