#pragma once

#include "minigame/model/input/handlers.h"

namespace Emberfold {

/// Turns one finger into a tap or a drag, and hands it to the first handler that accepts it.
class TouchInput final : public Component {
public:
    float _tapMaxDuration = 0.2f;
    /// In screen widths.
    float _swipeMinNormalizedLength = 0.075f;
    std::vector<Ref<Tapper>> _tappers;
    std::vector<Ref<Swiper>> _swipers;

private:
    void OnUpdate() override;
    void Continue(const Touch& touch);
    void Finish();
    bool MovedFarEnough() const;

    bool _previousHaveTouch = false;
    Touch _startPhase, _lastPhase;
    double _startPhaseTime = 0, _lastPhaseTime = 0;
    Ref<Swiper> _currentSwiper;
};

} // namespace Emberfold
