#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "minigame/ui/audio/audio_settings.h"
#include "minigame/ui/audio/sound_type.h"

namespace Emberfold {

/// How one type of sound is played.
struct AudioPreset {
    /// Defined with the sounds themselves.
    static std::vector<AudioPreset> LoadAll();

    SoundType _type{};
    /// One is picked for each play.
    std::vector<engine::ClipPtr> _audioClips;
    AudioSettings::MixerGroup _mixerGroup{};
    float _pitchRandomRange = 0;
    float _volume = 1;
    float _panSpatial = 1;
    float _pitch = 1;
};

/// Short sounds. Five sources take turns, so a sixth sound cuts the oldest off.
namespace AudioPlayer {

void Play(SoundType type, Vec3 position = {});
void Play(SoundType type, SceneObject* parent, Vec3 localPosition = {});
/// Does nothing outside the mini-game's scene.
void PlayInCamera(SoundType type);

} // namespace AudioPlayer

/// Plays a sound on behalf of a template.
class SoundPlayer final : public Component {
public:
    SoundType _soundType{};
    bool _playAtCamera = true;
    bool _playOnEnable = false;
    bool _playOnDisable = false;

    /// Plays the sound that a template gave this object, if it gave one.
    static void PlayOn(const SceneObject& object);

    void PlaySound() { PlaySound(_soundType); }
    void PlaySound(SoundType type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A template's binding: the object sounds each time the signal is raised, whoever else listens to it.
SoundPlayer& SoundOn(Signal<>& signal, SceneObject& object, SoundType type);

/// Sounds each time its state is entered: `clip.OnEnter(SoundAnimationPlayer{SoundType::Fire})`.
struct SoundAnimationPlayer {
    SoundType _soundType{};

    void operator()() const { AudioPlayer::PlayInCamera(_soundType); }
};

} // namespace Emberfold
