#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class Wave : uint8_t {
    Sine,
    Triangle,
    /// Its first three partials: hollow without being harsh.
    Square,
    /// A sine with overtones that die away first.
    Bell,
    /// The pitch is the cut-off, so a low one rumbles and a high one hisses.
    Noise,
};

/// The sound of one instrument.
struct Voice {
    Wave wave = Wave::Sine;
    float volume = 0.3f;
    /// Seconds to full volume.
    float attack = 0.005f;
    /// How steeply a note fades over its length: 0 holds it, 5 is a pluck.
    float decay = 4;
};

/// A small synthesiser: notes on a time line, from which a clip is made. Times are seconds and pitches hertz.
class Score {
public:
    /// The pitch of a note such as "A4", "F#3" or "Bb5". Throws FormatError for anything else.
    static float Pitch(std::string_view note);

    Score& Tone(const Voice& voice, float start, float length, float pitch);
    Score& Slide(const Voice& voice, float start, float length, float fromPitch, float toPitch);
    /// Steps separated by spaces, one beat each unless followed by a count: a note, a chord or a rest, as in
    /// "C4 E4:2 C4+E4+G4 -:0.5". Each note rings for `ring` times its beats.
    Score& Melody(const Voice& voice, float start, float beatSeconds, std::string_view steps, float ring = 1);

    /// Lasts until the final note has ended.
    ClipPtr Clip(std::string name) const;
    /// Of exactly this length; what rings past the end is heard at the start, so that it repeats without a seam.
    ClipPtr Loop(std::string name, float seconds) const;

    struct Note {
        Voice voice;
        float start;
        float length;
        float fromPitch;
        float toPitch;
    };

private:
    std::vector<Note> _notes;
};

} // namespace engine
