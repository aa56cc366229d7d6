#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// The volumes of the three groups of sounds, kept in the synced save.
namespace AudioSettings {

/// The names are also those of the mixer's groups.
BOOST_DEFINE_ENUM_CLASS(MixerGroup, Music, EnvironmentSFX, MenuSFX)

/// Stands for silence; nothing lower is stored.
constexpr float Minimum = 0.00001f;

float GetVolume(MixerGroup group);
/// Cheap when nothing changes, so a slider may call it every frame.
void SetVolume(MixerGroup group, float volume);
Signal<>& VolumeUpdated();

} // namespace AudioSettings

/// Keeps the mixer at the stored volumes, and counts the buttons' clicks among the menu sounds meanwhile.
class AudioSettingsApplyer final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Emberfold
