/*
 * Declares the settings window, which ties sliders to audio groups and holds the texts and buttons
 * for contacting support.
 */
#pragma once

#include "foundation/objects/animation_container.h"
#include "minigame/ui/audio/audio_settings.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold::UI::Windows {

/// The volumes, and what the support needs to know.
class SettingsWindow final : public FeatureWindow<SettingsWindow> {
public:
    // Pairs a slider with the group it controls, so one loop can read the volumes and another
    // write them.
    struct Unit {
        Ref<ui::Slider> _slider;
        AudioSettings::MixerGroup _group{};
    };

    std::vector<Unit> _sliders;
    Ref<ui::Button> _support, _copyInfo;
    Ref<ui::Text> _userId, _version;
    AnimationContainer _copyAnimation;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void CopyInfo();
};

} // namespace Emberfold::UI::Windows
