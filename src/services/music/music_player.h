#pragma once

#include "foundation/prelude.h"
#include "foundation/scenes/scene_args.h"
#include "services/settings/settings_data.h"

namespace engine {
class AudioSource;
}

namespace Core::Sounds {

/// The main game's background music. It is silent until it has been injected.
class MusicPlayer : public Component {
public:
    /// Played by being enabled.
    Ref<engine::AudioSource> _music;
    std::vector<SceneType> _scenes;

    void Refresh();

private:
    void Construct(std::shared_ptr<MusicVolumeData> volume, std::shared_ptr<MusicFlagData> flag);
    INJECT(Construct);

    void OnCreate() override { Refresh(); }
    void OnDestroy() override { _subs.TryDispose(); }

    std::shared_ptr<MusicFlagData> _flag;
    std::shared_ptr<MusicVolumeData> _volume;
    Subscriptions _subs;
};

/// Gives the player the town theme, for every scene of the main game: `BuildMusicPlayer(object.Add<MusicPlayer>())`.
void BuildMusicPlayer(MusicPlayer& player);

} // namespace Core::Sounds
