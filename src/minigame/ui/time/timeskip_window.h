#pragma once

#include "foundation/timing/unit_routine.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// Plays an hourglass out: counts up a forecast, then runs the clock and shows the real gain.
class TimeskipWindow final : public FeatureWindow<TimeskipWindow> {
public:
    Ref<ui::Button> _claim;
    Ref<ui::Text> _time, _earnedMoney;
    /// Seconds of counting.
    float _duration = 1.5f;

    void Init(BigInteger timeMs) { _unitRoutine.Start(Process(std::move(timeMs)), *this); }

private:
    Routine Process(BigInteger time);
    void Show(const BigInteger& time, const BigInteger& gold);

    UnitRoutine _unitRoutine;
};

} // namespace Emberfold
