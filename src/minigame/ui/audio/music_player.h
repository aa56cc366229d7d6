#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

namespace Emberfold::Audio {

/// Plays its clips in random order, never one twice in a row, fading each in and out.
class MusicPlayer final : public Component {
public:
    /// The mini-game's tunes.
    static std::vector<engine::ClipPtr> Playlist();

    Ref<engine::AudioSource> _audioSource;
    /// The length of a fade, in seconds.
    float _changeTime = 5;
    std::vector<engine::ClipPtr> _clips;
    float _volume = 1;

private:
    void OnStart() override { StartRoutine(Process()); }
    Routine Process();
    /// Sets the volume by `level` of the fade's progress, frame by frame.
    Routine Fade(float (*level)(float));
    int PickClip();

    std::optional<int> _previousClipIndex;
};

} // namespace Emberfold::Audio
