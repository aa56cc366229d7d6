#include "minigame/ui/audio/music_player.h"

#include "minigame/model/common/extentions.h"

namespace Emberfold::Audio {

Routine MusicPlayer::Process() {
    while (!_clips.empty()) {
        _audioSource->_clip = _clips[PickClip()];
        _audioSource->_volume = 0;
        _audioSource->Play();
        const float fadeOutAt = Time::Now() + _audioSource->_clip->Length() - _changeTime;

        co_await Tween(_changeTime, [this](float t) { _audioSource->_volume = _volume * t; });
        co_await Seconds(fadeOutAt - Time::Now());
        co_await Tween(_changeTime, [this](float t) { _audioSource->_volume = _volume * (1 - t); });
    }
}

int MusicPlayer::PickClip() {
    const int count = static_cast<int>(_clips.size());
    const int drawn = Random::Shared().Range(0, count);
    return _previousClipIndex.emplace(drawn == _previousClipIndex ? MathExtentions::Normalized(drawn + 1, count)
                                                                  : drawn);
}

} // namespace Emberfold::Audio
