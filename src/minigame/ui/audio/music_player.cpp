/*
 * Runs one routine for as long as there are clips: it picks one, fades it in, waits, fades it out
 * and picks the next. With an empty list it ends at once.
 */
#include "minigame/ui/audio/music_player.h"

#include "minigame/model/common/extentions.h"

namespace Emberfold::Audio {

Routine MusicPlayer::Process() {
    while (!_clips.empty()) {
        _audioSource->_clip = _clips[PickClip()];
        const float start = Time::Now();
        _audioSource->Play();
        _audioSource->_volume = 0;

        co_await Fade([](float t) { return t; });
        while (Time::Now() - start <= _audioSource->_clip->Length() - _changeTime) co_await NextFrame();
        // A 120-second clip with 5-second fades starts to fade just after 115 seconds, so that
        // silence and the clip's end come about together.
        co_await Fade([](float t) { return 1 - t; });
    }
}

Routine MusicPlayer::Fade(float (*level)(float)) {
    // The frame's time counts before the volume is set, and the fade runs on through the frame that reaches its end.
    float elapsed = 0;
    do {
        elapsed += Time::Delta();
        _audioSource->_volume = _volume * level(Clamp01(elapsed / _changeTime));
        co_await NextFrame();
    } while (elapsed <= _changeTime);
}

int MusicPlayer::PickClip() {
    const int count = static_cast<int>(_clips.size());
    const int drawn = Random::Shared().Range(0, count);
    // With four clips, drawing 2 right after 2 plays 3. Before the first clip the optional is
    // empty and equals no draw.
    return _previousClipIndex.emplace(drawn == _previousClipIndex ? MathExtentions::Normalized(drawn + 1, count)
                                                                  : drawn);
}

} // namespace Emberfold::Audio
