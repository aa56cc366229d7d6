#pragma once

#include "engine/audio/audio_mixer.h"
#include "foundation/prelude.h"
#include "kit/sounds.h"
#include "services/settings/settings_data.h"

namespace kit {

/// Silences the stock sounds while the player's sound setting is off.
class SoundSwitch final : public Component {
    void Construct(std::shared_ptr<SoundFlagData> flag) {
        _sub = flag->AddListener(this, &SoundSwitch::Apply);
        Apply(flag->Value());
    }
    INJECT(Construct);

    void Apply(bool on) {
        engine::AudioMixer::SetVolumeDb(sounds::kMixerGroup, on ? 0 : engine::AudioMixer::kSilenceDb);
    }

    Subscription _sub;
};

} // namespace kit
