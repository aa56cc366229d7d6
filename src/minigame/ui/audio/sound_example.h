#pragma once

#include "minigame/ui/audio/audio_player.h"

/// Plays a sound in each way that the player offers: at a point, on an object and at the camera.
class SoundExample final : public Component {
public:
    Emberfold::SoundType _soundType{};

    void Play() {
        Emberfold::AudioPlayer::Play(_soundType, Node().Position());
        Emberfold::AudioPlayer::Play(_soundType, &Node());
        Emberfold::AudioPlayer::PlayInCamera(_soundType);
    }
};
