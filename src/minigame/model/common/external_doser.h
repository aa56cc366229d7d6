#pragma once

#include "minigame/model/save/override_prefs.h"

namespace Emberfold {

/// Charges that come back with time. All that is saved is the moment from which they count.
class ExternalDoser {
public:
    ExternalDoser(std::string key, int max, int64_t stepDurationMs)
        : _lastSubstractTime(std::move(key)), _max(max), _stepDuration(stepDurationMs) {}

    /// A new save starts full.
    int GetValue() const;
    /// Milliseconds until the next charge.
    int64_t GetTimeLeft() const { return _stepDuration - Elapsed() % _stepDuration; }
    /// Keeps the progress towards the next charge, unless the counter was full.
    void Substract();

private:
    int64_t Elapsed() const;

    OverridePrefs<int64_t> _lastSubstractTime;
    int _max;
    int64_t _stepDuration;
};

} // namespace Emberfold
