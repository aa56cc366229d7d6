/*
 * Keeps the audio source in line with the volume setting, the music switch and the current scene.
 * A change in any of them runs Refresh, which works everything out afresh.
 */
#include "services/music/music_player.h"

#include "engine/audio/audio_source.h"
#include "foundation/scenes/scene_loader.h"

namespace Core::Sounds {

void MusicPlayer::Construct(std::shared_ptr<MusicVolumeData> volume, std::shared_ptr<MusicFlagData> flag) {
    // Drops the subscriptions of an earlier injection, which would otherwise pile up.
    _subs.TryDispose();
    _volume = std::move(volume);
    _flag = std::move(flag);
    _subs.push_back(SceneLoader::Current().Subscribe(this, &MusicPlayer::Refresh));
    _subs.push_back(_flag->AddListener(this, &MusicPlayer::Refresh));
    _subs.push_back(_volume->AddListener(this, &MusicPlayer::Refresh));
    Refresh();
}

void MusicPlayer::Refresh() {
    if (!_music) return;
    const bool sceneHasMusic = std::ranges::count(_scenes, SceneLoader::Current().Current()) > 0;
    // Set before enabling, since enabling starts the music.
    _music->_volume = _volume ? Clamp01(_volume->Value()) : 0;
    _music->SetEnabled(_flag && _flag->Value() && sceneHasMusic);
}

} // namespace Core::Sounds
