#pragma once

#include "foundation/timing/unit_routine.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class Currency;

/// Plays an hourglass out: counts up a forecast, then shows the real gain.
class TimeskipWindow final : public FeatureWindow<TimeskipWindow> {
public:
    Ref<ui::Button> _claim;
    Ref<ui::Text> _time, _earnedMoney;
    /// Seconds of counting.
    float _duration = 1.5f;

    /// Plays the time at once.
    void Init(BigInteger timeMs);

private:
    Routine Process(BigInteger time, BigInteger predicted, Ref<Currency> gold);
    void Show(const BigInteger& time, const BigInteger& gold);

    UnitRoutine _unitRoutine;
};

} // namespace Emberfold
