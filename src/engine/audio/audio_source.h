#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/live_set.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Plays a clip from its object's position. Whether and where it is playing follows the unscaled frame clock, with or
/// without a device. Disabling it stops it.
class AudioSource final : public Component {
public:
    /// A sound without a position, which outlasts scene loads and cleans up after itself.
    static void PlayOnce(ClipPtr clip, std::string mixerGroup = {}, float volume = 1);
    /// Raised whenever any source starts.
    static Signal<const AudioSource&>& Started();

    /// The clip and the pitch are taken by Play; the other settings apply at once.
    ClipPtr _clip;
    float _pitch = 1;
    float _volume = 1;
    bool _loop = false;
    /// 0 is heard the same everywhere; 1 comes from the object's direction and fades with distance.
    float _spatialBlend = 0;
    /// Up to here a positional sound keeps its full volume.
    float _minDistance = 20;
    std::string _mixerGroup;
    bool _playOnEnable = false;

    /// From the start. Does nothing while disabled or without a clip.
    void Play();
    void Stop() { _playback = nullptr; }
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float ClipTime() const;

    struct Playback {
        ClipPtr clip;
        float pitch;
        double startedAt;
    };
    /// Each Play makes a new one, which tells the device to begin again.
    const std::shared_ptr<const Playback>& CurrentPlayback() const { return _playback; }

private:
    void OnEnable() override;
    void OnDisable() override;
    double Elapsed() const;

    std::shared_ptr<const Playback> _playback;
    LiveSet<AudioSource>::Seat _seat;
};

/// Where positional sounds are heard from; without one, they are heard like any other.
class AudioListener final : public Component {
public:
    /// The one enabled last.
    static Ref<AudioListener> Current();

private:
    void OnEnable() override { _seat.Take(*this); }
    void OnDisable() override { _seat.Leave(); }

    LiveSet<AudioListener>::Seat _seat;
};

} // namespace engine
