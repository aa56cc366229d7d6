/*
 * Plays short sounds by type. Play looks up the type's preset, takes the next of five shared
 * sources, moves it to the wanted parent and place, sets it up from the preset and starts it.
 * SoundPlayer ends in the same function, set off by an enable, a disable, a direct call or,
 * through SoundOn, a signal.
 */
#include "minigame/ui/audio/audio_player.h"

#include "engine/audio/audio_source.h"
#include "minigame/model/camera/main_camera.h"

namespace Emberfold {
namespace {

using engine::AudioSource;

struct Presets {
    Presets() {
        for (const AudioPreset& preset : AudioPreset::LoadAll()) {
            // try_emplace keeps the first preset of a type; a later one is logged and dropped.
            if (!byType.try_emplace(preset._type, preset).second)
                Console::Error(Format("There is many AudioPreset of type {0}", preset._type));
        }
    }

    std::map<SoundType, AudioPreset> byType;
};

class AudioSourceQueue {
public:
    /// A source dies with whatever it was last attached to, and is made again when its turn comes.
    AudioSource& GetSource() {
        // The index moves on before use, so the first sounds take sources 1, 2, 3, 4 and then 0.
        _lastUsedSourceIndex = (_lastUsedSourceIndex + 1) % _audioSources.size();
        Ref<AudioSource>& source = _audioSources[_lastUsedSourceIndex];
        if (!source) source = SceneObject::Create("AudioPlayer AudioSource").Add<AudioSource>();
        return *source;
    }

private:
    std::array<Ref<AudioSource>, 5> _audioSources;
    size_t _lastUsedSourceIndex = 0;
};

} // namespace

void AudioPlayer::Play(SoundType type, Vec3 position) {
    Play(type, nullptr, position);
}

void AudioPlayer::Play(SoundType type, SceneObject* parent, Vec3 localPosition) {
    const auto& presets = Global<Presets>().byType;
    if (!presets.contains(type)) return Console::Error("There is no AudioPreset of type " + engine::EnumName(type));
    const AudioPreset& preset = presets.at(type);

    AudioSource& source = Global<AudioSourceQueue>().GetSource();
    // A source may still hang on the object of an earlier sound, so the parent is set each time,
    // null included, before the position that counts from it.
    source.Node().SetParent(parent);
    source.Node().SetLocalPosition(localPosition);
    source._clip = Random::Shared().Pick(preset._audioClips);
    source._volume = preset._volume;
    source._spatialBlend = preset._panSpatial;
    // A pitch of 1 with a range of 0.1 lands between 0.9 and 1.1; the floor of 0 matters when the
    // range exceeds the pitch.
    source._pitch =
        std::max(preset._pitch + Random::Shared().Range(-preset._pitchRandomRange, preset._pitchRandomRange), 0.f);
    source._mixerGroup = engine::EnumName(preset._mixerGroup);
    source.Play();
}

void AudioPlayer::PlayInCamera(SoundType type) {
    if (const auto camera = MainCamera::Instance()) Play(type, &camera->Node());
}

void SoundPlayer::PlaySound(SoundType type) {
    if (_playAtCamera) {
        AudioPlayer::PlayInCamera(type);
    } else {
        AudioPlayer::Play(type, &Node());
    }
}

void SoundPlayer::PlayOn(const SceneObject& object) {
    if (const auto player = object.Get<SoundPlayer>()) player->PlaySound();
}

SoundPlayer& SoundOn(Signal<>& signal, SceneObject& object, SoundType type) {
    auto& player = object.Add<SoundPlayer>();
    player._soundType = type;
    // The player's fields are read when the signal is raised, so a caller may still change them
    // through the returned reference.
    signal.Add(&player, [&player] { player.PlaySound(); });
    return player;
}

void SoundPlayer::OnEnable() {
    if (_playOnEnable) PlaySound();
}

void SoundPlayer::OnDisable() {
    if (_playOnDisable) PlaySound();
}

} // namespace Emberfold
