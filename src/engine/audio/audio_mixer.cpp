/*
 * Keeps one decibel value per group name in shared global state and turns it into a factor for
 * samples when asked.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <map>

#include "engine/core/global.h"

namespace engine::AudioMixer {
namespace {

struct Groups {
    std::map<std::string, float, std::less<>> decibels;
};

} // namespace

void SetVolumeDb(std::string group, float decibels) {
    Global<Groups>().decibels[std::move(group)] = decibels;
}

float VolumeDb(std::string_view group) {
    const auto& decibels = Global<Groups>().decibels;
    const auto found = decibels.find(group);
    // Looks up without inserting, so asking about a group does not create it.
    return found == decibels.end() ? 0 : found->second;
}

float Gain(std::string_view group) {
    const float decibels = VolumeDb(group);
    // Every 20 dB is a factor of ten: -20 gives 0.1.
    return decibels <= kSilenceDb ? 0 : std::pow(10.f, decibels / 20);
}

} // namespace engine::AudioMixer
