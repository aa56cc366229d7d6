#pragma once

#include <string>
#include <string_view>

/// The volumes of named groups of sources. A group that was never set is at 0 dB.
namespace engine::AudioMixer {

constexpr float kSilenceDb = -80;

void SetVolumeDb(std::string group, float decibels);
float VolumeDb(std::string_view group);
/// The factor for samples; 0 at or below kSilenceDb.
float Gain(std::string_view group);

} // namespace engine::AudioMixer
