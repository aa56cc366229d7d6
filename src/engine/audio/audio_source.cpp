/*
 * Playing is only a record of clip, pitch and start time; position and end are worked out from the
 * unscaled clock when asked, so nothing has to be updated per frame. Enabled sources hold a seat
 * in the LiveSet, through which others find them.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

struct Sources {
    Signal<const AudioSource&> started;
    std::vector<Ref<AudioSource>> oneShots;
};

// The pool grows only when all its sources are busy, and skips those that have been destroyed.
AudioSource& IdleOneShot() {
    auto& oneShots = Global<Sources>().oneShots;
    for (const auto& source : oneShots) {
        if (source && !source->IsPlaying()) return *source;
    }
    auto& node = SceneObject::Create("One-shot sound");
    node.KeepAcrossScenes();
    return *oneShots.emplace_back(node.Add<AudioSource>());
}

} // namespace

void AudioSource::PlayOnce(ClipPtr clip, std::string mixerGroup, float volume) {
    AudioSource& source = IdleOneShot();
    source._clip = std::move(clip);
    source._mixerGroup = std::move(mixerGroup);
    source._volume = volume;
    // Has to come last, since Play takes the clip as it is now.
    source.Play();
}

Signal<const AudioSource&>& AudioSource::Started() {
    return Global<Sources>().started;
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    _playback = std::make_shared<Playback>(Playback{_clip, std::max(_pitch, 0.f), Time::PreciseUnscaledNow()});
    Started()(*this);
}

bool AudioSource::IsPlaying() const {
    // The looping flag is read live, so clearing it on a sound that has run past its length ends
    // it at once.
    return _playback && (_loop || Elapsed() < _playback->clip->Length());
}

float AudioSource::ClipTime() const {
    if (!IsPlaying() || _playback->clip->Length() <= 0) return 0;
    // For a 2 second clip at pitch 1.5, 3 real seconds are 4.5 in the clip, which wraps to 0.5.
    return static_cast<float>(std::fmod(Elapsed(), _playback->clip->Length()));
}

// Needs a playback; callers check for one first.
double AudioSource::Elapsed() const {
    return (Time::PreciseUnscaledNow() - _playback->startedAt) * _playback->pitch;
}

void AudioSource::OnEnable() {
    _seat.Take(*this);
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    _seat.Leave();
    Stop();
}

Ref<AudioListener> AudioListener::Current() {
    Ref<AudioListener> last;
    LiveSet<AudioListener>::ForEach([&](AudioListener& listener) { last = listener; });
    return last;
}

} // namespace engine
