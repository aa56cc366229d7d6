/*
 * Holds the widgets of the boost window and the state that smooths its bar between frames.
 */
#pragma once

#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// Sells hours of doubled income for ads.
class IncomeMultiplicatorWindow final : public FeatureWindow<IncomeMultiplicatorWindow> {
public:
    Ref<ui::Image> _fill;
    /// Seconds.
    float _fillSmooth = 0.35f;
    Ref<ui::Text> _time, _buttonLabel;
    Ref<ui::Button> _showAd;
    Ref<SceneObject> _noAdDimmer, _maxTimeDimmer;

    void Init();

private:
    void OnUpdate() override;
    void ShowAd();

    // Empty until the first update, so that the bar can start at its true level.
    std::optional<float> _fillAmount;
    float _fillAmountVelocity = 0;
};

} // namespace Emberfold
