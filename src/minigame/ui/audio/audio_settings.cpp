/*
 * Keeps a volume for each mixer group in the save and passes it to the mixer in decibels.
 * SetVolume stores a changed value and raises VolumeUpdated; while an AudioSettingsApplyer is
 * enabled, that signal makes ApplyVolumes push all the groups again.
 */
#include "minigame/ui/audio/audio_settings.h"

#include "engine/audio/audio_mixer.h"
#include "kit/sounds.h"
#include "minigame/model/save/override_prefs.h"

namespace Emberfold {
namespace {

using AudioSettings::MixerGroup;

constexpr float kDefaultVolume = 0.75f;

struct VolumeState {
    OverridePrefs<OrderedMap<int, float>> volumes{"AudioSettings_volumes"};
    Signal<> updated;
};

void ApplyVolumes() {
    for (const auto& [group, name] : engine::EnumMembers<MixerGroup>()) {
        // The lower bound keeps log10 away from zero: Minimum comes out as -100 dB, the default
        // 0.75 as about -2.5 dB and 1 as 0 dB.
        const float volume = std::clamp(AudioSettings::GetVolume(group), AudioSettings::Minimum, 1.f);
        engine::AudioMixer::SetVolumeDb(std::string(name), 20 * std::log10(volume));
    }
}

} // namespace

float AudioSettings::GetVolume(MixerGroup group) {
    // A copy, so the default put in below is returned but not saved.
    auto volumes = Global<VolumeState>().volumes.Value();
    return volumes.try_emplace(static_cast<int>(group), kDefaultVolume).first->second;
}

void AudioSettings::SetVolume(MixerGroup group, float volume) {
    auto volumes = Global<VolumeState>().volumes.Value();
    const float clamped = std::max(Clamp01(volume), Minimum);
    // A group not stored yet reads as 0, which no clamped volume equals, so its first setting is
    // saved even if it is the default.
    if (std::exchange(volumes[static_cast<int>(group)], clamped) == clamped) return;
    Global<VolumeState>().volumes.SetValue(std::move(volumes));
    VolumeUpdated()();
}

Signal<>& AudioSettings::VolumeUpdated() {
    return Global<VolumeState>().updated;
}

void AudioSettingsApplyer::OnEnable() {
    kit::sounds::RouteTo(engine::EnumName(MixerGroup::MenuSFX));
    ApplyVolumes();
    AudioSettings::VolumeUpdated().Add(this, ApplyVolumes);
    OverridePrefs<>::Overridden().Add(this, ApplyVolumes);
}

void AudioSettingsApplyer::OnDisable() {
    AudioSettings::VolumeUpdated().Remove(this);
    OverridePrefs<>::Overridden().Remove(this);
    kit::sounds::RouteTo(kit::sounds::kMixerGroup);
}

} // namespace Emberfold
