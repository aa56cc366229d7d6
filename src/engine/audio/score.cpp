/*
 * Notes are collected as plain data and turned into samples only when the finished clip is
 * rendered. Melody and Tone both end in Slide, which stores the note; Clip ends in Loop, whose
 * renderer mixes each note into one buffer.
 */
#include "engine/audio/score.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
/// Every note ends with a short ramp, or it would click.
constexpr float kReleaseSeconds = 0.02f;

/// `phase` is in turns; `brightness` falls from 1 to 0 as the note fades.
float Oscillate(Wave wave, float phase, float brightness) {
    const float angle = 2 * kPi * phase;
    switch (wave) {
        // Runs from 1 at phase 0 to -1 at 0.5 and back, so it needs a phase between 0 and 1.
        case Wave::Triangle: return 4 * std::fabs(phase - 0.5f) - 1;
        case Wave::Square: return std::sin(angle) + std::sin(3 * angle) / 3 + std::sin(5 * angle) / 5;
        case Wave::Bell:
            return 0.8f * std::sin(angle) + brightness * (0.3f * std::sin(2 * angle) + 0.15f * std::sin(4 * angle));
        default: return std::sin(angle);
    }
}

void Mix(const Score::Note& note, std::vector<float>& samples) {
    const auto count = TruncateToInt<size_t>(note.length * kRate);
    if (count == 0) return;
    // Multiplying by a fixed step per sample takes the fade from 1 to exp(-decay) over the note; a
    // decay of 4 ends near 0.018.
    const float fadeStep = std::exp(-note.voice.decay / static_cast<float>(count));
    // Equal ratios sound like an even glide: from 220 to 880 Hz, the halfway point is 440.
    const float pitchStep = std::pow(note.toPitch / note.fromPitch, 1 / static_cast<float>(count));
    const auto first = TruncateToInt<size_t>(note.start * kRate);

    // Seeded by the note's first sample, so a score renders the same way every time.
    Random noise(first);
    float pitch = note.fromPitch, fade = 1, phase = 0, filtered = 0;
    for (size_t i = 0; i < count; ++i, pitch *= pitchStep, fade *= fadeStep) {
        const float time = static_cast<float>(i) / kRate;
        const float edges = Clamp01(time / note.voice.attack) * Clamp01((note.length - time) / kReleaseSeconds);
        float value;
        if (note.voice.wave == Wave::Noise) {
            // A one-pole low-pass: each sample moves this share of the way towards new noise. At
            // 1000 Hz it is about 0.28; from about 3500 Hz it is 1 and the noise passes
            // unfiltered. Dividing by its root makes up for the loudness a low cut-off takes away.
            const float follow = Clamp01(2 * kPi * pitch / kRate);
            filtered += (noise.Range(-1.f, 1.f) - filtered) * follow;
            value = filtered / std::sqrt(follow);
        } else {
            // Adding up the phase, rather than multiplying time by pitch, keeps the wave
            // continuous while the pitch slides.
            phase += pitch / kRate;
            phase -= std::floor(phase);
            value = Oscillate(note.voice.wave, phase, fade);
        }
        // Wraps past the end: in a 2 second loop, a note from 1.9 lasting 0.3 seconds has its last
        // 0.2 at the start. The buffer is never empty, as Loop makes at least one sample.
        samples[(first + i) % samples.size()] += value * note.voice.volume * fade * edges;
    }
}

} // namespace

float Score::Pitch(std::string_view note) {
    // A letter's index is its distance from C in semitones; the dots stand for the black keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const std::string_view accidental = note.size() == 3 ? note.substr(1, 1) : "";
    if (note.size() < 2 || note.size() > 3 || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '9' || (!accidental.empty() && accidental != "#" && accidental != "b")) {
        throw FormatError("Not a note: " + std::string(note));
    }
    const int semitone = static_cast<int>(kScale.find(note[0])) + (accidental == "#") - (accidental == "b");
    // For "Bb5" the semitone is 11 - 1 = 10, so this is 12 + 10 - 9 = 13, about 932 Hz.
    const int aboveA4 = (note.back() - '4') * 12 + semitone - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

Score& Score::Tone(const Voice& voice, float start, float length, float pitch) {
    return Slide(voice, start, length, pitch, pitch);
}

Score& Score::Slide(const Voice& voice, float start, float length, float fromPitch, float toPitch) {
    _notes.push_back({voice, start, length, fromPitch, toPitch});
    return *this;
}

// With beats of 0.5 seconds, "C4 E4:2" puts C4 at 0 for 0.5 and E4 at 0.5 for 1, and the next step
// would start at 1.5. `ring` changes how long notes sound, not when the next step begins.
Score& Score::Melody(const Voice& voice, float start, float beatSeconds, std::string_view steps, float ring) {
    std::istringstream words{std::string(steps)};
    for (std::string step; words >> step;) {
        const size_t colon = step.find(':');
        const float beats = colon == std::string::npos ? 1 : std::strtof(step.c_str() + colon + 1, nullptr);
        std::istringstream chord(step.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+');) {
            if (note != "-") Tone(voice, start, beats * beatSeconds * ring, Pitch(note));
        }
        start += beats * beatSeconds;
    }
    return *this;
}

ClipPtr Score::Clip(std::string name) const {
    float end = 0;
    for (const Note& note : _notes) end = std::max(end, note.start + note.length);
    return Loop(std::move(name), end);
}

ClipPtr Score::Loop(std::string name, float seconds) const {
    // The notes are copied, so adding to the score later does not change a clip already made.
    return std::make_shared<AudioClip>(std::move(name), seconds, [notes = _notes, seconds] {
        std::vector<float> samples(std::max(CeilToInt<size_t>(seconds * kRate), size_t{1}));
        for (const Note& note : notes) Mix(note, samples);
        // Bends the peaks of a crowded chord instead of cutting them off.
        for (float& sample : samples) sample = std::tanh(sample);
        return samples;
    });
}

} // namespace engine
